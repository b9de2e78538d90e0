#pragma once
// Shown when a stage fails: holds the game paused and completes after `duration` seconds of real
// time, unless it is hidden first.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "game/Scenes/Gameplay/UI/BaseGameDialog.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace game {

class LevelFailedDialog : public BaseGameDialog {
public:
    static constexpr const char* TYPE_NAME = "LevelFailedDialog";
    static constexpr float ANIM_DURATION_HIDE = 0.25f;
    static constexpr const char* ANIM_TRIG_HIDE = "Hide";

    engine::Ref<animator::Animator> animator;
    float duration = 2.f;

    engine::Event<> OnComplete;

    void Hide() override;
    bool IsHiding() const { return isHiding_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FreeHandle();

    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    engine::RoutineHandle routineCompletionAction_;
    bool isHiding_ = false;
};

}  // namespace game
