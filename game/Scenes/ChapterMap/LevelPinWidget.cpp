/*
 * Keeps a pin's state, number and lock flag, and redraws the whole pin through UpdateView whenever
 * one of them changes its look. Three sets of objects, one per visit state, are switched on and
 * off, with the regular icon shared by two of them. Two separate tweens, for the bounce and for
 * the touch release, animate the same local scale back to 1.
 */
#include "game/Scenes/ChapterMap/LevelPinWidget.h"

#include <string>
#include <type_traits>

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace game {

const char* ToString(LevelPinWidget::VisualState state) {
    switch (state) {
        case LevelPinWidget::VisualState::Unvisited:
            return "Unvisited";
        case LevelPinWidget::VisualState::Current:
            return "Current";
        case LevelPinWidget::VisualState::Passed:
            return "Passed";
    }
    return "?";
}

void LevelPinWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("pinImgUnvisited", pinImgUnvisited)("pinImgCurrent", pinImgCurrent)("pinImgPassed", pinImgPassed);
    f("lblLevelNumUnvisited", lblLevelNumUnvisited)("lblLevelNumCurrent", lblLevelNumCurrent);
    f("lblLevelNumPassed", lblLevelNumPassed)("imgIconRegular", imgIconRegular)("imgIconCurrent",
                                                                                imgIconCurrent);
    f("imgLock", imgLock)("iconRegular", iconRegular)("iconUnvisited", iconUnvisited);
}

void LevelPinWidget::Start() {
    UpdateView();
}

void LevelPinWidget::OnDisable() {
    tweenBounce_.Kill();
}

void LevelPinWidget::SetLevelNum(int levelNum) {
    levelNum_ = levelNum;
    UpdateView();
}

void LevelPinWidget::SetVisualState(VisualState state) {
    // A permanently disabled pin keeps its look, so callers need not check the flag first.
    if (isPermanentlyDisabled_ || state == visualState_) return;
    visualState_ = state;
    UpdateView();
}

void LevelPinWidget::SetPermanentlyDisabled(bool disabled) {
    if (disabled == isPermanentlyDisabled_) return;
    isPermanentlyDisabled_ = disabled;
    // Lifting the flag leaves the pin Unvisited until a later SetVisualState.
    if (!disabled) return;
    // Assigned directly, because SetVisualState returns early once the flag is set.
    visualState_ = VisualState::Unvisited;
    UpdateView();
}

void LevelPinWidget::AnimateBounce() {
    tweenBounce_.Kill();
    // The scale jumps to 1.3 and the tween eases it back to 1, so a bounce that interrupts another
    // starts from the same size.
    transform()->SetLocalScale({BOUNCE_SCALE, BOUNCE_SCALE, 1});
    tweenBounce_ = tween::DOScale(transform(), 1.f, BOUNCE_DURATION)
                       .SetEase(tween::Ease::OutElastic)
                       .SetLink(gameObject());
}

void LevelPinWidget::OnPointerDown(ui::PointerEventData&) {
    if (!IsInteractive()) return;
    isTouchedDown_ = true;
    // A release tween still running would go on writing the scale and undo the pressed size set
    // below.
    tweenTouchDown_.Kill();
    transform()->SetLocalScale({TOUCH_DOWN_SCALE, TOUCH_DOWN_SCALE, 1});
}

void LevelPinWidget::OnPointerUp(ui::PointerEventData&) {
    // Tests the recorded press rather than IsInteractive, so a pin that turns Unvisited while held
    // still returns to normal size.
    if (!isTouchedDown_) return;
    isTouchedDown_ = false;
    tweenTouchDown_.Kill();
    tweenTouchDown_ = tween::DOScale(transform(), 1.f, TOUCH_UP_DURATION)
                          .SetEase(tween::Ease::OutElastic)
                          .SetLink(gameObject());
}

void LevelPinWidget::OnPointerClick(ui::PointerEventData&) {
    if (IsInteractive()) OnClicked.Invoke();
}

void LevelPinWidget::UpdateView() {
    // Takes both kinds of reference used here: a GameObject is switched directly, a component
    // through the object it sits on. Unassigned references are skipped, so a pin may lack some
    // parts.
    auto activate = [](const auto& ref, bool active) {
        if (!ref) return;
        if constexpr (std::is_same_v<std::decay_t<decltype(ref)>, engine::Ref<engine::GameObject>>)
            ref->SetActive(active);
        else
            ref->gameObject()->SetActive(active);
    };
    const bool unvisited = visualState_ == VisualState::Unvisited;
    const bool current = visualState_ == VisualState::Current;
    const bool passed = visualState_ == VisualState::Passed;
    activate(pinImgUnvisited, unvisited);
    activate(lblLevelNumUnvisited, unvisited);
    activate(imgLock, unvisited);
    activate(pinImgCurrent, current);
    activate(lblLevelNumCurrent, current);
    activate(imgIconCurrent, current);
    activate(pinImgPassed, passed);
    activate(lblLevelNumPassed, passed);
    // Serves both Unvisited and Passed; the sprite chosen below tells the two apart.
    activate(imgIconRegular, !current);
    ui::Sprite* icon = unvisited ? iconUnvisited.Get() : iconRegular.Get();
    for (const auto& img : {imgIconRegular, imgIconCurrent}) {
        if (!img) continue;
        img->sprite = icon;
        img->SetNativeSize();
    }
    const std::string num = std::to_string(levelNum_);
    // The hidden labels get the number too, so a later change of state shows the right one.
    for (const auto& lbl : {lblLevelNumUnvisited, lblLevelNumCurrent, lblLevelNumPassed})
        if (lbl) lbl->text = num;
}

}  // namespace game
