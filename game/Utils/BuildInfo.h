#pragma once
// Facts about the build, from the data asset "BuildInfo" in the resources.
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Fields.h"

namespace game {

class BuildInfo : public engine::DataAsset {
public:
    static constexpr const char* RESOURCES_PATH = "Assets/Resources";
    static constexpr const char* RESOURCE_NAME = "BuildInfo";

    // Source revision of the build.
    std::string gitCommitHash;

    // Loaded on first use and kept; a missing asset raises, and keeps raising on every later call.
    static BuildInfo& Instance();

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
