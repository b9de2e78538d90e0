/*
 * Estimates how much room a label wants without any font data. Both preferred sizes work on
 * PlainText, so markup takes no room when rich text is on and counts as ordinary characters when
 * it is off. PollLayoutChange compares the inputs of those sizes with the last ones seen, because
 * they are public fields that change without a call.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/engine/Fields.h"

namespace ui {

namespace {
// Takes what stands between the angle brackets and compares the bare name, case-sensitively:
// "/color" becomes "color" and "size=20" becomes "size".
bool IsRichTag(const std::string& body) {
    static const char* const kTags[] = {"b", "i", "u", "s", "color", "size", "material", "quad"};
    std::string name = body;
    if (!name.empty() && name[0] == '/') name.erase(0, 1);
    name = name.substr(0, name.find_first_of("= "));
    for (const char* t : kTags)
        if (name == t) return true;
    return false;
}

// UTF-8 code points, so that accented letters count once.
size_t CodePoints(const std::string& s, size_t from, size_t to) {
    // Skips continuation bytes, whose top bits are 10, so a two-byte accented letter adds 1.
    size_t n = 0;
    for (size_t i = from; i < to; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::string Text::StripRichText(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            const size_t close = s.find('>', i + 1);
            // Unknown tags and a '<' without a closing '>' stay as text: "<b>Hi</b> <x>" gives "Hi
            // <x>".
            if (close != std::string::npos && IsRichTag(s.substr(i + 1, close - i - 1))) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

std::string Text::PlainText() const {
    return supportRichText ? StripRichText(text) : text;
}

float Text::PreferredWidth() const {
    const std::string t = PlainText();
    size_t longest = 0, start = 0;
    // The last line sets start to size + 1, which ends the loop. "ab\ncde" at font size 20 has a
    // longest line of 3, so the width is 30.
    while (start <= t.size()) {
        size_t end = t.find('\n', start);
        if (end == std::string::npos) end = t.size();
        longest = std::max(longest, CodePoints(t, start, end));
        start = end + 1;
    }
    return static_cast<float>(longest) * static_cast<float>(fontSize) * 0.5f;
}

float Text::PreferredHeight() const {
    const std::string t = PlainText();
    if (t.empty()) return 0;
    // A trailing line break counts as one more line: "a\n" at font size 10 is 24 high.
    const auto lines = 1 + std::count(t.begin(), t.end(), '\n');
    return static_cast<float>(lines) * static_cast<float>(fontSize) * 1.2f;
}

void Text::Serialize(engine::Fields& f) {
    Graphic::Serialize(f);
    f("text", text);
    f("fontSize", fontSize);
    f("alignment", alignment);
    f("supportRichText", supportRichText);
}

bool Text::PollLayoutChange() {
    // Alignment is left out because neither preferred size reads it.
    if (fontSize == laidFontSize_ && supportRichText == laidRichText_ && text == laidText_) return false;
    laidFontSize_ = fontSize;
    laidRichText_ = supportRichText;
    laidText_ = text;
    return true;
}

}  // namespace ui
