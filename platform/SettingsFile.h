#pragma once
// The settings file of a simulated SDK in the data folder: a JSON object whose members override
// the SDK's defaults. A missing file gives the defaults; a file that is not a JSON object, or a
// member of the wrong type, raises std::runtime_error naming the file.
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace platform {

// `read(doc, settings)` copies the members it knows from the document into the record.
template <typename Settings, typename Read>
Settings ReadSettingsFile(const std::string& path, Settings settings, Read&& read) {
    std::ifstream in(path);
    if (!in) return settings;
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw std::runtime_error(path + ": not a JSON object");
    try {
        read(doc, settings);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
    return settings;
}

// Sets `out` from doc[name] when the member is there.
template <typename T>
void ReadMember(const nlohmann::json& doc, const char* name, T& out) {
    if (auto it = doc.find(name); it != doc.end()) out = it->get<T>();
}

}  // namespace platform
