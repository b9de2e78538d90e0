/*
 * Declares a pin whose visit state also decides whether it can be used: touches and clicks count
 * only outside Unvisited. Its owner sets the number and the state and subscribes to OnClicked,
 * while the pointer handlers supply the feedback and raise that event. Disabling a pin permanently
 * forces it to Unvisited and blocks further state changes while the flag is set.
 */
#pragma once
// One level pin of the chapter map's path: its look for the three visit states, the level number,
// a bounce, and touch feedback. A pin without a level is locked for good.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class LevelPinWidget : public engine::Behaviour,
                       public ui::IPointerDownHandler,
                       public ui::IPointerUpHandler,
                       public ui::IPointerClickHandler {
public:
    static constexpr const char* TYPE_NAME = "LevelPinWidget";
    static constexpr float BOUNCE_SCALE = 1.3f;
    static constexpr float BOUNCE_DURATION = 0.7f;
    static constexpr float TOUCH_DOWN_SCALE = 1.2f;
    static constexpr float TOUCH_UP_DURATION = 0.5f;

    enum class VisualState { Unvisited = 0, Current = 1, Passed = 2 };

    // One object per visit state; at most one of the three is active after a redraw.
    engine::Ref<engine::GameObject> pinImgUnvisited, pinImgCurrent, pinImgPassed;
    engine::Ref<ui::Text> lblLevelNumUnvisited, lblLevelNumCurrent, lblLevelNumPassed;
    engine::Ref<ui::Image> imgIconRegular, imgIconCurrent;
    engine::Ref<engine::GameObject> imgLock;
    // iconUnvisited is drawn while the pin is Unvisited, iconRegular in both other states.
    engine::Ref<ui::Sprite> iconRegular, iconUnvisited;

    engine::Event<> OnClicked;

    void SetLevelNum(int levelNum);
    int LevelNum() const { return levelNum_; }
    void SetVisualState(VisualState state);
    VisualState GetVisualState() const { return visualState_; }
    void SetPermanentlyDisabled(bool disabled);
    bool IsPermanentlyDisabled() const { return isPermanentlyDisabled_; }
    bool IsInteractive() const { return visualState_ != VisualState::Unvisited; }
    bool IsTouchedDown() const { return isTouchedDown_; }
    void AnimateBounce();

    void OnPointerDown(ui::PointerEventData& eventData) override;
    void OnPointerUp(ui::PointerEventData& eventData) override;
    void OnPointerClick(ui::PointerEventData& eventData) override;
    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void UpdateView();

    // Starts as Current, so a pin reacts to touches until it is given another state. Setting
    // Current on a new pin changes nothing and causes no redraw; Start or SetLevelNum draws it.
    VisualState visualState_ = VisualState::Current;
    int levelNum_ = 0;
    bool isPermanentlyDisabled_ = false;
    // Set by an accepted press and cleared by the release, so a release without such a press does
    // nothing.
    bool isTouchedDown_ = false;
    tween::Tween tweenBounce_;
    tween::Tween tweenTouchDown_;
};

const char* ToString(LevelPinWidget::VisualState state);

}  // namespace game
