#pragma once
// A burst of money bills thrown out from a point and flown to the counter, wave after wave, on
// real time. Destroying the effect stops the whole flow, and its completion is then never called.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace game {

class FlyingMoneyBillEffect : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "FlyingMoneyBillEffect";
    static constexpr engine::Color TINT_COLOR{185.f / 255.f, 214.f / 255.f, 1.f, 1.f};
    static constexpr float WAVE_INTERVAL = 0.12f;
    static constexpr float MONEY_SOUND_TIME = 1.2f;
    static constexpr float TINT_PROBABILITY = 0.35f;

    // One bill, a child of the effect; hidden at the first frame and cloned per bill.
    engine::Ref<ui::Image> billProto;

    // Returns the master sequence (real time, tied to the effect's object).
    tween::Sequence AnimateBillFlow(engine::Vector3 posSrc, engine::Vector3 posDst, int waveAmount,
                                    int waveBillAmount, float spreadFactor,
                                    std::function<void()> onCompleteAction = nullptr);

    // The unsigned angle in degrees (0..180) between two vectors; 0 when either is about zero.
    static float UnsignedAngle(engine::Vector2 from, engine::Vector2 to);

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace game
