#pragma once
// JSON documents from outside the game (the network, the cache, the data folder, content). Their
// nesting is bounded before anything recurses over them: nlohmann's dump, copy and comparison
// recurse once per level, so a text nested a hundred thousand levels deep would overflow the
// stack wherever it went next. A deeper document is refused like a malformed one.
#include <cstddef>
#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class JsonText {
public:
    static constexpr int MaxDepth = 64;

    // The document, or a discarded value when the text is no JSON or nests deeper than MaxDepth;
    // `error` then gets why ("malformed JSON at byte 12: ...", "nested deeper than 64 levels").
    template <typename Json = nlohmann::json>
    static Json Parse(std::string_view text, std::string* error = nullptr) {
        if (TooDeep(text)) {
            if (error) *error = DepthError();
            return Json(nlohmann::json::value_t::discarded);
        }
        try {
            return Json::parse(text);
        } catch (const nlohmann::json::parse_error& e) {
            if (error) *error = MalformedError(e.byte, e.what());
            return Json(nlohmann::json::value_t::discarded);
        }
    }
    // As Parse, raising FormatException "<source> is not valid JSON (<why>)" in place of a
    // discarded value.
    static nlohmann::json ParseOrThrow(std::string_view text, const std::string& source);

    // Whether brackets outside strings nest deeper than MaxDepth (the text need not be valid).
    static bool TooDeep(std::string_view text);

    // The rest of a stream, for Parse.
    static std::string ReadAll(std::istream& in);

    enum class FileState { Absent, Read, Unreadable };
    // The whole file into `text`. Unreadable (a directory, no permission) puts why into `error`:
    // "is a directory", "cannot be read".
    static FileState ReadFile(const std::filesystem::path& path, std::string& text, std::string& error);
    // The document in a file, or none when there is no file; raises FormatException naming the
    // file when it cannot be read or is no JSON ("<path> is a directory").
    static std::optional<nlohmann::json> ReadDocument(const std::filesystem::path& path);

private:
    static std::string DepthError();
    static std::string MalformedError(std::size_t byte, const char* what);
};

}  // namespace engine
