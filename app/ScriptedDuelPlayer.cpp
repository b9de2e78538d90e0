#include "app/ScriptedDuelPlayer.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"

namespace app {

ScriptedDuelPlayer::ScriptedDuelPlayer(engine::Runtime& rt, uint32_t seed) : rt_(rt), random_(seed ^ 0x9e3779b9u) {}

void ScriptedDuelPlayer::Queue(engine::PointerPhase phase, engine::Vector2 p) {
    pending_.push_back({POINTER_ID, phase, p});
}

void ScriptedDuelPlayer::Tick() {
    if (pending_.empty()) return;
    rt_.GetInput().QueuePointer(pending_.front());
    pending_.erase(pending_.begin());
}

bool ScriptedDuelPlayer::Act(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
                             const ui::UiTextRenderer& renderer) {
    const ui::UiTextRenderer::Tappable* target = nullptr;
    bool tutor = false;
    for (const auto& t : taps) {
        if (!t.interactable || !t.reachable || t.kind != "tap") continue;
        if (t.label.rfind("TapToDanceTutor", 0) == 0) {
            target = &t;
            tutor = true;
            break;
        }
        if (t.label == "DanceFloor") target = &t;
    }
    // The duel bar stays up through the winner's reveal; a new duel draws a new pace.
    if (!target) {
        if (screen.find("image knob_player") == std::string::npos) inDuel_ = false;
        return false;
    }
    const double now = rt_.GetClock().unscaledTime;
    if (!inDuel_) {
        inDuel_ = true;
        ++duels_;
        tapsPerSecond_ = std::uniform_real_distribution<float>(MIN_TAPS_PER_SECOND, MAX_TAPS_PER_SECOND)(random_);
        engine::Debug::Log(fmt::format("[autoplay] duel {}: tapping at {:.1f} taps a second", duels_, tapsPerSecond_));
        nextTapAt_ = now;
    }
    if (now < nextTapAt_ || !pending_.empty()) return true;
    const auto point = renderer.PointOf(target->number);
    if (!point) return true;
    nextTapAt_ = now + 1.0 / tapsPerSecond_;
    if (!tutor && std::uniform_real_distribution<float>(0.f, 1.f)(random_) < DRAG_CHANCE) {
        // Across the floor and back: every pointer down scores, and so does the distance.
        const engine::Vector2 a = *point;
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
