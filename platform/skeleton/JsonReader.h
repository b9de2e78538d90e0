#pragma once
// Reads skeleton and atlas documents with the file name at hand, so every complaint about content
// names the file it came from.
#include <nlohmann/json.hpp>
#include <string>

namespace skeleton {

class JsonReader {
public:
    explicit JsonReader(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // Throws engine::ContentException "<file>: <message>".
    [[noreturn]] void Fail(const std::string& message) const;

    // Parses text; a syntax error names the file and the parser's position.
    nlohmann::json Parse(const std::string& text) const;
    // Reads and parses a file; a missing file is a content error too.
    nlohmann::json ParseFile() const;

    // Members of an object. `where` says which record is being read ("bone 'arm'").
    const nlohmann::json& Object(const nlohmann::json& node, const std::string& where) const;
    const nlohmann::json* OptionalArray(const nlohmann::json& node, const char* key,
                                        const std::string& where) const;
    const nlohmann::json* OptionalObject(const nlohmann::json& node, const char* key,
                                         const std::string& where) const;
    float Float(const nlohmann::json& node, const char* key, float fallback, const std::string& where) const;
    int Int(const nlohmann::json& node, const char* key, int fallback, const std::string& where) const;
    std::string String(const nlohmann::json& node, const char* key, const std::string& fallback,
                       const std::string& where) const;
    std::string RequiredString(const nlohmann::json& node, const char* key, const std::string& where) const;
    // A string or null (null and a missing member both give the empty text).
    std::string NullableString(const nlohmann::json& node, const char* key, const std::string& where) const;

private:
    std::string file_;
};

}  // namespace skeleton
