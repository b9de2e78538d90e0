#pragma once
// How the simulated consent service answers, from "consent_settings.json" in the persistent data
// path (every member optional) or set by tests. Times are seconds of the engine's real time.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/consent/ConsentEnums.h"
#include "platform/consent/FormError.h"

namespace consent {

struct ConsentSettings {
    static constexpr const char* FILE_NAME = "consent_settings.json";

    // The status an update reports while the player has not answered the form.
    ConsentStatus status = ConsentStatus::Required;
    // The information update fails with this error.
    std::optional<FormError> updateError;
    // The information update never calls back.
    bool updateSilent = false;
    float updateLatency = 0.2f;
    // Whether a form can be loaded at all.
    bool formAvailable = true;
    std::optional<FormError> formLoadError;
    // The form is dismissed with this error instead of an answer.
    std::optional<FormError> formShowError;
    float formLatency = 0.1f;
    // What the player picks in the form (Granted, Denied, or Ask: wait for an answer).
    ConsentChoice choice = ConsentChoice::Granted;
    // Seconds the player takes to answer.
    float answerDelay = 1.0f;

    // Members absent from the document keep their defaults; a member of the wrong type or an
    // unknown enum value raises engine::FormatException naming it.
    static ConsentSettings FromJson(const nlohmann::json& doc);
    // The file's settings, or the defaults when there is no file. A file that cannot be read is
    // reported as an engine error and gives the defaults.
    static ConsentSettings Load(const std::filesystem::path& file);
};

}  // namespace consent
