/*
 * The ScheduleSceneChange overloads all end in the one that takes an action, which stores it and
 * starts a single waiting routine. That routine's handle doubles as the pending flag:
 * WaitForSceneChange clears it, then ChangePendingScene takes the stored action and runs it. The
 * wait follows its own timer and not the fade's completion, so a killed fade does not hold the
 * change back.
 */
#include "game/Common/SceneTransitions/SceneTransitionManager.h"

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"

namespace game {

void SceneTransitionManager::Awake() {
    // Covered from the scene's first frame on.
    if (initiallyConcealed && fadeScreen) fadeScreen->SetFaded(true);
}

void SceneTransitionManager::RevealInitialScene() {
    // While a change is pending the cover is closing; a reveal would kill that fade and show the
    // scene again.
    if (!initiallyConcealed || IsPendingSceneChange() || !fadeScreen) return;
    fadeScreen->AnimateFadeIn(fadeScreen->DefaultDuration(), nullptr);
}

void SceneTransitionManager::ScheduleSceneChange(Action sceneChangeAction) {
    if (!sceneChangeAction) throw engine::ArgumentNullException("sceneChangeAction");
    pendingSceneChangeAction_ = std::move(sceneChangeAction);
    // The routine already running picks up the action stored last.
    if (IsPendingSceneChange()) return;

    if (sceneEvents) sceneEvents->SetEnabled(false);
    // Without a cover the change still waits 0.35 s.
    const float duration = fadeScreen ? fadeScreen->DefaultDuration() : UiFadeScreen::DEFAULT_DURATION;
    if (fadeScreen) fadeScreen->AnimateFadeOut(duration, nullptr);
    pendingSceneChangeRoutine_ = StartRoutine(WaitForSceneChange(duration));
}

void SceneTransitionManager::ScheduleSceneChange(const std::string& sceneName) {
    ScheduleSceneChange(Helpher::CreateSceneChangeAction(sceneName));
}

void SceneTransitionManager::ScheduleSceneChange(int sceneIndex) {
    ScheduleSceneChange(Helpher::CreateSceneChangeAction(sceneIndex));
}

void SceneTransitionManager::ScheduleSceneRestart() {
    ScheduleSceneChange(engine::SceneManager::GetActiveScene().buildIndex());
}

void SceneTransitionManager::CancelPendingSceneChange() {
    pendingSceneChangeAction_ = nullptr;
    CoroutineUtils::StopCoroutineSafe(this, pendingSceneChangeRoutine_);
    pendingSceneChangeRoutine_ = {};
    if (fadeScreen) fadeScreen->CancelAnimation();
    if (sceneEvents) sceneEvents->SetEnabled(true);
}

engine::Routine SceneTransitionManager::WaitForSceneChange(float delay) {
    // Real time: a paused game still leaves its scene.
    co_await engine::WaitRealtime{delay};
    // Cleared before the action runs, so an action that schedules another change starts a new
    // routine instead of merely replacing the stored action.
    pendingSceneChangeRoutine_ = {};
    ChangePendingScene();
}

void SceneTransitionManager::ChangePendingScene() {
    // Held in a local while it runs, so it may schedule or cancel without overwriting itself.
    Action action = std::move(pendingSceneChangeAction_);
    pendingSceneChangeAction_ = nullptr;
    if (action) action();
}

void SceneTransitionManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("fadeScreen", fadeScreen)("sceneEvents", sceneEvents)("initiallyConcealed", initiallyConcealed);
}

}  // namespace game
