#pragma once
// Upper- and lower-casing of UTF-8 texts with Unicode's full case mapping, independent of any
// language ("straße" upper-cased is "STRASSE", Cyrillic and Greek change case too). Invalid UTF-8
// sequences come out as U+FFFD.
#include <string>

namespace kit {

class TextCaseMapping {
public:
    static std::string ToUpper(const std::string& text);
    static std::string ToLower(const std::string& text);
};

}  // namespace kit
