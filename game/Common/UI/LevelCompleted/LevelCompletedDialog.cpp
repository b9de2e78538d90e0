/*
 * Plays the end-of-level dialog as one coroutine that reveals groups in turn: money reward,
 * mystery box progress, fail recap, Next button. Awake hands each group the animator and switches
 * it off; Init stores what the coroutine needs and starts it. Groups only display and trigger
 * animations, while RunSequence decides which appear and updates the models. Clicks travel back
 * through the Raise methods to the dialog's events. The dialog holds the time scale at 0 while
 * enabled, so its waits and delays run on real time.
 */
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"

#include <algorithm>
#include <string>

#include "game/Common/AudioManager.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Notifications/NotificationsManager.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

namespace {
// These helpers skip unset references, so a dialog laid out without some group or animator still
// runs through its sequence.
void Trigger(const engine::Ref<animator::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
void PlayClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
}
}  // namespace

// --- soft-currency reward ---

void LevelCompletedDialog::GroupMoneyReward::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("lblCcyAmount", lblCcyAmount)("softCcyIndicator", softCcyIndicator);
    f("flyingBillEffect", flyingBillEffect)("flyingBillSrc", flyingBillSrc)("flyingBillDst", flyingBillDst);
}

void LevelCompletedDialog::GroupMoneyReward::Init(LevelCompletedDialog& host, animator::Animator* animator) {
    host_ = &host;
    animator_ = animator;
    SetActive(groupRoot, false);
    if (softCcyIndicator) {
        softCcyIndicator->Hide(true);
        // This runs from Awake, before RunSequence credits the reward, so the counter holds the
        // old balance and can later be seen to rise.
        softCcyIndicator->UpdateCcyAmountFromModel();
    }
}

void LevelCompletedDialog::GroupMoneyReward::Show(int ccyAmount) {
    if (isShown_) return;
    isShown_ = true;
    wasShown_ = true;
    SetActive(groupRoot, true);
    Trigger(animator_, ANIM_TRIG_MRW_SHOW);
    if (lblCcyAmount) lblCcyAmount->text = "+" + std::to_string(ccyAmount);
    if (!host_) return;
    engine::Ref<LevelCompletedDialog> host = host_;
    // The delay must be unscaled, because scaled time stands still while the dialog is enabled.
    // The callback checks the dialog again, as it may have been destroyed in the meantime.
    CoroutineUtils::InvokeDelayedUnscaled(host_.Get(), BILLS_DELAY, [host] {
        if (host) host->groupMoneyReward.StartBillFlow();
    });
}

void LevelCompletedDialog::GroupMoneyReward::StartBillFlow() {
    if (softCcyIndicator) {
        softCcyIndicator->Show(false);
        // The model already includes the reward at this point; the counter catches up only after
        // COUNTER_UPDATE_DELAY, so that the change goes with the flying bills.
        softCcyIndicator->ScheduleCcyUpdateFromModel(COUNTER_UPDATE_DELAY);
    }
    if (flyingBillEffect && flyingBillSrc && flyingBillDst)
        flyingBillEffect->AnimateBillFlow(flyingBillSrc->position(), flyingBillDst->position(), BILL_WAVES,
                                          BILLS_PER_WAVE, BILL_SPREAD);
}

void LevelCompletedDialog::GroupMoneyReward::Hide() {
    // A second call, or one without a Show before it, does nothing, so the hide trigger is not
    // left pending on the animator.
    if (!isShown_ || !wasShown_) return;
    isShown_ = false;
    Trigger(animator_, ANIM_TRIG_MRW_HIDE);
    if (!host_) return;
    // The counter stays a while longer than the rest of the group. Only the indicator is captured,
    // since nothing else of the dialog is needed then.
    engine::Ref<SoftCurrencyIndicator> indicator = softCcyIndicator;
    CoroutineUtils::InvokeDelayedUnscaled(host_.Get(), INDICATOR_HIDE_DELAY, [indicator] {
        if (indicator) indicator->Hide(false);
    });
}

// --- mystery-box progress ---

void LevelCompletedDialog::GroupMysteryBox::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("mysteryBox", mysteryBox);
}

