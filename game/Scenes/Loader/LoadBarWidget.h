#pragma once
// The loader's progress bar: the shown progress follows the target, starting every move slowly
// and speeding up to MAX_SPEED within SPEED_UP_TIME.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Slider.h"

namespace game {

class LoadBarWidget : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LoadBarWidget";
    static constexpr float MIN_SPEED = 0.5f;  // progress units per second
    static constexpr float MAX_SPEED = 3.0f;
    static constexpr float SPEED_UP_TIME = 0.2f;  // seconds from the lowest to the highest speed
    static constexpr float SNAP_DISTANCE = 0.01f;

    engine::Ref<ui::Slider> slider;

    void SetProgress(float progress);
    void SetProgressInstantly(float progress);
    // One frame's move by dt seconds.
    void Advance(float dt);

    float CurrentProgress() const { return currentProgress_; }
    float TargetProgress() const { return targetProgress_; }
    float CurrentSpeed() const { return currentSpeed_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Update() override;

private:
    float currentProgress_ = 0;
    float targetProgress_ = 0;
    float currentSpeed_ = MIN_SPEED;
};

}  // namespace game
