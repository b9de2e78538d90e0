#pragma once
// What a person makes of a stage's clue: the thought bubble of its intro ("thinks of a storm")
// brings to mind the things that answer it (an umbrella), so that of the pictures offered the one
// that fits stands out. It knows only everyday sense, not the game: a picture it has no sense of
// fits nothing, and the player falls back on what it remembers or on a guess.
#include <string>

namespace app {

class ClueSense {
public:
    // The clue as the bubble's picture is named on screen ("thinks of a storm"), or empty when the
    // line holds none.
    static std::string ClueOn(const std::string& screenLine);
    // Whether the picture (a button's label, "<umbrella>") answers the clue.
    static bool Fits(const std::string& clue, const std::string& picture);
};

}  // namespace app
