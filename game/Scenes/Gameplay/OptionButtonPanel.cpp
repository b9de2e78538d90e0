/*
 * Builds the buttons for a stage's win and fail phases and carries a tap through to one reported
 * choice. Init creates and orders them, then starts the tutorial routine. A regular tap goes
 * straight to ProcessButtonClick, while a premium tap gets there after its ad was earned;
 * wasButtonClickHandled_, selectedButton_ and isHiding_ are the shared gates along the way.
 * ShowAnswerMarkers has an effect once a choice exists, and ScheduleHide or Hide ends the panel by
 * destroying its game object.
 */
#include "game/Scenes/Gameplay/OptionButtonPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/Services/Ads/GameAds.h"
#include "game/Timeline/LevelStageInfo.h"
#include "game/Timeline/StagePhaseInfo.h"
#include "game/Utils/CoroutineUtils.h"
#include "game/Utils/RandomUtils.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/tween/Tweens.h"

namespace game {

using ChoiceType = IOptionButtonWidget::ChoiceType;
using SuccessOptionType = StagePhaseInfo::SuccessOptionType;

namespace {

// What the panel reads of the stage model.
const StagePhaseInfo* FirstWin(const LevelStageInfo& stage, SuccessOptionType type) {
    return stage.TryFindWinPhase(type);
}
const StagePhaseInfo* FailOf(const LevelStageInfo& stage) {
    return stage.failPhase.get();
}
ui::Sprite* SpriteOf(const StagePhaseInfo* phase) {
    return phase ? phase->optionSprite.Get() : nullptr;
}
// -1 stands for "no fixed place": Init leaves such a button where the shuffle put it. A null phase
// reads the same way.
int OrderOf(const StagePhaseInfo* phase) {
    return phase ? phase->optionButtonOrderIndex : -1;
}

}  // namespace

// ---- tutorial hand ----

void OptionButtonPanel::TutorialHandManager::Serialize(engine::Fields& f) {
    f("hostContainer", hostContainer)("tutorialHandPrefab", tutorialHandPrefab);
}

// Keeps at most one hand: a call while one is showing does nothing, and neither does a call
// without a prefab.
void OptionButtonPanel::TutorialHandManager::Show(engine::Vector3 position) {
    if (tutorialHandInstance_ || !tutorialHandPrefab) return;
    TutorialHandOptionButton* hand = engine::Instantiate(tutorialHandPrefab.Get(), hostContainer.Get());
    hand->transform()->SetPosition(position);
    hand->Show();
    tutorialHandInstance_ = hand;
}

void OptionButtonPanel::TutorialHandManager::Hide() {
    TutorialHandOptionButton* hand = tutorialHandInstance_.Get();
    // Forgotten before the hide animation starts, so a second Hide finds nothing and Show can make
    // a new hand while the old one is leaving.
    tutorialHandInstance_.Reset();
    if (!hand) return;
    engine::Ref<engine::GameObject> go = hand->gameObject();
    // The hand's object is destroyed when its hide callback runs. The reference is tested there
    // because the object may already be gone by then.
    hand->Hide([go] {
        if (go) engine::Destroy(go.Get());
    });
}

// ---- panel ----

void OptionButtonPanel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("buttonGroup", buttonGroup)("regularButtonPrefab", regularButtonPrefab)("premiumButtonPrefab",
                                                                              premiumButtonPrefab);
    f("tutorialHand", tutorialHand);
}

std::vector<IOptionButtonWidget*> OptionButtonPanel::Buttons() const {
    std::vector<IOptionButtonWidget*> out;
    for (const ButtonRef& b : buttons_) out.push_back(b.Get());
    return out;
}

IOptionButtonWidget* OptionButtonPanel::SelectedButton() const {
    return selectedButton_.Get();
}