void LevelCompletedDialog::GroupMysteryBox::Init(LevelCompletedDialog& host, animator::Animator* animator) {
    host_ = &host;
    animator_ = animator;
    SetActive(groupRoot, false);
    if (mysteryBox) mysteryBox->Hide();
}

std::pair<float, float> LevelCompletedDialog::GroupMysteryBox::EvalMysteryBoxDisplayProgress(
    const MysteryBoxModel::BoxEntry& box, int currentLevelIndex) {
    // The levels from showFromLevelIndex to receiveAtLevelIndex, both included, each fill an equal
    // share. Shown from 3 and received at 6, the span is 3 and the step 0.25: level 4 goes from
    // 0.25 to 0.5 and level 6 from 0.75 to 1. A span of zero or less fills the whole bar at once.
    const int span = box.receiveAtLevelIndex - box.showFromLevelIndex;
    if (span <= 0) return {0.f, 1.f};
    const float step = 1.f / static_cast<float>(span + 1);
    // A level past the receiving one repeats the last step, ending at 1, and one before the first
    // repeats the first, so the result stays within 0 to 1.
    const int k = std::clamp(currentLevelIndex - box.showFromLevelIndex, 0, span);
    return {static_cast<float>(k) * step, static_cast<float>(k + 1) * step};
}

void LevelCompletedDialog::GroupMysteryBox::Show(float fromProgress, float toProgress) {
    if (isShown_) return;
    isShown_ = true;
    SetActive(groupRoot, true);
    Trigger(animator_, ANIM_TRIG_MBP_SHOW);
    if (!mysteryBox) return;
    // The bar first stands at the progress reached before this level and fills after
    // PROGRESS_DELAY, so the gain is seen as movement.
    mysteryBox->Show(fromProgress);
    if (!host_) return;
    engine::Ref<MysteryBoxProgressWidget> widget = mysteryBox;
    CoroutineUtils::InvokeDelayedUnscaled(host_.Get(), PROGRESS_DELAY, [widget, toProgress] {
        if (widget) widget->SetProgress(toProgress, true);
    });
}

void LevelCompletedDialog::GroupMysteryBox::MoveBoxToSide() {
    Trigger(animator_, ANIM_TRIG_MBP_MOVE_TO_SIDE);
}

void LevelCompletedDialog::GroupMysteryBox::HideBoxInstantly() {
    Trigger(animator_, ANIM_TRIG_MBP_HIDE_INSTANTLY);
}

void LevelCompletedDialog::GroupMysteryBox::AnimateMysteryBoxProgress(float newProgress) {
    if (mysteryBox) mysteryBox->SetProgress(newProgress, true);
}

// --- fail recap and Next ---

void LevelCompletedDialog::GroupFailRecapTeaser::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnFailRecap", btnFailRecap);
}

void LevelCompletedDialog::GroupFailRecapTeaser::Init(LevelCompletedDialog& host,
                                                      animator::Animator* animator) {
    animator_ = animator;
    SetActive(groupRoot, false);
    if (!btnFailRecap) return;
    engine::Ref<LevelCompletedDialog> self = &host;
    click_ = btnFailRecap->onClick.Subscribe([self] {
        PlayClick();
        // The teaser passes false, so the recap is requested without an ad watch; the permanent
        // button below passes true.
        if (self) self->RaiseShowRandomFailRecap(false);
    });
}

void LevelCompletedDialog::GroupFailRecapTeaser::Show() {
    if (isShown_) return;
    isShown_ = true;
    SetActive(groupRoot, true);
    Trigger(animator_, ANIM_TRIG_FRT_SHOW);
}

void LevelCompletedDialog::GroupFailRecapPermanent::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnFailRecap", btnFailRecap);
}

void LevelCompletedDialog::GroupFailRecapPermanent::Init(LevelCompletedDialog& host,
                                                         animator::Animator* animator) {
    animator_ = animator;
    SetActive(groupRoot, false);
    if (!btnFailRecap) return;
    engine::Ref<LevelCompletedDialog> self = &host;
    // The button plays its own click.
    click_ = btnFailRecap->OnClick.Subscribe([self] {
        if (self) self->RaiseShowRandomFailRecap(true);
    });
}

