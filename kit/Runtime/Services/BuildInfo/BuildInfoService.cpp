/*
 * Loads the build's identity from a text asset in the constructor; a missing or malformed asset
 * leaves info_ empty, which is what "not available" means.
 */
#include "kit/Runtime/Services/BuildInfo/BuildInfoService.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Asset.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Resources.h"

namespace kit {

namespace {
// The type test keeps get from throwing: a numeric "Id" such as 42 yields an empty string.
std::string TextMember(const nlohmann::json& doc, const char* name) {
    auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

BuildInfoService::BuildInfoService() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(BuildInfoFileName);
    if (!asset) return;
    nlohmann::json doc = engine::JsonText::Parse(asset->text);
    if (doc.is_discarded() || !doc.is_object()) return;
    info_ = Services::BuildInfo::BuildInfo{TextMember(doc, "Id"), TextMember(doc, "GitRef")};
}

}  // namespace kit
