#pragma once
// An on/off switch of the settings menu: the knob shows the stored state each time the switch is
// enabled, and a click flips the setting and animates the knob to its new place. The state label,
// when set, reads "on" or "off" with the knob, so that the text screen shows the state too.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace game {

class AbstractToggleSettings : public engine::Behaviour {
public:
    static constexpr float PRESS_SCALE = 1.5f;
    static constexpr float CHANGE_DURATION = 0.3f;

    engine::Ref<ui::Button> toggleButton;
    engine::Ref<ui::Sprite> activState;
    engine::Ref<ui::Sprite> inActiveState;
    engine::Ref<ui::Image> stateImage;
    engine::Ref<engine::Transform> activePos;
    engine::Ref<engine::Transform> inActivePos;
    engine::Ref<ui::Text> stateLabel;

    virtual bool IsOn() const = 0;
    virtual void Toggle() = 0;

    // Places the knob for the current state at once.
    void Init();
    void ClickToggle();
    void ChangeState();

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowState(bool on, bool animate);

    tween::Tween tweenChange_;
    engine::Subscription click_;
};

// The three switches: each reads and flips one stored setting, then plays the toggle sound.
class MusicToggle : public AbstractToggleSettings {
public:
    static constexpr const char* TYPE_NAME = "MusicToggle";
    bool IsOn() const override;
    void Toggle() override;
};

class SoundToggle : public AbstractToggleSettings {
public:
    static constexpr const char* TYPE_NAME = "SoundToggle";
    bool IsOn() const override;
    void Toggle() override;
};

class VibroToggle : public AbstractToggleSettings {
public:
    static constexpr const char* TYPE_NAME = "VibroToggle";
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace game
