/*
 * Reads typed values out of JSON nodes and turns each mismatch into a ContentException that names
 * the file. Callers pass a node through Object first and then read its keys, handing in a text
 * that says where the node sits. The getters differ in how they treat a missing key, a null and a
 * wrong type, so the choice of getter sets what a document may leave out.
 */
#include "platform/skeleton/JsonReader.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/engine/Errors.h"
#include "platform/engine/JsonNumber.h"
#include "platform/engine/JsonText.h"

namespace skeleton {

namespace {
// Converts through engine::JsonNumber and passes its FormatException on through Fail, which adds
// the file, the place and the key to the message. Fail throws, so that path needs no return value.
template <typename T>
T Checked(const JsonReader& r, const nlohmann::json& j, const char* key, const std::string& where) {
    try {
        return engine::JsonNumber<T>(j);
    } catch (const engine::FormatException& e) {
        r.Fail(fmt::format("{}: \"{}\" {}", where, key, e.what()));
    }
}
}  // namespace

void JsonReader::Fail(const std::string& message) const {
    throw engine::ContentException(fmt::format("{}: {}", file_, message));
}

nlohmann::json JsonReader::Parse(const std::string& text) const {
    std::string error;
    nlohmann::json doc = engine::JsonText::Parse(text, &error);
    // A failed parse is detected by the discarded value, and the error text filled in by the
    // parser becomes the message.
    if (doc.is_discarded()) Fail(error);
    return doc;
}

nlohmann::json JsonReader::ParseFile() const {
    std::ifstream in(file_, std::ios::binary);
    if (!in) Fail("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

const nlohmann::json& JsonReader::Object(const nlohmann::json& node, const std::string& where) const {
    // The getters below call find, which reports every key as missing on a node that is not an
    // object. Without this check such a node would read as one full of defaults.
    if (!node.is_object()) Fail(fmt::format("{} must be an object", where));
    return node;
}

const nlohmann::json* JsonReader::OptionalArray(const nlohmann::json& node, const char* key,
                                                const std::string& where) const {
    auto it = node.find(key);
    // Null counts as absent here. The pointer returned below points into the node, so it is valid
    // only while the document lives.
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
    // Only a missing key gives the fallback; an explicit null is not a number and fails here.
    if (!it->is_number()) Fail(fmt::format("{}: \"{}\" must be a number", where, key));
    return Checked<float>(*this, *it, key, where);
}

int JsonReader::Int(const nlohmann::json& node, const char* key, int fallback,
                    const std::string& where) const {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    // A number written as 2.0 is stored as floating point, so it is refused even though its value
    // is whole.
    if (!it->is_number_integer()) Fail(fmt::format("{}: \"{}\" must be an integer", where, key));
    return Checked<int>(*this, *it, key, where);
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
    // For file a.json and place region #0, a missing name reads: a.json: region #0: "name" is
    // missing.
    if (it == node.end()) Fail(fmt::format("{}: \"{}\" is missing", where, key));
    if (!it->is_string() || it->get_ref<const std::string&>().empty())
        Fail(fmt::format("{}: \"{}\" must be a non-empty string", where, key));
    return it->get<std::string>();
}

std::string JsonReader::NullableString(const nlohmann::json& node, const char* key,
                                       const std::string& where) const {
    auto it = node.find(key);
    // Missing and null both give an empty string, so the caller can't tell them from an empty
    // string in the document.
    if (it == node.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(fmt::format("{}: \"{}\" must be a string or null", where, key));
    return it->get<std::string>();
}

}  // namespace skeleton
