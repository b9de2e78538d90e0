/*
 * Runs the offer of a mystery box, from the closed box to the reward it held. Showing fills in the
 * offer; the open button then leads through a rewarded ad to consuming the box, playing its
 * opening animation and, on an event inside that animation, showing either the skin group or the
 * money group. Cancel and both Next buttons end in the same close event, and the popup stays until
 * its owner calls Hide. It holds the time scale at 0 while enabled, so its delays and waits run on
 * real time.
 */
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenPopup.h"

#include <algorithm>
#include <string>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Common/AudioManager.h"
#include "game/Model/ModelController.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Services/Analytics/GameAnalytics.h"
#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/tween/UiTweens.h"

namespace game {

namespace {
void PlayClick() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
}

// Folds an unassigned skeleton and one without an animation state into a single null, so callers
// need one test.
skeleton::AnimationState* StateOf(const engine::Ref<skeleton::SkeletonGraphic>& skel) {
    return skel ? skel->GetAnimationState() : nullptr;
}

void Trigger(const engine::Ref<animator::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}
}  // namespace

// --- skin reward ---

void MysteryBoxOpenPopup::SkinRewardGroup::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("lblSkinName", lblSkinName)("btnNext", btnNext)("groupCharacters",
                                                                              groupCharacters);
    f("skelZumbleroo", skelZumbleroo)("skelJay", skelJay)("animator", animator);
}

void MysteryBoxOpenPopup::SkinRewardGroup::Init(MysteryBoxOpenPopup& popup) {
    if (!btnNext) return;
    // The click handler keeps an engine reference rather than a plain pointer, so a click that
    // arrives after the popup is destroyed does nothing.
    engine::Ref<MysteryBoxOpenPopup> host = &popup;
    next_ = btnNext->onClick.Subscribe([host] {
        PlayClick();
        if (host) host->RaiseClose();
    });
}

void MysteryBoxOpenPopup::SkinRewardGroup::Show(CharacterSkinModel::SkinEntry& characterSkin,
                                                const std::string& skinName) {
    // Guards against a repeated opening event in the box animation, which would otherwise restart
    // the fade and the reward animation.
    if (isShown_) return;
    isShown_ = true;
    if (lblSkinName) lblSkinName->text = skinName;
    if (groupRoot) groupRoot->SetActive(true);
    Trigger(animator, ANIM_TRIG_RSK_ENTER);
    if (groupCharacters) {
        // Fades in from transparent. SetUpdate(true) runs the tween on unscaled time, without
        // which it would stand still at time scale 0, and SetLink ends it together with its
        // object.
        groupCharacters->alpha = 0;
        tween::DOFade(groupCharacters.Get(), 1, CHARACTERS_FADE_DURATION)
            .SetUpdate(true)
            .SetLink(groupCharacters->gameObject());
    }
    // Both characters are switched off first, so whichever one the template left active, just the
    // chosen one is seen.
    for (auto* skel : {&skelZumbleroo, &skelJay})
        if (*skel) (*skel)->gameObject()->SetActive(false);

    const CharacterSkinDef* def = characterSkin.SkinDef();
    const PlayableCharacterDef* character = def ? def->Character() : nullptr;
    if (!character)
        throw engine::InvalidOperationException("Character skin has no character: " +
                                                (def ? def->skinId : ""));
    engine::Ref<skeleton::SkeletonGraphic> chosen;
    // The sound is picked along with the character but called after a delay, hence the pointer to
    // a member function.
    void (AudioManager::*sound)() = nullptr;
    switch (character->type) {
        case PlayableCharacterDef::Type::Glimmerjay:
            chosen = skelJay;
            sound = &AudioManager::PlayGjSkinReceive;
            break;
        case PlayableCharacterDef::Type::Zumbleroo:
            chosen = skelZumbleroo;
            sound = &AudioManager::PlayZbSkinReceive;
            break;
        default:
            throw engine::ArgumentOutOfRangeException(
                "", "Unexpected character type: " + game::ToString(character->type));
    }
    shownSkin_ = &characterSkin;
    // With no skeleton assigned for this character, the group still shows its name and Next
    // button, but no skin is applied and no sound is scheduled.
    if (!chosen) return;
    chosen->gameObject()->SetActive(true);
    // Built once the chosen character shows: a manager refuses a skeleton that is active under an
    // inactive parent, which the characters are until the group shows.
    if (!characterSkinManager_) {
        // Gathers both characters, not just the chosen one, and passes over a skeleton that has no
        // SkinnableSkeleton component.
        std::vector<SkinnableSkeleton*> skeletons;
        for (auto* skel : {&skelZumbleroo, &skelJay})
            if (*skel)
                if (auto* s = (*skel)->gameObject()->GetComponent<SkinnableSkeleton>())
                    skeletons.push_back(s);
        characterSkinManager_ = std::make_unique<CharacterSkinManager>(std::move(skeletons));
    }
    characterSkinManager_->UseSkin(&characterSkin, SkinnableSkeleton::SkinPart::BOTH);
    if (auto* state = StateOf(chosen)) {
        state->ClearTrack(0);
        // A character skeleton without the skin-wear animations shows the new skin standing still.
        const auto& data = state->Data().GetSkeletonData();
        // The appear animation plays once and the idle is queued behind it as a loop. Each is
        // looked up first, so a skeleton may have either one without the other.
        if (data.FindAnimation("SkinWearAppear0")) state->SetAnimation(0, "SkinWearAppear0", false);
        if (data.FindAnimation("SkinWearIdle1")) state->AddAnimation(0, "SkinWearIdle1", true, 0);
    }
    CoroutineUtils::InvokeDelayedUnscaled(chosen.Get(), SKIN_SOUND_DELAY, [sound] {
        if (auto* audio = AudioManager::instance()) (audio->*sound)();
    });
}

