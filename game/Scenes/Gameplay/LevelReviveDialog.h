#pragma once
// Offers to go on from the failed stage: a free revive or one paid by a rewarded ad, and a cancel,
// under a countdown in real time whose end counts as cancel. Holds the game paused while enabled.
// Each dialog raises at most one outcome; once hidden it raises none.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Scenes/Gameplay/UI/BaseGameDialog.h"
#include "platform/animator/Animator.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class PlayableCharacterDef;

class LevelReviveDialog : public BaseGameDialog {
public:
    static constexpr const char* TYPE_NAME = "LevelReviveDialog";
    static constexpr const char* RWD_AD_ID = "ad_rwd_stage_revive";
    static constexpr const char* ANIM_TRIG_EXIT = "Exit";
    static constexpr float HIDE_DESTROY_DELAY = 0.75f;
    static constexpr float BOUNCE_SCALE = 1.1f;
    static constexpr float BOUNCE_DURATION = 0.2f;

    engine::Ref<animator::Animator> animator;
    engine::Ref<ui::Button> btnReviveFree;
    engine::Ref<ui::Text> lblReviveFree;
    engine::Ref<ui::Button> btnReviveAd;
    engine::Ref<ui::Text> lblReviveAd;
    engine::Ref<ui::Button> btnCancel;
    engine::Ref<engine::Transform> countdownRoot;
    engine::Ref<ui::Text> lblCount;
    engine::Ref<ui::Image> imgCircleProgress;
    float countDownMax = 5.f;

    engine::Event<> OnRevive;
    engine::Event<> OnCancel;

    // Free for the levels below the configured free-revive level.
    static bool ShouldReviveForFree(int levelIndex);
    static bool CanRevive(int levelIndex);

    void Show(NoConnectionPopup::Manager* noConnectionPopup, const PlayableCharacterDef* characterDef,
              bool isFreeRevive);

    void OnFreeReviveClick();
    void OnAdReviveClick();
    void OnCancelClick();
    void FinishWithRevive() { OnFreeReviveClick(); }
    void FinishWithGameOver() { OnCancelClick(); }
    void Hide() override;

    bool IsHiding() const { return isHiding_; }
    bool IsCountingDown() const { return static_cast<bool>(countdownRoutine_); }
    bool IsWaitingForAd() const { return isWaitingForAd_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine CountdownRoutine();
    void StopCountdown();
    void ShowNumber(int number);
    void Bounce();
    void RaiseRevive();
    void RaiseCancel();
    void FreeHandle();

    NoConnectionPopup::Manager* noConnectionPopup_ = nullptr;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    int lastCountdownBounceAt_ = -1;
    bool isHiding_ = false;
    bool isWaitingForAd_ = false;
    bool isFinished_ = false;
    engine::RoutineHandle countdownRoutine_;
    engine::Subscription freeClick_, adClick_, cancelClick_;
};

}  // namespace game
