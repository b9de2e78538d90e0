#pragma once
// The soft-currency counter. Counts as shown when created; screens that start it hidden call
// Hide(true) first. Fades run on real time and die with the indicator.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace game {

class SoftCurrencyIndicator : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SoftCurrencyIndicator";
    static constexpr float FADE_DURATION = 0.5f;

    engine::Ref<ui::CanvasGroup> rootGroup;
    engine::Ref<ui::Text> lblAmount;

    void Show(bool instant);
    void Hide(bool instant);
    void SetCcyAmount(int amount);
    void UpdateCcyAmountFromModel();
    // Replaces a pending refresh by one after `delay` seconds of real time, hosted here.
    void ScheduleCcyUpdateFromModel(float delay);

    bool IsShown() const { return isShown_; }
    int VisualCcyAmount() const { return visualCcyAmount_; }

    void Serialize(engine::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void KillFade();

    bool isShown_ = true;
    int visualCcyAmount_ = 0;
    tween::Tween tweenShow_;
    engine::RoutineHandle scheduledModelUpdate_;
};

}  // namespace game
