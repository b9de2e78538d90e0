/*
 * Eases a slider towards a target value, frame by frame. The setters choose the target and put the
 * speed back to its lowest, and Update feeds the smoothed frame time to Advance, which does the
 * move.
 */
#include "game/Scenes/Loader/LoadBarWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

namespace game {

void LoadBarWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("slider", slider);
}

void LoadBarWidget::SetProgress(float progress) {
    targetProgress_ = progress;
    currentSpeed_ = MIN_SPEED;
}

void LoadBarWidget::SetProgressInstantly(float progress) {
    currentProgress_ = progress;
    targetProgress_ = progress;
    currentSpeed_ = MIN_SPEED;
    if (slider) slider->SetValue(currentProgress_);
}

void LoadBarWidget::Update() {
    Advance(engine::Time::smoothDeltaTime());
}

void LoadBarWidget::Advance(float dt) {
    const float step = dt * currentSpeed_;
    const float distance = targetProgress_ - currentProgress_;
    // At 0.016 seconds a frame the step is 0.008 at the lowest speed, so SNAP_DISTANCE decides; at
    // the highest it is 0.048 and the step decides, which prevents overshooting the target.
    if (std::fabs(distance) < std::max(step, SNAP_DISTANCE)) {
        currentProgress_ = targetProgress_;
        currentSpeed_ = MIN_SPEED;
    } else {
        currentProgress_ = std::clamp(currentProgress_ + std::copysign(step, distance), 0.f, 1.f);
        // Speed grows by (3.0 - 0.5) / 0.2 = 12.5 per second, so a 0.016 second frame takes 0.5 to
        // 0.7, used from the next frame on.
        currentSpeed_ =
            std::clamp(currentSpeed_ + dt * (MAX_SPEED - MIN_SPEED) / SPEED_UP_TIME, MIN_SPEED, MAX_SPEED);
    }
    if (slider) slider->SetValue(currentProgress_);
}

}  // namespace game
