/*
 * Matches a clue to a picture by a fixed table of word associations. ClueOn cuts the clue out of a
 * screen line, and Fits looks for a table row whose thought stands in the clue and one of whose
 * answers stands in the picture's label. Both comparisons go through HasWords and are case
 * sensitive; nothing is kept between calls.
 */
#include "app/ClueSense.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace app {

namespace {

struct Sense {
    std::string_view thought;              // a word of the clue
    std::array<std::string_view, 3> fits;  // things that answer it; the rest empty
};

// Everyday associations, the kind a riddle of pictures leans on.
constexpr Sense SENSES[] = {
    {"storm", {"umbrella", "raincoat"}},
    {"heart", {"rose", "love letter"}},
    {"party", {"party hat", "balloon"}},
    {"late", {"running shoes"}},
    {"turnstile", {"metro card", "ticket"}},
    {"sushi", {"chopsticks"}},
    {"song", {"microphone"}},
    {"sun", {"sunglasses", "shades", "sun hat"}},
    {"sunny", {"sunglasses", "shades", "sun hat"}},
    {"spicy", {"chili", "wasabi"}},
    {"calm", {"bonsai"}},
    {"fish", {"fish food"}},
    {"dinner", {"bow tie"}},
    {"breakfast", {"croissant"}},
    {"cake", {"rolling pin"}},
    {"picnic", {"picnic basket"}},
    {"meadow", {"daisy"}},
    {"thirst", {"lemonade", "water"}},
    {"sea", {"swimsuit"}},
    {"waves", {"surfboard"}},
    {"trip", {"suitcase"}},
    {"birthday", {"gift"}},
    {"photo", {"camera"}},
    {"carnival", {"flower crown"}},
    {"evening", {"beach chair", "hammock"}},
    {"stars", {"telescope"}},
};

// Whether `words` stand in `text` as whole words, not inside longer ones.
bool HasWords(std::string_view text, std::string_view words) {
    // Only letters count as part of a word, so "umbrella" is found in "<umbrella>", while "late"
    // is not found in "chocolate". After a miss the search moves on by one character, since a
    // later occurrence may still stand alone.
    for (size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        const size_t end = at + words.size();
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const bool endsWord = end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

}  // namespace

std::string ClueSense::ClueOn(const std::string& screenLine) {
    constexpr std::string_view IMAGE = "image ";
    // The cut keeps the verb and the rest of the line: "image thinks of a storm" gives "thinks of
    // a storm".
    for (const char* thought : {"image thinks of ", "image dreams of "})
        if (const size_t at = screenLine.find(thought); at != std::string::npos)
            return screenLine.substr(at + IMAGE.size());
    return {};
}

bool ClueSense::Fits(const std::string& clue, const std::string& picture) {
    return std::any_of(std::begin(SENSES), std::end(SENSES), [&](const Sense& s) {
        // Unused slots of fits are empty and must be skipped: an empty text would match a label
        // such as "<umbrella>" at its first character.
        return HasWords(clue, s.thought) &&
               std::any_of(s.fits.begin(), s.fits.end(),
                           [&](std::string_view f) { return !f.empty() && HasWords(picture, f); });
    });
}

}  // namespace app
