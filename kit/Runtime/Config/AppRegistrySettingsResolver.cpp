#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/OmbrakitUtils.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
// A file of build settings merged over the asset; an unreadable one is reported, never guessed at.
void MergeFile(nlohmann::json& doc, const std::string& path) {
    std::ifstream in(path);
    if (!in) return;
    nlohmann::json over = nlohmann::json::parse(in, nullptr, false);
    if (over.is_discarded() || !over.is_object()) {
        Ombrakit::Logger().LogError(AppRegistrySettingsResolver::LoggerOrigin,
                                    fmt::format("Build settings file {0} is not a JSON object; ignored", path));
        return;
    }
    doc.merge_patch(over);
}
}  // namespace

AppRegistrySettings AppRegistrySettingsResolver::Load() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (!asset) throw std::runtime_error(NOT_FOUND);
    nlohmann::json doc = nlohmann::json::parse(asset->text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(NOT_FOUND);
    if (engine::Runtime* rt = engine::Runtime::Current()) MergeFile(doc, (rt->DataDir() / DataFileName).string());
    if (const char* env = std::getenv(EnvironmentVariable); env && *env) MergeFile(doc, env);
    std::optional<AppRegistrySettings> settings = OmbrakitUtils::FromJson<AppRegistrySettings>(doc.dump());
    if (!settings) throw std::runtime_error(NOT_FOUND);
    Ombrakit::Logger().Log(LoggerOrigin, fmt::format("App Registry Settings [v{0}] loaded", settings->version));
    return *settings;
}

}  // namespace kit
