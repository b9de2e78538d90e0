#pragma once
// Starts a level on its own once the map's animations have played, unless the player touches the
// screen first.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

class LevelAutoStartManager : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelAutoStartManager";

    enum class State { NotInitiated = 0, AwaitingAnimations = 1, PendingLevelStart = 2 };

    // Only while NotInitiated; raises otherwise.
    void InitiateLevelAutoStart(std::function<void()> levelStartAction);
    // Real-time delay.
    void OnMapAnimationsCompleted(float autoStartDelaySeconds);
    void Reset();
    State GetState() const { return state_; }

protected:
    void Update() override;

private:
    void RunLevelStart();

    State state_ = State::NotInitiated;
    std::function<void()> levelStartAction_;
    engine::RoutineHandle pendingLevelStartRoutine_;
};

const char* ToString(LevelAutoStartManager::State state);

}  // namespace game
