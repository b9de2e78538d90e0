/*
 * Turns the screen text and the list of tappable elements into pointer events for a dance duel.
 * Decisions just append to pending_; Tick hands the oldest event to the input, one per call, so a
 * finger goes down and comes up in different frames. Act first lets the debug menu steps run, then
 * chooses what to tap and paces itself on the unscaled clock. Neither queues anything while
 * earlier events are pending, so two gestures do not mix.
 */
#include "app/ScriptedDuelPlayer.h"

#include <fmt/format.h>

#include <cstdio>
#include <optional>

#include "platform/engine/Debug.h"

namespace app {

// The seed is mixed with a constant so that this generator does not repeat the sequence of others
// started from the plain seed, such as the owning player's.
ScriptedDuelPlayer::ScriptedDuelPlayer(engine::Runtime& rt, uint32_t seed)
    : rt_(rt), random_(seed ^ 0x9e3779b9u) {}

void ScriptedDuelPlayer::Queue(engine::PointerPhase phase, engine::Vector2 p) {
    pending_.push_back({POINTER_ID, phase, p});
}

void ScriptedDuelPlayer::QueueTap(engine::Vector2 p) {
    Queue(engine::PointerPhase::Down, p);
    Queue(engine::PointerPhase::Up, p);
}

// A small state machine that takes at most one step per call. Returning true tells Act to leave
// the dance alone for this look. Done is final, so the menu is worked at most once in this
// object's life.
bool ScriptedDuelPlayer::TuneInDebugMenu(const std::string& screen,
                                         const std::vector<ui::UiTextRenderer::Tappable>& taps,
                                         const ui::UiTextRenderer& renderer) {
    if (menuStep_ == MenuStep::Done) return false;
    // The screen cannot show a step's effect before its events are delivered. While the step is
    // still Closed, pending events belong to the dance, so Act may carry on.
    if (!pending_.empty()) return menuStep_ != MenuStep::Closed;
    const double now = rt_.GetClock().unscaledTime;
    auto find = [&](const std::string& label) -> const ui::UiTextRenderer::Tappable* {
        for (const auto& t : taps)
            if (t.interactable && t.reachable && t.label == label) return &t;
        return nullptr;
    };
    // The step advances even when the element is missing or has no point. Nothing is queued then,
    // and MENU_PATIENCE ends the wait if the screen does not change.
    auto press = [&](const ui::UiTextRenderer::Tappable* t, MenuStep next, const char* why) {
        if (const auto p = t ? renderer.PointOf(t->number) : std::nullopt) QueueTap(*p);
        engine::Debug::Log(fmt::format("[autoplay] {}", why));
        menuStep_ = next;
        menuStepSince_ = now;
    };
    const bool menuShown = screen.find(MENU_TITLE) != std::string::npos;
    if (menuStep_ != MenuStep::Closed && now - menuStepSince_ > MENU_PATIENCE) {
        // The screen did not answer as a menu would: leave it and play on.
        menuStep_ = MenuStep::Done;
        return false;
    }
    switch (menuStep_) {
        case MenuStep::Closed:
            // At a duel's start, while the tap-to-dance overlay waits.
            if (screen.find("TapToDanceTutor") == std::string::npos) return false;
            if (const auto* debug = find("DebugButton")) {
                press(debug, MenuStep::Opening, "open the dance debug menu");
                return true;
            }
            // The step stays Closed, so the button is looked for again the next time the overlay
            // is seen.
            return false;
        case MenuStep::Opening: {
            if (!menuShown) return true;
            const size_t at = screen.find(GOAL_SLIDER);
            // Searching from the slider's own label skips the end points of sliders listed before
            // it.
            const size_t ends = at == std::string::npos ? at : screen.find(" min at ", at);
            float x0, y0, x1, y1;
            if (ends != std::string::npos &&
                std::sscanf(screen.c_str() + ends, " min at %f,%f max at %f,%f", &x0, &y0, &x1, &y1) == 4) {
                const float f = std::uniform_real_distribution<float>(0.2f, 0.4f)(random_);
                engine::Debug::Log(
                    fmt::format("[autoplay] set the player goal slider {:.0f}% along", f * 100));
                // The point lies the fraction f along the line between the slider's ends: from x
                // 200 to 800 with f = 0.25 it is x = 350.
                QueueTap({x0 + (x1 - x0) * f, y0 + (y1 - y0) * f});
            }
            // Also reached when the end points could not be read; the slider is then left alone
            // and the menu still gets closed.
            menuStep_ = MenuStep::SetGoal;
            menuStepSince_ = now;
            return true;
        }
        case MenuStep::SetGoal:
            press(find("\"Close\""), MenuStep::Closing, "close the dance debug menu");
            return true;
        case MenuStep::Closing:
            if (menuShown) return true;
            // The title has gone, and false lets Act go on to the dance within the same call.
            menuStep_ = MenuStep::Done;
            return false;
        case MenuStep::Done:
            break;
    }
    return false;
}

void ScriptedDuelPlayer::Tick() {
    if (pending_.empty()) return;
    rt_.GetInput().QueuePointer(pending_.front());
    pending_.erase(pending_.begin());
}

// Called at each look, not each frame. True means the duel owns the screen even if nothing was
// queued this time.
bool ScriptedDuelPlayer::Act(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
                             const ui::UiTextRenderer& renderer) {
    if (TuneInDebugMenu(screen, taps, renderer)) return true;
    const ui::UiTextRenderer::Tappable* target = nullptr;
    bool tutor = false;
    for (const auto& t : taps) {
        if (!t.interactable || !t.reachable || t.kind != "tap") continue;
        if (t.label.rfind("TapToDanceTutor", 0) == 0) {
            // The overlay wins over the floor wherever it stands in the list, hence the break.
            target = &t;
            tutor = true;
            break;
        }
        if (t.label == "DanceFloor") target = &t;
    }
    // The duel bar stays up through the winner's reveal; a new duel draws a new pace.
    if (!target) {
        // The duel ends here only once the player's knob has gone too; a floor that is briefly
        // closed to taps keeps the pace and the count.
        if (screen.find("image knob_player") == std::string::npos) inDuel_ = false;
        return false;
    }
    const double now = rt_.GetClock().unscaledTime;
    if (!inDuel_) {
        inDuel_ = true;
        ++duels_;
        tapsPerSecond_ =
            std::uniform_real_distribution<float>(MIN_TAPS_PER_SECOND, MAX_TAPS_PER_SECOND)(random_);
        engine::Debug::Log(
            fmt::format("[autoplay] duel {}: tapping at {:.1f} taps a second", duels_, tapsPerSecond_));
        nextTapAt_ = now;
    }
    if (now < nextTapAt_ || !pending_.empty()) return true;
    const auto point = renderer.PointOf(target->number);
    // nextTapAt_ is not moved yet, so the tap is tried again at the next look.
    if (!point) return true;
    // At 2 taps a second the next one is due 0.5 s later; a drag adds another 1 s below, 1.5 s in
    // all.
    nextTapAt_ = now + 1.0 / tapsPerSecond_;
    if (!tutor && std::uniform_real_distribution<float>(0.f, 1.f)(random_) < DRAG_CHANCE) {
        // Across the floor and back: every pointer down scores, and so does the distance.
        const engine::Vector2 a = *point;
        // Eight events and so eight frames: down, six moves, and up at the point of the last move.
        Queue(engine::PointerPhase::Down, a);
        for (int i = 1; i <= 6; ++i) Queue(engine::PointerPhase::Drag, {a.x + 60.f * i, a.y + 40.f * i});
        Queue(engine::PointerPhase::Up, {a.x + 360.f, a.y + 240.f});
        nextTapAt_ += 2.0 / tapsPerSecond_;
    } else {
        Queue(engine::PointerPhase::Down, *point);
        Queue(engine::PointerPhase::Up, *point);
    }
    return true;
}

}  // namespace app
