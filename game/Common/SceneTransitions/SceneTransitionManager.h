#pragma once
// Runs a scene change behind the scene's fade screen: input off, cover, then the change. Only the
// change scheduled last runs, at the time the first schedule fixed. The manager dies with its
// scene, so a pending change never outlives it.
#include <string>

#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/EventSystem.h"

namespace game {

class SceneTransitionManager : public engine::Behaviour, public ISceneTransitionManager {
public:
    static constexpr const char* TYPE_NAME = "SceneTransitionManager";

    engine::Ref<UiFadeScreen> fadeScreen;
    // Switched off while a change is pending.
    engine::Ref<ui::EventSystem> sceneEvents;
    // The scene starts covered and stays so until RevealInitialScene.
    bool initiallyConcealed = false;

    // Uncovers a concealed scene once its content is ready; nothing while a change is pending.
    void RevealInitialScene();

    bool IsPendingSceneChange() const override { return static_cast<bool>(pendingSceneChangeRoutine_); }
    // An empty action raises the argument-null error before anything is scheduled.
    void ScheduleSceneChange(Action sceneChangeAction) override;
    // A name that is not in the build raises before anything is scheduled.
    void ScheduleSceneChange(const std::string& sceneName);
    void ScheduleSceneChange(const char* sceneName) { ScheduleSceneChange(std::string(sceneName)); }
    void ScheduleSceneChange(int sceneIndex);
    // Loads the active scene again.
    void ScheduleSceneRestart();
    // Forgets the change, snaps the cover to the nearer end and lets input through again.
    void CancelPendingSceneChange() override;

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;

private:
    engine::Routine WaitForSceneChange(float delay);
    void ChangePendingScene();

    Action pendingSceneChangeAction_;
    engine::RoutineHandle pendingSceneChangeRoutine_;
};

}  // namespace game
