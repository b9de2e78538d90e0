#pragma once
// The scripted player's hands in a dance duel: while the screen shows the dance floor open to
// taps (or the tap-to-dance overlay), it taps it at a pace drawn for each duel from the seed, now
// and then dragging across it instead. Paces are drawn so that most duels are won and some lost.
// Like the rest of the scripted player it presses only what the text front end shows. Where the
// duel screen offers the developer menu (development mode), it opens it once at a duel's start,
// sets the player goal on its slider to a value drawn from the seed and closes it again.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/UiTextRenderer.h"

namespace app {

class ScriptedDuelPlayer {
public:
    static constexpr float MIN_TAPS_PER_SECOND = 1.5f;
    static constexpr float MAX_TAPS_PER_SECOND = 4.5f;
    static constexpr float DRAG_CHANCE = 0.1f;
    static constexpr int POINTER_ID = 7;

    ScriptedDuelPlayer(engine::Runtime& rt, uint32_t seed);

    // Every frame: lifts a finger put down the frame before, goes on with a drag.
    void Tick();
    // At each look at the screen; true while a duel holds the screen (the caller then waits).
    bool Act(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
             const ui::UiTextRenderer& renderer);
    int Duels() const { return duels_; }
    bool TunedInDebugMenu() const { return menuStep_ == MenuStep::Done; }

private:
    enum class MenuStep { Closed, Opening, SetGoal, Closing, Done };
    static constexpr double MENU_PATIENCE = 2.0;  // seconds a step may wait for the screen
    static constexpr const char* MENU_TITLE = "\"Dance debug\"";
    static constexpr const char* GOAL_SLIDER = "slider SliderPg ";

    void Queue(engine::PointerPhase phase, engine::Vector2 p);
    void QueueTap(engine::Vector2 p);
    // True while it works the developer menu.
    bool TuneInDebugMenu(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
                         const ui::UiTextRenderer& renderer);

    engine::Runtime& rt_;
    std::mt19937 random_;
    bool inDuel_ = false;
    float tapsPerSecond_ = 0;
    double nextTapAt_ = 0;
    std::vector<engine::PointerEvent> pending_;  // one event a frame
    int duels_ = 0;
    MenuStep menuStep_ = MenuStep::Closed;
    double menuStepSince_ = 0;
};

}  // namespace app
