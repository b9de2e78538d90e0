/*
 * Fills one settings record from several JSON documents read over each other, so the order of the
 * reads in Load decides which value wins. The resource asset is required and its failures throw;
 * problems with the files on top of it only reach the log. The logger is used while the settings
 * are still being loaded, so it must work without them.
 */
#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/OmbrakitUtils.h"
#include "platform/engine/Asset.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
// One layer of settings read over the record: a member that does not convert keeps what the
// layers below gave it, and is named in the log.
void ReadLayer(const nlohmann::json& doc, AppRegistrySettings& settings, const std::string& source) {
    // The source name goes into each warning, which shows the layer that held the unusable member.
    const engine::Fields::MemberError onError = [&source](const std::string& member,
                                                          const std::string& message) {
        Ombrakit::Logger().LogWarning(
            AppRegistrySettingsResolver::LoggerOrigin,
            fmt::format("Build settings {0}: member \"{1}\" ignored ({2})", source, member, message));
    };
    OmbrakitUtils::ReadMembers(doc, settings, onError);
}

// A file of build settings read over the asset; one that cannot be used is reported and skipped.
void ReadFile(AppRegistrySettings& settings, const std::string& path) {
    std::optional<nlohmann::json> over;
    try {
        over = engine::JsonText::ReadDocument(path);
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(AppRegistrySettingsResolver::LoggerOrigin,
                                    fmt::format("Build settings file {0}; ignored", e.what()));
        return;
    }
    // An empty result adds no layer and is passed over without a message, unlike a read that
    // throws.
    if (!over) return;
    // A document can be valid JSON and still have no named members to read, such as an array or a
    // bare number.
    if (!over->is_object()) {
        Ombrakit::Logger().LogError(
            AppRegistrySettingsResolver::LoggerOrigin,
            fmt::format("Build settings file {0} is not a JSON object; ignored", path));
        return;
    }
    ReadLayer(*over, settings, path);
}
}  // namespace

AppRegistrySettings AppRegistrySettingsResolver::Load() {
    auto* asset = engine::Resources::Load<engine::TextAsset>(ResourceName);
    if (!asset) throw std::runtime_error(NOT_FOUND);
    std::string error;
    // A syntax error comes back as a discarded value with its text in error, not as an exception.
    // That is why it is tested first, apart from the check for valid JSON of another kind.
    const nlohmann::json doc = engine::JsonText::Parse(asset->text, &error);
    if (doc.is_discarded())
        throw std::runtime_error(fmt::format(
            "Failed to load App Registry Settings : {0} is not valid JSON ({1})", ResourceName, error));
    if (!doc.is_object())
        throw std::runtime_error(
            fmt::format("Failed to load App Registry Settings : {0} is not a JSON object", ResourceName));
    AppRegistrySettings settings;
    ReadLayer(doc, settings, ResourceName);
    // Without a current runtime there is no data folder to look in; that layer is left out, and
    // the file from the environment is still read.
    if (engine::Runtime* rt = engine::Runtime::Current())
        ReadFile(settings, (rt->DataDir() / DataFileName).string());
    // Read last, so it wins over both other layers; an unset or empty variable names no file. With
    // version 3 in the asset, 4 in the data folder and none in this file, the line below logs v4.
    if (const char* env = std::getenv(EnvironmentVariable); env && *env) ReadFile(settings, env);
    Ombrakit::Logger().Log(LoggerOrigin,
                           fmt::format("App Registry Settings [v{0}] loaded", settings.version));
    return settings;
}

}  // namespace kit
