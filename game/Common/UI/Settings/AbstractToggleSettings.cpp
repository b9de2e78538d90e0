/*
 * The base class does the drawing and the click handling, and the subclasses supply IsOn and
 * Toggle over the stored settings. The stored setting is the only record of the state: ShowState
 * is handed a fresh IsOn each time, without animation from Init and with it from ChangeState. A
 * click runs Toggle first and ChangeState second, because the drawing must read the flipped value.
 */
#include "game/Common/UI/Settings/AbstractToggleSettings.h"

#include "game/Common/AudioManager.h"
#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "game/Utils/TweenUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
SettingsData& Settings() {
    return ModelController::Instance().SettingsData();
}
void PlayToggleSound() {
    if (auto* audio = AudioManager::instance()) audio->PlayUiToggle();
}
}  // namespace

void AbstractToggleSettings::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("toggleButton", toggleButton)("activState", activState)("inActiveState", inActiveState);
    f("stateImage", stateImage)("activePos", activePos)("inActivePos", inActivePos)("stateLabel", stateLabel);
}

void AbstractToggleSettings::OnEnable() {
    Init();
    if (!toggleButton) return;
    engine::Ref<AbstractToggleSettings> self = this;
    click_ = toggleButton->onClick.Subscribe([self] {
        if (self) self->ClickToggle();
    });
}

void AbstractToggleSettings::OnDisable() {
    // OnEnable subscribes anew each time; a leftover subscription would flip the setting twice per
    // click and so leave it unchanged.
    click_.Reset();
}

void AbstractToggleSettings::OnDestroy() {
    TweenUtils::KillSafe(tweenChange_);
}

void AbstractToggleSettings::Init() {
    ShowState(IsOn(), false);
}

void AbstractToggleSettings::ClickToggle() {
    Toggle();
    ChangeState();
}

void AbstractToggleSettings::ChangeState() {
    ShowState(IsOn(), true);
}

void AbstractToggleSettings::ShowState(bool on, bool animate) {
    engine::Transform* mark = on ? activePos.Get() : inActivePos.Get();
    // The sprite and the label switch at once, even when the knob still has to travel.
    if (stateImage) stateImage->sprite = on ? activState : inActiveState;
    if (stateLabel) stateLabel->text = on ? "on" : "off";
    engine::Transform* knob = stateImage ? stateImage->transform() : nullptr;
    if (!animate) {
        // A running animation would otherwise go on moving the knob away from the position set
        // here.
        TweenUtils::KillSafe(tweenChange_);
        if (knob && mark) knob->SetLocalPosition(mark->localPosition());
        return;
    }
    // The button jumps to 1.5 times its size and shrinks back to 1 over 0.3 seconds, while the
    // joined move takes the knob to its mark in the same time.
    if (toggleButton) toggleButton->transform()->SetLocalScale({PRESS_SCALE, PRESS_SCALE, PRESS_SCALE});
    TweenUtils::KillSafe(tweenChange_);
    auto sequence = tween::NewSequence();
    if (toggleButton)
        sequence.Append(
            tween::DOScale(toggleButton->transform(), 1.f, CHANGE_DURATION).SetEase(tween::Ease::OutExpo));
    if (knob && mark)
        sequence.Join(
            tween::DOLocalMove(knob, mark->localPosition(), CHANGE_DURATION).SetEase(tween::Ease::OutExpo));
    // SetUpdate(true) runs the sequence on unscaled time, so it still plays while the settings
    // menu holds the time scale at 0. The link ties it to the life of this object.
    sequence.SetUpdate(true).SetLink(gameObject());
    tweenChange_ = sequence;
}

bool MusicToggle::IsOn() const {
    return Settings().IsMusicOn();
}
void MusicToggle::Toggle() {
    Settings().ToggleMusic();
    PlayToggleSound();
}

bool SoundToggle::IsOn() const {
    return Settings().IsSoundOn();
}
void SoundToggle::Toggle() {
    Settings().ToggleSound();
    // The sound is requested after the flip, so the request is made under the new setting.
    PlayToggleSound();
}

bool VibroToggle::IsOn() const {
    return Settings().IsVibratorOn();
}
void VibroToggle::Toggle() {
    Settings().ToggleVibrator();
    PlayToggleSound();
}

}  // namespace game
