#pragma once
// Plays a drag-item puzzle from the text screen alone, as a person would: it reads where the
// items and targets are ("item Key (240, 1260)", "target Lock (290, 660)"; "item (fixed)" cannot
// be picked, "target (closed)" takes nothing yet), drags an item onto an open target and looks
// whether the item went or the screen says the drop was taken. An item no target takes is thrown
// away (dragged far off its place); when nothing works it asks for a hint, and it presses Continue
// at the end.
// Now and then it drops an item beside every target on purpose, so mistakes and hints get played.
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class PuzzlePlayer {
public:
    struct Gesture {
        enum class Kind { Drag, Tap } kind = Kind::Tap;
        engine::Vector2 from;
        engine::Vector2 to;
        std::string what;  // for the log: "drag Key onto Lock", "tap Continue"
    };
    struct Seen {
        std::string name;
        engine::Vector2 at;
        bool usable = true;  // false: "(fixed)" item or "(closed)" target
    };

    explicit PuzzlePlayer(uint32_t seed = 0, double mistakeChance = 0.2)
        : rng_(seed), mistakeChance_(mistakeChance) {}

    // Whether the screen shows a puzzle.
    static bool Recognizes(const std::string& screen);
    static std::vector<Seen> Parse(const std::string& screen, const std::string& kind);

    // The next gesture for this screen (its text and tappable elements), or none to wait.
    std::optional<Gesture> Next(const std::string& screen,
                                const std::vector<ui::UiTextRenderer::Tappable>& taps);

private:
    std::optional<Gesture> TapLabel(const std::vector<ui::UiTextRenderer::Tappable>& taps,
                                    const std::string& prefix);
    // Learns from the screen what the last drop did: the item went, or the drop line says taken.
    void Observe(const std::string& screen, const std::vector<Seen>& items);

    std::mt19937 rng_;
    double mistakeChance_;
    std::map<std::string, std::set<std::string>> tried_;  // item -> targets that refused it
    std::set<std::string> discardTried_;
    std::string lastItem_;
    enum class Last { Target, Discard, Miss };
    std::string lastTarget_;
    Last lastKind_ = Last::Target;
    int stuck_ = 0;
};

}  // namespace app
