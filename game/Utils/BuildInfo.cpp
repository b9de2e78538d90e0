/*
 * The build info asset is loaded on demand and its pointer kept in a service slot of the current
 * runtime, beside a flag that remembers a failed load.
 */
#include "game/Utils/BuildInfo.h"

#include <exception>

#include "platform/engine/Errors.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace game {

namespace {
struct BuildInfoSlot {
    BuildInfo* asset = nullptr;
    bool failed = false;
};
}  // namespace

BuildInfo& BuildInfo::Instance() {
    auto& slot = engine::Runtime::Current()->GetService<BuildInfoSlot>();
    if (!slot.asset && !slot.failed) {
        slot.asset = engine::Resources::Load<BuildInfo>(RESOURCE_NAME);
        // Remembering the failure spares later calls another load; past the throw below, the
        // pointer is therefore never null.
        slot.failed = slot.asset == nullptr;
    }
    if (slot.failed)
        throw engine::InvalidOperationException(std::string("Cannot find the global BuildInfo asset at \"") +
                                                RESOURCES_PATH + "/" + RESOURCE_NAME +
                                                "\". Was the file moved?");
    return *slot.asset;
}

void BuildInfo::Serialize(engine::Fields& f) {
    DataAsset::Serialize(f);
    f("gitCommitHash", gitCommitHash);
}

}  // namespace game