// Called from the popup's OnDestroy; drops the skin manager and the pointer to the model's skin
// entry, which this group does not own.
void MysteryBoxOpenPopup::SkinRewardGroup::Destroy() {
    shownSkin_ = nullptr;
    characterSkinManager_.reset();
}

// --- money reward ---

void MysteryBoxOpenPopup::MoneyRewardGroup::Serialize(engine::Fields& f) {
    f("groupRoot", groupRoot)("btnNext", btnNext)("lblCurrencyAmount", lblCurrencyAmount);
    f("softCcyIndicator", softCcyIndicator)("flyingBillEffect", flyingBillEffect);
    f("flyingBillTarget", flyingBillTarget)("animator", animator);
}

void MysteryBoxOpenPopup::MoneyRewardGroup::Init(MysteryBoxOpenPopup& popup) {
    // Show needs this to start its routine, so it does nothing until Init has run.
    host_ = &popup;
    if (btnNext) {
        engine::Ref<MysteryBoxOpenPopup> host = &popup;
        next_ = btnNext->onClick.Subscribe([host] {
            PlayClick();
            if (host) host->RaiseClose();
        });
    }
    if (softCcyIndicator) {
        // Hidden and filled in during the popup's Start, the same call that wires the open button.
        // The indicator therefore holds the balance from before the box is opened, and ShowRoutine
        // refreshes it later.
        softCcyIndicator->Hide(true);
        softCcyIndicator->UpdateCcyAmountFromModel();
    }
}

void MysteryBoxOpenPopup::MoneyRewardGroup::Show(int amount) {
    if (isShown_ || !host_) return;
    isShown_ = true;
    if (groupRoot) groupRoot->SetActive(true);
    host_->StartRoutine(ShowRoutine(amount));
}

// Timeline of the money reward: the label and enter animation come at once, the indicator and
// flying bills after BILLS_DELAY, and the new balance COUNTER_UPDATE_DELAY after that, so the
// counter changes once the bills are on their way. An amount of 50 reads "+50".
engine::Routine MysteryBoxOpenPopup::MoneyRewardGroup::ShowRoutine(int amount) {
    if (lblCurrencyAmount) lblCurrencyAmount->text = "+" + std::to_string(amount);
    Trigger(animator, ANIM_TRIG_RMN_ENTER);
    co_await engine::WaitRealtime{BILLS_DELAY};
    if (softCcyIndicator) softCcyIndicator->Show(false);
    // The bills start from the effect's own position, so the target is the one extra transform
    // needed; without it the counter still updates.
    if (flyingBillEffect && flyingBillTarget)
        flyingBillEffect->AnimateBillFlow(flyingBillEffect->transform()->position(),
                                          flyingBillTarget->position(), BILL_WAVES, BILLS_PER_WAVE,
                                          BILL_SPREAD);
    co_await engine::WaitRealtime{COUNTER_UPDATE_DELAY};
    if (softCcyIndicator) softCcyIndicator->UpdateCcyAmountFromModel();
}

