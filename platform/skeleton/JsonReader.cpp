#include "platform/skeleton/JsonReader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Errors.h"

namespace skeleton {

void JsonReader::Fail(const std::string& message) const {
    throw engine::ContentException(fmt::format("{}: {}", file_, message));
}

nlohmann::json JsonReader::Parse(const std::string& text) const {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Fail(fmt::format("malformed JSON at byte {}: {}", e.byte, e.what()));
    }
}

nlohmann::json JsonReader::ParseFile() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) Fail("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

const nlohmann::json& JsonReader::Object(const nlohmann::json& node, const std::string& where) const {
    if (!node.is_object()) Fail(fmt::format("{} must be an object", where));
    return node;
}

const nlohmann::json* JsonReader::OptionalArray(const nlohmann::json& node, const char* key,
                                                const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return nullptr;
    if (!it->is_array()) Fail(fmt::format("{}: \"{}\" must be an array", where, key));
    return &*it;
}

const nlohmann::json* JsonReader::OptionalObject(const nlohmann::json& node, const char* key,
                                                 const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return nullptr;
    if (!it->is_object()) Fail(fmt::format("{}: \"{}\" must be an object", where, key));
    return &*it;
}

float JsonReader::Float(const nlohmann::json& node, const char* key, float fallback,
                        const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Fail(fmt::format("{}: \"{}\" must be a number", where, key));
    return it->get<float>();
}

int JsonReader::Int(const nlohmann::json& node, const char* key, int fallback,
                    const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number_integer()) Fail(fmt::format("{}: \"{}\" must be an integer", where, key));
    return it->get<int>();
}

std::string JsonReader::String(const nlohmann::json& node, const char* key, const std::string& fallback,
                               const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_string()) Fail(fmt::format("{}: \"{}\" must be a string", where, key));
    return it->get<std::string>();
}

std::string JsonReader::RequiredString(const nlohmann::json& node, const char* key,
                                       const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) Fail(fmt::format("{}: \"{}\" is missing", where, key));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        Fail(fmt::format("{}: \"{}\" must be a non-empty string", where, key));
    return it->get<std::string>();
}

std::string JsonReader::NullableString(const nlohmann::json& node, const char* key,
                                       const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(fmt::format("{}: \"{}\" must be a string or null", where, key));
    return it->get<std::string>();
}

}  // namespace skeleton