// Pairs the widget's interface pointer with an engine reference to the same object. The raw
// pointer can't tell that the widget was destroyed, so ButtonRef::Get checks the reference before
// handing the pointer out.
template <typename Widget>
OptionButtonPanel::ButtonRef OptionButtonPanel::CreateButton(Widget* prefab, ui::Sprite* icon,
                                                             const StagePhaseInfo* phase, ChoiceType type) {
    Widget* widget = engine::Instantiate(prefab, transform());
    widget->Init(icon, phase, type);
    return ButtonRef{engine::Ref<engine::Behaviour>(widget), widget};
}

void OptionButtonPanel::Init(NoConnectionPopup::Manager* noConnectionPopup, const GameplayLiveData& liveData,
                             const LevelStageInfo& stageInfo, bool allowFakePremiumChoice,
                             bool useFakePremiumAsPrimaryIcon) {
    noConnectionPopup_ = noConnectionPopup;
    if (buttonGroup) buttonGroup->gameObject()->SetActive(true);

    const StagePhaseInfo* primary = FirstWin(stageInfo, SuccessOptionType::Primary);
    const StagePhaseInfo* duplicate = FirstWin(stageInfo, SuccessOptionType::PrimaryDuplicate);
    const StagePhaseInfo* fake = FirstWin(stageInfo, SuccessOptionType::FakePremium);
    const StagePhaseInfo* regularPremium = FirstWin(stageInfo, SuccessOptionType::RegularPremium);
    const StagePhaseInfo* wrong = FailOf(stageInfo);
    // Checked before a button is created, so a stage without this phase leaves no partly built
    // row.
    if (!primary)
        throw engine::InvalidOperationException(
            fmt::format("The stage has no regular win phase. Stage index: {0}", stageInfo.stageIndex));

    std::vector<ButtonRef> list;
    auto regular = [&](ui::Sprite* icon, const StagePhaseInfo* phase, ChoiceType type) {
        ButtonRef b = CreateButton(regularButtonPrefab.Get(), icon, phase, type);
        IOptionButtonWidget* w = b.widget;
        engine::Ref<OptionButtonPanel> self = this;
        engine::Ref<engine::Behaviour> owner = b.owner;
        // `w` is a raw pointer and may be used only while `owner` is alive; `self` guards against
        // a click that arrives after the panel is gone.
        clicks_.push_back(w->OnClick().Subscribe([self, owner, w] {
            if (self && owner) self->OnRegularClick(w);
        }));
        list.push_back(b);
    };
    // The flag swaps the picture alone. The button still carries the primary phase and counts as
    // Correct, and it keeps the primary picture when the stage has no fake premium phase.
    regular(useFakePremiumAsPrimaryIcon && fake ? SpriteOf(fake) : SpriteOf(primary), primary,
            ChoiceType::Correct);
    if (duplicate) regular(SpriteOf(duplicate), duplicate, ChoiceType::Correct);
    if (wrong) regular(SpriteOf(wrong), wrong, ChoiceType::Wrong);

    // The number given to the shuffle depends on stage and level alone: stage 2 of level 3 gives 2
    // + 10 * 3 = 32. Premium buttons aren't in the list yet, so they take no part.
    RandomUtils::Shuffle(list, stageInfo.stageIndex + 10 * liveData.LevelIndex());

    // The loop moves entries of `list`, so it walks a copy to visit each button once.
    const std::vector<ButtonRef> snapshot = list;
    for (const ButtonRef& b : snapshot) {
        const int order = OrderOf(b.widget->GetStagePhase());
        if (order < 0) continue;
        const int count = static_cast<int>(list.size());
        list.erase(
            std::find_if(list.begin(), list.end(), [&](const ButtonRef& x) { return x.widget == b.widget; }));
        // `count` was taken before the erase, so count - 1 is the end of the shortened list. With
        // three buttons an order of 5 becomes 2, the last place. Later moves can shift earlier
        // ones: if A and then B both ask for 0, B ends up first and A second.
        list.insert(list.begin() + std::min(order, count - 1), b);
    }

    // Appends a premium button. Running after the ordering step puts it last in the row, whatever
    // order index its phase holds.
    auto premium = [&](const StagePhaseInfo* phase, ChoiceType type) {
        ButtonRef b = CreateButton(premiumButtonPrefab.Get(), SpriteOf(phase), phase, type);
        auto* widget = static_cast<PremiumOptionButtonWidget*>(b.owner.Get());
        engine::Ref<OptionButtonPanel> self = this;
        engine::Ref<PremiumOptionButtonWidget> owner = widget;
        clicks_.push_back(widget->OnClick().Subscribe([self, owner] {
            if (self && owner) self->OnPremiumClick(owner.Get());
        }));
        list.push_back(b);
    };
    // At most one premium button is made. A fake premium phase rules out the regular one even when
    // the fake choice isn't allowed, and then the row has none.
    if (fake && allowFakePremiumChoice)
        premium(fake, ChoiceType::FakePremium);
    else if (!fake && regularPremium)
        premium(regularPremium, ChoiceType::RegularPremium);

    // The premium button counts here: two regular buttons and one premium reach the limit of 3, so
    // they take the tighter spacing and 0.75 scale. The scale is set without animation because the
    // row is only now being laid out.
    if (static_cast<int>(list.size()) >= CROWDED_BUTTON_COUNT) {
        if (buttonGroup) buttonGroup->spacing = CROWDED_SPACING;
        for (const ButtonRef& b : list) b.widget->SetGeneralScale(CROWDED_SCALE, false);
    }
    for (const ButtonRef& b : list)
        if (buttonGroup) b.widget->GetRootTransform()->SetParent(buttonGroup->transform(), false);
    // Filled before the routine starts, since FirstPressTutorial gives up on an empty list.
    buttons_ = list;
    StartRoutine(FirstPressTutorial());
}

