/*
 * Loads JSON from text or files and keeps a missing file apart from a bad one. ReadDocument
 * returns nullopt only when the file is absent; a directory, a failed read or malformed text
 * throws FormatException with the path in its message. TooDeep measures nesting on the raw
 * characters, without parsing.
 */
#include "platform/engine/JsonText.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Errors.h"

namespace engine {

nlohmann::json JsonText::ParseOrThrow(std::string_view text, const std::string& source) {
    std::string error;
    nlohmann::json doc = Parse(text, &error);
    if (doc.is_discarded()) throw FormatException(fmt::format("{} is not valid JSON ({})", source, error));
    return doc;
}

std::optional<nlohmann::json> JsonText::ReadDocument(const std::filesystem::path& path) {
    std::string text, error;
    switch (ReadFile(path, text, error)) {
        case FileState::Absent:
            return std::nullopt;
        case FileState::Unreadable:
            throw FormatException(fmt::format("{} {}", path.string(), error));
        case FileState::Read:
            break;
    }
    return ParseOrThrow(text, path.string());
}

// One pass with a counter and no recursion, so deep input costs no stack. Brackets inside strings
// do not count: ["[["] peaks at depth 1. Whether brackets match is not checked.
bool JsonText::TooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Exactly MaxDepth levels pass; the next opening bracket ends the scan.
            if (++depth > MaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string JsonText::ReadAll(std::istream& in) {
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Fills text only for Read and error only for Unreadable.
JsonText::FileState JsonText::ReadFile(const std::filesystem::path& path, std::string& text,
                                       std::string& error) {
    std::error_code ec;
    // The error_code overload reports failure without throwing. A status failure other than not
    // found falls through to the open attempt below.
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return FileState::Absent;
    if (status.type() == std::filesystem::file_type::directory) {
        error = "is a directory";
        return FileState::Unreadable;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    // An empty file sets the fail bit on content, not on in, so it still counts as Read with empty
    // text.
    if (!in || in.bad()) {
        error = "cannot be read";
        return FileState::Unreadable;
    }
    text = content.str();
    return FileState::Read;
}

std::string JsonText::DepthError() {
    return fmt::format("nested deeper than {} levels", MaxDepth);
}

std::string JsonText::MalformedError(std::size_t byte, const char* what) {
    return fmt::format("malformed JSON at byte {}: {}", byte, what);
}

}  // namespace engine
