/*
 * Changes case by way of ICU's UTF-16 strings; both methods share one conversion helper.
 */
#include "kit/Runtime/Plinquo/TextCaseMapping.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kit {

namespace {
template <typename Map>
std::string Mapped(const std::string& text, Map map) {
    // The whole text is mapped at once, since a mapping may change its length, as "ß" to "SS".
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    map(u);
    std::string out;
    u.toUTF8String(out);
    return out;
}
}  // namespace

std::string TextCaseMapping::ToUpper(const std::string& text) {
    // With the root locale "i" becomes "I" even on a Turkish device.
    return Mapped(text, [](icu::UnicodeString& u) { u.toUpper(icu::Locale::getRoot()); });
}

std::string TextCaseMapping::ToLower(const std::string& text) {
    return Mapped(text, [](icu::UnicodeString& u) { u.toLower(icu::Locale::getRoot()); });
}

}  // namespace kit
