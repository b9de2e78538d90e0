/*
 * Holds a level start action through a three-step countdown: the action is stored, the end of the
 * map animations schedules it after a delay, and a coroutine then runs it. Update watches for a
 * press in the meantime, and Reset leads from any step back to NotInitiated, the state a new
 * countdown needs.
 */
#include "game/Scenes/ChapterMap/LevelAutoStartManager.h"

#include <string>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Input.h"

namespace game {

const char* ToString(LevelAutoStartManager::State state) {
    switch (state) {
        case LevelAutoStartManager::State::NotInitiated:
            return "NotInitiated";
        case LevelAutoStartManager::State::AwaitingAnimations:
            return "AwaitingAnimations";
        case LevelAutoStartManager::State::PendingLevelStart:
            return "PendingLevelStart";
    }
    return "?";
}

void LevelAutoStartManager::InitiateLevelAutoStart(std::function<void()> levelStartAction) {
    if (state_ != State::NotInitiated)
        throw engine::InvalidOperationException(
            std::string("The state is not matched to \"NotInitiated\". Current state is ") +
            game::ToString(state_));
    levelStartAction_ = std::move(levelStartAction);
    state_ = State::AwaitingAnimations;
}

void LevelAutoStartManager::OnMapAnimationsCompleted(float autoStartDelaySeconds) {
    // A completion that arrives after a press has reset the state is ignored, so no level starts.
    if (state_ != State::AwaitingAnimations) return;
    state_ = State::PendingLevelStart;
    pendingLevelStartRoutine_ =
        CoroutineUtils::InvokeDelayedUnscaled(this, autoStartDelaySeconds, [this] { RunLevelStart(); });
}

void LevelAutoStartManager::RunLevelStart() {
    // Reset stops whatever this handle holds, which here would be the coroutine running this
    // method, so it is cleared first.
    pendingLevelStartRoutine_ = {};
    // Reset also drops the stored action, so it is moved out before that call.
    auto action = std::move(levelStartAction_);
    Reset();
    if (action) action();
}

void LevelAutoStartManager::Reset() {
    if (state_ == State::NotInitiated) return;
    CoroutineUtils::StopCoroutineSafe(this, pendingLevelStartRoutine_);
    pendingLevelStartRoutine_ = {};
    levelStartAction_ = nullptr;
    state_ = State::NotInitiated;
}

void LevelAutoStartManager::Update() {
    if (state_ != State::NotInitiated && engine::Input::GetMouseButtonDown(0)) Reset();
}

}  // namespace game
