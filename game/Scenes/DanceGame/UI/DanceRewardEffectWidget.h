#pragma once
// Money bills flying from a tap to a duel bar knob, wave after wave, on real time. A duel sends
// bills many a second, so the widget flies them itself and keeps landed bills, switched off, for
// the next flights instead of copying and destroying one per tap.
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace game {

class DanceRewardEffectWidget : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DanceRewardEffectWidget";
    static constexpr float WAVE_INTERVAL = 0.12f;
    static constexpr float BURST_HOLD = 0.1f;  // the pause at the burst point

    // Bill images under the widget, hidden and copied per bill.
    std::vector<engine::Ref<ui::Image>> particlePrototypes;

    // Bills burst out from posSrc and land on posDst; onCompleteAction runs once after the last
    // one landed, unless the widget is destroyed first.
    void CreateEffect(engine::Vector3 posSrc, engine::Vector3 posDst, int waveAmount, int waveBillAmount,
                      float spreadFactor, std::function<void()> onCompleteAction = nullptr);

    // Bills in flight or waiting to leave, and every bill copy kept by the widget.
    int FlyingCount() const;
    int PooledCount() const { return static_cast<int>(bills_.size()); }

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Bill {
        engine::Ref<engine::GameObject> object;
        int prototype = -1;
        bool flying = false;
        bool shown = false;
        double startAt = 0;  // real time it leaves
        engine::Vector3 src, burst, dst;
        engine::Vector3 startScale;
        float startRotation = 0, endRotation = 0;
        float toBurst = 0, rotate = 0, scale = 0, toTarget = 0;
    };
    struct Completion {
        double at = 0;
        std::function<void()> action;
    };

    Bill* TakeBill(int prototype);
    static void Place(Bill& bill, float elapsed);

    std::vector<Bill> bills_;
    std::vector<Completion> completions_;
};

}  // namespace game
