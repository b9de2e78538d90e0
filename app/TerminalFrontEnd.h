#pragma once
// Plays the game on a terminal: prints the visible screen as text when it has changed and settled,
// and turns what the player types into pointer input:
//   N              tap button N
//   N K            tap button N K times (the dance floor of a duel)
//   t X Y          tap at screen point (X, Y)
//   d X1 Y1 X2 Y2  drag from one point to the other
//   p / f          toggle application pause / focus
//   r              print the screen again
//   q              quit
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class TerminalFrontEnd {
public:
    explicit TerminalFrontEnd(engine::Runtime& rt);
    // Called after every frame: feeds scheduled input, redraws, reads typed commands.
    void AfterFrame();
    bool QuitAsked() const { return quit_; }

    // Parses one typed line; returns a message for the player when it was not understood.
    std::string Command(const std::string& line);

private:
    static constexpr double SETTLE_SECONDS = 0.25;  // a screen must hold this long to be printed
    static constexpr int DRAG_STEPS = 8;
    static constexpr int MAX_REPEAT = 200;

    void Redraw(bool force);
    void ReadInput();
    void Schedule(engine::PointerPhase phase, engine::Vector2 p);

    engine::Runtime& rt_;
    ui::UiTextRenderer renderer_;
    std::string shown_;
    std::vector<ui::UiTextRenderer::Tappable> shownTaps_;  // numbering the player saw
    std::string candidate_;
    double candidateSince_ = 0;
    std::string partial_;
    std::deque<engine::PointerEvent> scheduled_;  // one pointer event a frame
    bool paused_ = false;
    bool focused_ = true;
    bool quit_ = false;
};

}  // namespace app