// --- popup ---

void MysteryBoxOpenPopup::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("skelMysteryBox", skelMysteryBox)("lblSkinRewardPercent", lblSkinRewardPercent)("imgSkinIcon",
                                                                                      imgSkinIcon);
    f("btnOpen", btnOpen)("btnCancel", btnCancel)("animator", animator);
    f("rewardGroupSkin", rewardGroupSkin)("rewardGroupMoney", rewardGroupMoney);
}

// Looks the box up by id on each call instead of keeping a reference into the model, and throws if
// the id is not found.
MysteryBoxModel::BoxEntry& MysteryBoxOpenPopup::Box() const {
    return ModelController::Instance().MysteryBoxModel().FindBoxOrThrow(mysteryBoxId_);
}

void MysteryBoxOpenPopup::Show(const std::string& mysteryBoxId) {
    if (isShown_) return;
    auto& model = ModelController::Instance();
    // The lookup comes before isShown_ is set, so an unknown id throws with the popup still
    // unshown, and the manager that made the copy destroys it.
    MysteryBoxModel::BoxEntry& box = model.MysteryBoxModel().FindBoxOrThrow(mysteryBoxId);
    isShown_ = true;
    mysteryBoxId_ = box.id;
    // The displayed chance is held between 1 and 100: 0 reads "1%", 35 reads "35%" and 250 reads
    // "100%".
    if (lblSkinRewardPercent)
        lblSkinRewardPercent->text = std::to_string(std::clamp(box.displaySkinRewardPercent, 1, 100)) + "%";
    // The icon comes from the next skin reward in the model, not from this box's own reward. If
    // any link is absent (reward, skin, definition or icon), the template's sprite stays.
    if (const auto* next = model.MysteryBoxModel().TryGetNextSkinReward(); next && imgSkinIcon)
        if (const auto* skin = model.CharacterSkinModel().TryFindSkin(next->rewardCharSkin.skinId))
            if (skin->SkinDef() && skin->SkinDef()->SkinIcon())
                imgSkinIcon->sprite = skin->SkinDef()->SkinIcon();
    if (auto* state = StateOf(skelMysteryBox)) {
        state->ClearTracks();
        state->SetAnimation(0, "Appear0", false);
        state->AddAnimation(0, "Idle0", true, 0);
    }
}

// Acts only after a successful Show, and destroys the whole game object, so a popup cannot be
// shown again once hidden.
void MysteryBoxOpenPopup::Hide() {
    if (!isShown_) return;
    isShown_ = false;
    engine::Destroy(gameObject());
}

void MysteryBoxOpenPopup::OnEnable() {
    // The handle is obtained on enable and freed on disable, so the pause lasts exactly as long as
    // the popup is enabled.
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0);
}

void MysteryBoxOpenPopup::OnDisable() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void MysteryBoxOpenPopup::Start() {
    engine::Ref<MysteryBoxOpenPopup> self = this;
    if (btnOpen)
        open_ = btnOpen->onClick.Subscribe([self] {
            if (self) self->HandleOpenClick();
        });
    if (btnCancel)
        cancel_ = btnCancel->onClick.Subscribe([self] {
            if (self) self->HandleCancelClick();
        });
    // The groups are wired here rather than in Show, so their Next buttons and the money group's
    // host are ready before an open click can lead to a reward.
    rewardGroupSkin.Init(*this);
    rewardGroupMoney.Init(*this);
}

void MysteryBoxOpenPopup::OnDestroy() {
    rewardGroupSkin.Destroy();
}

// Only announces the wish to close; the popup stays up until a listener has it hidden.
void MysteryBoxOpenPopup::RaiseClose() {
    if (onCloseAction.Count() > 0) onCloseAction.Invoke();
}

