#pragma once
// Plays the game on a terminal: prints the visible screen as text when it has changed and settled
// (its shape held still; see SettledScreen), and again when only its values changed, at most once
// a second of real time, so that a countdown or a score can be followed; and turns what the
// player types into pointer input:
//   N              tap button N
//   N K            tap button N K times (the dance floor of a duel)
//   t X Y          tap at screen point (X, Y)
//   d X1 Y1 X2 Y2  drag from one point to the other
//   p / f          toggle application pause / focus
//   r              print the screen again
//   q              quit
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "app/SettledScreen.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class TerminalFrontEnd {
public:
    // Prints to `out` and reads the player's lines from the file descriptor `in`.
    explicit TerminalFrontEnd(engine::Runtime& rt, std::FILE* out = stdout, int in = 0);
    // Called after every frame: feeds scheduled input, redraws, reads typed commands.
    void AfterFrame();
    bool QuitAsked() const { return quit_; }

    // Parses one typed line; returns a message for the player when it was not understood.
    std::string Command(const std::string& line);

private:
    static constexpr double SETTLE_SECONDS = 0.25;  // a screen must hold this long to be printed
    static constexpr double REFRESH_SECONDS = 1.0;  // and its changed values wait this long after
    static constexpr int DRAG_STEPS = 8;
    static constexpr int MAX_REPEAT = 200;

    void Redraw(bool force);
    void ReadInput();
    void Schedule(engine::PointerPhase phase, engine::Vector2 p);

    engine::Runtime& rt_;
    std::FILE* out_;
    int in_;
    ui::UiTextRenderer renderer_;
    SettledScreen settled_{SETTLE_SECONDS};
    std::string shown_;
    std::string shownShape_;
    double shownAt_ = 0;
    std::vector<ui::UiTextRenderer::Tappable> shownTaps_;  // numbering the player saw
    std::string partial_;
    std::deque<engine::PointerEvent> scheduled_;  // one pointer event a frame
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace app