// The first regular tap sets the flag, and later taps on this or another regular button are
// dropped.
void OptionButtonPanel::OnRegularClick(IOptionButtonWidget* button) {
    if (wasButtonClickHandled_) return;
    wasButtonClickHandled_ = true;
    ProcessButtonClick(button);
}

void OptionButtonPanel::OnPremiumClick(PremiumOptionButtonWidget* button) {
    GameAds& ads = GameAds::Instance();
    // Without a ready ad the choice isn't taken: the popup shows, if there is one, and the row
    // stays as it was.
    if (!ads.IsRewardedAdReady()) {
        if (noConnectionPopup_) noConnectionPopup_->Show();
        return;
    }
    if (wasButtonClickHandled_) return;
    const char* placement = button->GetChoiceType() == ChoiceType::FakePremium ? RWD_AD_ID_PREMIUM_FAKE
                                                                               : RWD_AD_ID_PREMIUM_REGULAR;
    engine::Ref<OptionButtonPanel> self = this;
    engine::Ref<PremiumOptionButtonWidget> target = button;
    // Shared by the copies of the callback, so just the first answer to this ad request counts.
    auto answered = std::make_shared<bool>(false);
    ads.ShowRewardedAd(placement, engine::Ref<engine::Object>(this), [self, target, answered](bool earned) {
        if (*answered || !self) return;
        *answered = true;
        if (!earned) {
            self->wasButtonClickHandled_ = false;
            return;
        }
        // Set before the delay, so a regular tap during those 0.2 s is ignored.
        self->wasButtonClickHandled_ = true;
        CoroutineUtils::InvokeDelayed(self.Get(), EARNED_CLICK_DELAY, [self, target] {
            // Panel or button may be destroyed during the delay, so both are tested again.
            if (!self || !target) return;
            target->SetAdIndicatorVisible(false);
            self->ProcessButtonClick(target.Get());
        });
    });
}

