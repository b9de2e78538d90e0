#pragma once
// Measures the tapping rate over the last 12 points in real time and classifies it. Half a second
// without a point drops the intensity to None; the next point starts again at Regular.
#include "game/Scenes/DanceGame/DanceTapIntensity.h"
#include "game/Utils/CircularQueue.h"
#include "platform/engine/Event.h"

namespace game {

class DanceTapIntensityMeter {
public:
    static constexpr int CAPACITY = 12;
    static constexpr float NO_TAP_TIME_THRESHOLD = 0.5f;

    DanceTapIntensityMeter(float tpmThresholdIntensive, float tpmThresholdBrutal);

    engine::Event<DanceTapIntensity> onTapIntensityChange;

    void RegisterTap();
    void Update();
    void Reset();
    // Taps per minute over the held taps: 0 with fewer than 2, infinite when they share one
    // instant.
    float EvalAvgTpm() const;
    DanceTapIntensity TapIntensity() const { return tapIntensity_; }
    void SetTapIntensity(DanceTapIntensity intensity);
    DanceTapIntensity ResolveTapIntensity(float tpm) const;

private:
    float tpmThresholdIntensive_;
    float tpmThresholdBrutal_;
    CircularQueue<float> lastTaps_{CAPACITY};
    DanceTapIntensity tapIntensity_ = DanceTapIntensity::None;
};

}  // namespace game
