#pragma once
// The settings file of a simulated SDK in the data folder: a JSON object whose members override
// the SDK's defaults. Nothing in it stops the game: a missing file gives the defaults; a file that
// cannot be read or is not a JSON object is reported by name and gives the defaults; a member of
// the wrong type is reported by name and keeps its default while the rest of the file stands.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/JsonValue.h"

namespace platform {

// The members of one settings file, read one by one; a bad one is reported and skipped.
class SettingsMembers {
public:
    SettingsMembers(const std::string& path, const nlohmann::json& doc) : path_(path), doc_(doc) {}

    const nlohmann::json& Doc() const { return doc_; }

    // Sets `out` from obj[name] when the member is there and of out's type. `where` names the
    // enclosing object in the message ("attribution").
    template <typename T>
    bool Read(const nlohmann::json& obj, const char* name, T& out, const std::string& where = {}) const {
        auto it = obj.find(name);
        if (it == obj.end()) return false;
        try {
            out = engine::JsonValue<T>(*it);
            return true;
        } catch (const std::exception& e) {
            Report(where.empty() ? name : where + "." + name, e.what());
            return false;
        }
    }
    template <typename T>
    bool Read(const char* name, T& out) const {
        return Read(doc_, name, out);
    }
    // obj[name] when it is an object; null when absent, null, or (reported) of another type.
    const nlohmann::json* Object(const nlohmann::json& obj, const char* name) const {
        auto it = obj.find(name);
        if (it == obj.end() || it->is_null()) return nullptr;
        if (!it->is_object()) {
            Report(name, "expected an object");
            return nullptr;
        }
        return &*it;
    }

    void Report(const std::string& member, const std::string& what) const {
        engine::Debug::LogWarning(path_ + ": \"" + member + "\" " + what + "; its default is kept");
    }

private:
    const std::string& path_;
    const nlohmann::json& doc_;
};

// `read(members, settings)` copies the members it knows from the file into the record.
template <typename Settings, typename Read>
Settings ReadSettingsFile(const std::string& path, Settings settings, Read&& read) {
    std::optional<nlohmann::json> doc;
    try {
        doc = engine::JsonText::ReadDocument(path);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string(e.what()) + "; its settings are the defaults");
        return settings;
    }
    if (!doc) return settings;
    if (!doc->is_object()) {
        engine::Debug::LogWarning(path + " is not a JSON object; its settings are the defaults");
        return settings;
    }
    const Settings defaults = settings;
    try {
        read(SettingsMembers(path, *doc), settings);
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(path + ": " + e.what() + "; its settings are the defaults");
        return defaults;
    }
    return settings;
}

}  // namespace platform
