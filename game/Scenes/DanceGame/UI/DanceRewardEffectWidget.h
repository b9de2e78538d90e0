#pragma once
// Money bills flying from a tap to a duel bar knob, wave after wave, on real time.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace game {

class DanceRewardEffectWidget : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "DanceRewardEffectWidget";
    static constexpr float WAVE_INTERVAL = 0.12f;

    // Bill images under the widget, hidden and copied per bill.
    std::vector<engine::Ref<ui::Image>> particlePrototypes;

    // Returns the sequence, tied to the widget: destroying it stops the flow and the completion.
    tween::Sequence CreateEffect(engine::Vector3 posSrc, engine::Vector3 posDst, int waveAmount, int waveBillAmount,
                                 float spreadFactor, std::function<void()> onCompleteAction = nullptr);

    void Serialize(engine::Fields& f) override;

  protected:
    void OnEnable() override;
};

}  // namespace game
