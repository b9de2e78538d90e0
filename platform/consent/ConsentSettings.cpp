/*
 * Turns the settings JSON into a ConsentSettings. The readers write only the keys that are
 * present, so absent ones keep their defaults. A value of the wrong type or an unknown enum name
 * throws a FormatException, which Load catches and logs before falling back to default settings.
 */
#include "platform/consent/ConsentSettings.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"

namespace consent {

using nlohmann::json;

namespace {

std::string Where(const std::string& name) {
    return std::string(ConsentSettings::FILE_NAME) + ": " + name;
}

template <typename T>
void Read(const json& doc, const char* name, T& out) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    try {
        out = engine::JsonValue<T>(*it);
    } catch (const std::exception& e) {
        throw engine::FormatException(Where(name) + " has the wrong type (" + e.what() + ")");
    }
}

template <typename E, typename Parse>
void ReadEnum(const json& doc, const char* name, E& out, Parse parse) {
    std::string text;
    Read(doc, name, text);
    // An absent key also ends here, since Read left the text empty; the default in out stays.
    if (text.empty()) return;
    auto v = parse(text);
    if (!v) throw engine::FormatException(Where(name) + " has no value \"" + text + "\"");
    out = *v;
}

void ReadError(const json& doc, const char* name, std::optional<FormError>& out) {
    auto it = doc.find(name);
    // An explicit null means the same as leaving the key out: no error is configured.
    if (it == doc.end() || it->is_null()) return;
    if (!it->is_object())
        throw engine::FormatException(Where(name) + " must be an object with code and message");
    // A missing code or message keeps FormError's own default, and out changes only once both
    // reads have succeeded.
    FormError e;
    Read(*it, "code", e.errorCode);
    Read(*it, "message", e.message);
    out = e;
}

}  // namespace

ConsentSettings ConsentSettings::FromJson(const json& doc) {
    if (!doc.is_object()) throw engine::FormatException(std::string(FILE_NAME) + " must hold an object");
    ConsentSettings s;
    ReadEnum(doc, "status", s.status, ConsentStatusFromString);
    ReadError(doc, "updateError", s.updateError);
    Read(doc, "updateSilent", s.updateSilent);
    Read(doc, "updateLatency", s.updateLatency);
    Read(doc, "formAvailable", s.formAvailable);
    ReadError(doc, "formLoadError", s.formLoadError);
    ReadError(doc, "formShowError", s.formShowError);
    Read(doc, "formLatency", s.formLatency);
    ReadEnum(doc, "choice", s.choice, ConsentChoiceFromString);
    Read(doc, "answerDelay", s.answerDelay);
    return s;
}

ConsentSettings ConsentSettings::Load(const std::filesystem::path& file) {
    try {
        const std::optional<json> doc = engine::JsonText::ReadDocument(file);
        // No document means defaults, with nothing logged.
        if (!doc) return {};
        return FromJson(*doc);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Consent settings ignored: ") + e.what());
        // One bad key discards the whole file: a valid status followed by an unknown choice gives
        // all defaults, not a mixture.
        return {};
    }
}

}  // namespace consent