void LevelCompletedDialog::GroupFailRecapPermanent::Show(int unwatchedFailAmount) {
    if (isShown_) return;
    isShown_ = true;
    SetActive(groupRoot, true);
    // The count is set before the show animation is triggered, so the button does not appear with
    // an outdated number.
    if (btnFailRecap) btnFailRecap->UpdateUnwatchedCounter(unwatchedFailAmount);
    Trigger(animator_, ANIM_TRIG_FRP_SHOW);
}

void LevelCompletedDialog::GroupNextButton::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnNext", btnNext);
}

void LevelCompletedDialog::GroupNextButton::Init(LevelCompletedDialog& host, animator::Animator* animator) {
    animator_ = animator;
    SetActive(groupRoot, false);
    if (!btnNext) return;
    engine::Ref<LevelCompletedDialog> self = &host;
    click_ = btnNext->onClick.Subscribe([self] {
        PlayClick();
        // Completion goes through the dialog's own event; the button neither closes the dialog nor
        // changes the scene itself.
        if (self) self->RaiseComplete();
    });
}

void LevelCompletedDialog::GroupNextButton::Show() {
    if (isShown_) return;
    isShown_ = true;
    SetActive(groupRoot, true);
    Trigger(animator_, ANIM_TRIG_NXB_SHOW);
}

// --- dialog ---

void LevelCompletedDialog::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("animator", animator)("characterSkelContainer", characterSkelContainer)("isLongIntroAnim",
                                                                              isLongIntroAnim);
    f("groupMoneyReward", groupMoneyReward)("groupMysteryBox", groupMysteryBox);
    f("groupFailRecapTeaser", groupFailRecapTeaser)("groupFailRecapPermanent", groupFailRecapPermanent);
    f("groupNextButton", groupNextButton);
}

void LevelCompletedDialog::Init(MysteryBoxOpenManager* mysteryBoxPopupManager,
                                NoConnectionPopup::Manager* noConnectionPopupManager, int levelIndex) {
    // The members are set before the routine starts, because RunSequence reads the level and both
    // managers from them.
    mysteryBoxPopupManager_ = mysteryBoxPopupManager;
    noConnectionPopupManager_ = noConnectionPopupManager;
    levelIndex_ = levelIndex;
    Trigger(animator, ANIM_TRIG_MAIN_SHOW);
    StartRoutine(RunSequence());
}

void LevelCompletedDialog::UseCharacterSkin(CharacterSkinModel::SkinEntry* skin) {
    // Remembered as well as applied: before Start there is no skin manager yet, and Start then
    // picks the skin up from here.
    characterSkinOverride_ = skin;
    if (skinManager_) skinManager_->UseSkin(skin, SkinnableSkeleton::SkinPart::BOTTOM);
}

void LevelCompletedDialog::Hide() {
    engine::Destroy(gameObject());
}

void LevelCompletedDialog::OnEnable() {
    // The zero is requested through a handle of this dialog's own, which OnDisable frees, so no
    // earlier time scale has to be remembered and restored here.
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0);
}

void LevelCompletedDialog::OnDisable() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

// On creation, so that the frame the dialog first shows in has every group switched off.
void LevelCompletedDialog::Awake() {
    animator::Animator* a = animator.Get();
    groupMoneyReward.Init(*this, a);
    groupMysteryBox.Init(*this, a);
    groupFailRecapTeaser.Init(*this, a);
    groupFailRecapPermanent.Init(*this, a);
    groupNextButton.Init(*this, a);
}

void LevelCompletedDialog::Start() {
    if (characterSkelContainer) {
        skinManager_ = std::make_unique<CharacterSkinManager>(*characterSkelContainer);
        // A skin given before Start takes precedence over the skins the user has chosen.
        if (characterSkinOverride_)
            skinManager_->UseSkin(characterSkinOverride_, SkinnableSkeleton::SkinPart::BOTH);
        else
            skinManager_->UseUserSkins();
    }
    hasStarted_ = true;
}

void LevelCompletedDialog::RaiseComplete() {
    if (OnComplete.Count() > 0) OnComplete.Invoke();
}

void LevelCompletedDialog::RaiseShowRandomFailRecap(bool requireAdWatch) {
    if (OnShowRandomFailRecap.Count() > 0) OnShowRandomFailRecap.Invoke(requireAdWatch);
}

