#pragma once
// Plays the game as a person at the screen would: it reads the visible UI through the same text
// front end the terminal shows and presses what it sees, never the game's own objects. At a
// choice it goes by what it saw before: the marks after earlier picks and the clue the intro's
// thought bubble gave, which the picture that fits answers; now and then it picks without regard
// to either (seeded), or takes the offer that costs an ad. It taps to play, accepts or declines revives,
// closes notices and goes on from the level-completed dialog, opening the mystery boxes it hands over.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/ChapterMapPlayer.h"
#include "app/FrontEndPlayer.h"
#include "app/PuzzlePlayer.h"
#include "app/ScriptedDuelPlayer.h"
#include "app/SettledScreen.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class ScriptedPlayer {
public:
    struct Options {
        uint32_t seed = 0;
        int levels = -1;             // stop after this many completed levels; below 0: never
        float wrongChance = 0.2f;    // a pick made without regard to what it remembers or the clue
        float offerChance = 0.25f;   // taking an option that costs an ad, where one is offered
        float reviveChance = 0.75f;  // taking a revive when one is offered
    };

    ScriptedPlayer(engine::Runtime& rt, Options options);

    // Called after every frame: looks at the screen when it has settled and presses one thing.
    void AfterFrame();
    // True once the asked number of levels is completed and the next screen has come; without a
    // number, once the end screen is reached and no unwatched fail is left.
    bool Done() const { return done_; }
    int CompletedLevels() const { return completedLevels_; }
    int Choices() const { return choices_; }
    int RevivesTaken() const { return revivesTaken_; }
    int RevivesDeclined() const { return revivesDeclined_; }

private:
    static constexpr double SETTLE_SECONDS = 0.3;  // a screen's shape must hold this long before acting
    static constexpr double ACTION_GAP = 0.3;      // and this long after the last press

    using Tappable = ui::UiTextRenderer::Tappable;

    bool Act(const std::string& screen, const std::vector<Tappable>& taps);
    // A puzzle screen keeps moving (its tutor hand loops), so it is played without waiting for
    // it to settle: one gesture, then a pause to see what it did.
    bool PlayPuzzle(const std::string& screen, double now);
    void Press(const Tappable& t, const std::string& why);
    void PickOption(const std::vector<const Tappable*>& options, const Tappable* offer);
    void RememberOutcome(const std::string& screen);
    void RememberClue(const std::string& screen);
    bool Chance(float p);
    static bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

    engine::Runtime& rt_;
    Options options_;
    std::mt19937 random_;
    ui::UiTextRenderer renderer_;
    SettledScreen settled_{SETTLE_SECONDS};
    double lastActionAt_ = -1e9;
    double lastLookAt_ = -1e9;
    std::map<std::string, bool> knownOutcomes_;  // option label -> was it right
    std::string pendingPick_;                    // the label whose mark it waits for
    std::string clue_;                           // the last thought seen in an intro
    int completedLevels_ = 0;
    int choices_ = 0;
    int revivesTaken_ = 0;
    int revivesDeclined_ = 0;
    bool leavingLevel_ = false;
    bool done_ = false;
    ScriptedDuelPlayer duel_;
    FrontEndPlayer frontEnd_;
    PuzzlePlayer puzzle_;
    ChapterMapPlayer chapterMap_;
    bool inPuzzle_ = false;
    std::vector<engine::PointerEvent> gesture_;  // the puzzle gesture's pointer events, one a frame
};

}  // namespace app