void MysteryBoxOpenPopup::HandleOpenClick() {
    PlayClick();
    // Further clicks still make the click sound, but cannot start a second ad or open the box
    // twice.
    if (isMysteryBoxOpen_ || isAdPending_) return;
    auto& ads = GameAds::Instance();
    // Returns before the pending flag is set, so the player can try again once an ad is ready.
    if (!ads.IsRewardedAdReady()) {
        if (displayNoConnection.Count() > 0) displayNoConnection.Invoke();
        return;
    }
    // Set before the ad call, because an answer arriving inside that call clears the flag; setting
    // it afterwards would leave the button blocked.
    isAdPending_ = true;
    engine::Ref<MysteryBoxOpenPopup> self = this;
    // A popup gone before the answer hears nothing of it.
    ads.ShowRewardedAd(GameAds::RWD_MYSTERY_BOX_OPEN, self, [self](bool rewarded) {
        if (!self) return;
        self->isAdPending_ = false;
        // An ad that earned no reward leaves the offer as it was: the box stays closed, nothing is
        // tracked and the button works again.
        if (!rewarded) return;
        GameAnalytics::TrackMysteryBoxOpenConversion(self->mysteryBoxId_, true);
        self->OpenMysteryBox();
    });
}

void MysteryBoxOpenPopup::HandleCancelClick() {
    PlayClick();
    GameAnalytics::TrackMysteryBoxOpenConversion(mysteryBoxId_, false);
    RaiseClose();
}

void MysteryBoxOpenPopup::OpenMysteryBox() {
    if (isMysteryBoxOpen_) return;
    // The flag goes up before the box is consumed, so a repeated call cannot consume it twice.
    // Consuming does not wait for the animation: a popup closed during the delay has already used
    // up the box.
    isMysteryBoxOpen_ = true;
    ModelController::Instance().MysteryBoxModel().ConsumeBoxReward(Box());
    engine::Ref<MysteryBoxOpenPopup> self = this;
    CoroutineUtils::InvokeDelayedUnscaled(this, OPEN_DELAY, [self] {
        if (self) self->PlayBoxOpening();
    });
}

void MysteryBoxOpenPopup::PlayBoxOpening() {
    Trigger(animator, ANIM_TRIG_OFR_EXIT);
    if (auto* state = StateOf(skelMysteryBox)) {
        // With no default mix the opening animation cuts straight in instead of blending from the
        // idle.
        state->Data().SetDefaultMix(0);
        state->SetAnimation(0, "Open0", false);
        engine::Ref<MysteryBoxOpenPopup> self = this;
        // The reward appears at the moment BOX_OPEN_EVENT is reached within the animation, not at
        // its end; other events on the skeleton are ignored.
        boxEvent_ = state->Event.Subscribe([self](skeleton::TrackEntry&, const skeleton::Event& e) {
            if (self && e.Data().Name() == BOX_OPEN_EVENT) self->DisplayBoxReward();
        });
        // The box is hidden when the opening animation completes, by which time the reward group
        // may already be on screen.
        boxComplete_ = state->Complete.Subscribe([self](skeleton::TrackEntry&) {
            if (self && self->skelMysteryBox) self->skelMysteryBox->gameObject()->SetActive(false);
        });
    } else {
        // A popup without a box to animate shows the reward at once.
        DisplayBoxReward();
    }
    // Timed from the start of the opening, whether or not there is a box skeleton to animate.
    CoroutineUtils::InvokeDelayedUnscaled(this, OPEN_SOUND_DELAY, [] {
        if (auto* audio = AudioManager::instance()) audio->PlayMysteryBoxOpen();
    });
}

void MysteryBoxOpenPopup::DisplayBoxReward() {
    // Read after the box has been consumed, so consuming must leave the entry in the model with
    // its reward type and contents intact.
    MysteryBoxModel::BoxEntry& box = Box();
    switch (box.rewardType) {
        case MysteryBoxModel::BoxEntry::RewardType::CharacterSkin:
            rewardGroupSkin.Show(
                ModelController::Instance().CharacterSkinModel().FindSkinOrThrow(box.rewardCharSkin.skinId),
                box.displaySkinRewardName);
            return;
        case MysteryBoxModel::BoxEntry::RewardType::SoftCurrency:
            rewardGroupMoney.Show(box.rewardSoftCcy.amount);
            return;
    }
    throw engine::ArgumentOutOfRangeException(
        "", "Unexpected mystery box reward type: " + game::ToString(box.rewardType));
}

}  // namespace game