// Runs each step only if the models call for it and has two early ends: a mystery box that is due,
// and the fail recap teaser. On both the Next button and the closing interstitial are left out and
// isSequenceFinished_ stays false; the box popup's callback or the teaser's button carries on from
// there.
engine::Routine LevelCompletedDialog::RunSequence() {
    auto& model = ModelController::Instance();
    GameData& gameData = model.GameData();
    MysteryBoxModel& boxes = model.MysteryBoxModel();
    FailRecapModel& failRecap = model.FailRecapModel();
    bool allowTrailingInterPlacement = true;
    co_await engine::WaitRealtime{InitialAnimDuration()};

    const int amount = gameData.EvalSoftCcyRewardAtLevel(levelIndex_);
    if (amount > 0) {
        // Credited before the animation, so the reward does not depend on the group being shown to
        // its end.
        gameData.AddSoftCcy(amount);
        groupMoneyReward.Show(amount);
        co_await engine::WaitRealtime{MONEY_REWARD_DURATION};
        groupMoneyReward.Hide();
        co_await engine::WaitRealtime{GROUP_HIDE_DURATION};
    }

    if (MysteryBoxModel::BoxEntry* box = boxes.EvalBoxToShowAtLevel(levelIndex_)) {
        // The comparison includes later levels, so a box not yet received at its exact level still
        // opens at the next one that shows it.
        const bool shouldOpenMysteryBox = levelIndex_ >= box->receiveAtLevelIndex;
        const auto [from, to] = GroupMysteryBox::EvalMysteryBoxDisplayProgress(*box, levelIndex_);
        groupMysteryBox.Show(from, to);
        co_await engine::WaitRealtime{MYSTERY_BOX_SHOW_DURATION};
        if (shouldOpenMysteryBox) {
            // The box in the dialog is removed before the popup opens, so that the two are not
            // seen together.
            groupMysteryBox.HideBoxInstantly();
            if (mysteryBoxPopupManager_) {
                engine::Ref<LevelCompletedDialog> self = this;
                NoConnectionPopup::Manager* noConnection = noConnectionPopupManager_;
                // The first callback completes the dialog; the second only brings up the
                // no-connection popup and leaves the dialog as it is. Both check that the dialog
                // still exists, since the popup may call them much later.
                mysteryBoxPopupManager_->Show(
                    box->id,
                    [self] {
                        if (self) self->RaiseComplete();
                    },
                    [self, noConnection] {
                        if (self && noConnection) noConnection->Show(nullptr);
                    });
            }
            // Received now, opened or not: a box closed unopened is lost.
            boxes.SetBoxReceived(*box);
            co_return;
        }
        groupMysteryBox.MoveBoxToSide();
        co_await engine::WaitRealtime{GROUP_HIDE_DURATION};
    }

    if (const int unwatched = failRecap.GetUnwatchedFailAmount(); unwatched > 0) {
        if (failRecap.ShouldTeaseFailRecapAtLevel(levelIndex_)) {
            // The teaser is recorded in the model before it shows. It also takes precedence over
            // the permanent button, which appears only at levels where no teaser is due.
            failRecap.SetFailRecapWasTeased();
            groupFailRecapTeaser.Show();
            co_return;
        }
        if (failRecap.CanShowFailRecapHud()) {
            groupFailRecapPermanent.Show(unwatched);
            // Lets the recap button come in before Next appears beside it.
            co_await engine::WaitRealtime{GROUP_HIDE_DURATION};
        }
    }

    groupNextButton.Show();
    if (gameData.ShouldRequestLocalNotifPermAtLevel(levelIndex_)) {
        // The system's permission prompt and a full-screen ad would compete for the screen, so the
        // level that asks for the permission shows no interstitial.
        allowTrailingInterPlacement = false;
        gameData.SetRequestLocalNotifPermRequested();
        NotificationsManager::Instance().TryRequestAuthorization();
    }
    if (allowTrailingInterPlacement) GameAds::Instance().ShowInterstitial(GameAds::INT_LEVEL_FINISH);
    // Reached only on the full path, once the Next button is available.
    isSequenceFinished_ = true;
}

}  // namespace game