// Both click paths meet here. The guard lets one choice through: nothing happens once a living
// button is selected or the panel is hiding.
void OptionButtonPanel::ProcessButtonClick(IOptionButtonWidget* button) {
    if (isHiding_ || selectedButton_.Get()) return;
    for (const ButtonRef& b : buttons_)
        if (b.widget == button) selectedButton_ = b;
    tutorialHand.Hide();
    // Brings the chosen button back to its authored size, for example from the crowded 0.75 to 1.
    button->SetGeneralScale(1.f, true);
    for (const ButtonRef& b : buttons_) {
        IOptionButtonWidget* w = b.Get();
        if (!w) continue;
        if (w == button)
            w->DisplayAsInactiveFocused();
        else
            w->DisplayAsInactiveUnfocused();
    }
    // Raised after the selection is stored and the buttons have changed state, so a listener that
    // asks for SelectedButton gets the chosen one.
    onOptionSelected.Invoke(button->GetChoiceType(), button->GetStagePhase());
    if (buttonGroup) {
        engine::Ref<ui::HorizontalOrVerticalLayoutGroup> group = buttonGroup;
        // Closes the gaps together with the shrinking buttons, from 15 to 0 in a crowded row. The
        // tween is tied to the panel's object, so the group is checked separately on each read and
        // write.
        spacingTween_ = tween::To([group] { return group ? group->spacing : 0.f; },
                                  [group](float v) {
                                      if (group) group->spacing = v;
                                  },
                                  0.f, SPACING_COLLAPSE_DURATION)
                            .SetUpdate(true)
                            .SetLink(gameObject());
    }
}

void OptionButtonPanel::ShowAnswerMarkers() {
    IOptionButtonWidget* selected = selectedButton_.Get();
    if (!selected) return;
    // Wrong is the one losing type; both premium types get the correct mark.
    if (selected->GetChoiceType() == ChoiceType::Wrong)
        selected->DisplayAsWrong();
    else
        selected->DisplayAsCorrect();
}

// A new call replaces the pending one, so the last delay given wins. The wait uses unscaled time,
// so a changed time scale doesn't stretch it.
void OptionButtonPanel::ScheduleHide(float delay) {
    if (isHiding_) return;
    CoroutineUtils::StopCoroutineSafe(this, postponedHideButtons_);
    engine::Ref<OptionButtonPanel> self = this;
    postponedHideButtons_ = CoroutineUtils::InvokeDelayedUnscaled(this, delay, [self] {
        if (self) self->HideInternal();
    });
}

void OptionButtonPanel::HideInternal() {
    if (isHiding_) return;
    // Set first because it also blocks late clicks and further hide requests.
    isHiding_ = true;
    for (const ButtonRef& b : buttons_)
        if (IOptionButtonWidget* w = b.Get()) w->DisplayAsHidden();
    // The delay equals the 0.2 s of the buttons' hide tween; if that tween is made longer, this
    // must grow too or the shrink is cut off.
    engine::Destroy(gameObject(), DESTROY_DELAY);
}

// A missing key reads as 0, which means the tutorial hasn't run yet.
bool OptionButtonPanel::ReadTutorialFlag() {
    return engine::PlayerPrefs::GetInt(PREF_KEY_TUTORIAL_FIRST_BUTTON_PRESS, 0) == 1;
}

engine::Routine OptionButtonPanel::FirstPressTutorial() {
    if (buttons_.empty()) co_return;
    if (ReadTutorialFlag()) co_return;
    co_await engine::WaitSeconds{TUTORIAL_DELAY};
    // Saved before the selection is checked, so a player who chose within the first second is also
    // done with the tutorial and won't see the hand on a later stage.
    engine::PlayerPrefs::SetInt(PREF_KEY_TUTORIAL_FIRST_BUTTON_PRESS, 1);
    engine::PlayerPrefs::Save();
    if (selectedButton_.Get()) co_return;
    for (const ButtonRef& b : buttons_) {
        IOptionButtonWidget* w = b.Get();
        if (!w) continue;
        const ChoiceType type = w->GetChoiceType();
        // The hand goes to the first match in display order: with Wrong, Correct, FakePremium it
        // points at the second button. RegularPremium is passed over.
        if (type != ChoiceType::Correct && type != ChoiceType::FakePremium) continue;
        engine::Transform* location = w->GetTutorialHandLocation();
        tutorialHand.Show(location ? location->position() : w->GetRootTransform()->position());
        co_return;
    }
    engine::Debug::LogError("There's no correct button.");
}

}  // namespace game
