/*
 * Turns the timestamps of recent taps into an intensity level and announces changes of level.
 * RegisterTap can raise the level or lower it to Regular, whereas falling to None depends on
 * Update being called regularly. Changes pass through SetTapIntensity, so listeners hear only real
 * transitions.
 */
#include "game/Scenes/DanceGame/DanceTapIntensityMeter.h"

#include <limits>

#include "platform/engine/Time.h"

namespace game {

std::string ToString(DanceTapIntensity intensity) {
    switch (intensity) {
        case DanceTapIntensity::None:
            return "None";
        case DanceTapIntensity::Regular:
            return "Regular";
        case DanceTapIntensity::Intensive:
            return "Intensive";
        case DanceTapIntensity::Brutal:
            return "Brutal";
    }
    // Reached only by a value outside the enum, which is printed as its number.
    return std::to_string(static_cast<int>(intensity));
}

DanceTapIntensityMeter::DanceTapIntensityMeter(float tpmThresholdIntensive, float tpmThresholdBrutal)
    : tpmThresholdIntensive_(tpmThresholdIntensive), tpmThresholdBrutal_(tpmThresholdBrutal) {}

void DanceTapIntensityMeter::RegisterTap() {
    lastTaps_.PushBack(engine::Time::realtimeSinceStartup());
    // A single tap has no interval to measure, so it counts as Regular whatever the thresholds
    // are.
    if (lastTaps_.Length() == 1)
        SetTapIntensity(DanceTapIntensity::Regular);
    else
        SetTapIntensity(ResolveTapIntensity(EvalAvgTpm()));
}

DanceTapIntensity DanceTapIntensityMeter::ResolveTapIntensity(float tpm) const {
    // An infinite rate (taps at one instant) compares as the highest.
    if (tpm >= tpmThresholdBrutal_) return DanceTapIntensity::Brutal;
    if (tpm >= tpmThresholdIntensive_) return DanceTapIntensity::Intensive;
    return DanceTapIntensity::Regular;
}

float DanceTapIntensityMeter::EvalAvgTpm() const {
    const int count = lastTaps_.Length();
    if (count < 2) return 0;
    const float span = lastTaps_.Last() - lastTaps_.First();
    if (span <= 0) return std::numeric_limits<float>::infinity();
    // There is one interval fewer than taps: 4 taps spanning 0.6 s give 0.2 s each, hence 300 per
    // minute.
    return 60.f / (span / static_cast<float>(count - 1));
}

void DanceTapIntensityMeter::Update() {
    if (lastTaps_.Length() == 0 || tapIntensity_ == DanceTapIntensity::None) return;
    if (engine::Time::realtimeSinceStartup() - lastTaps_.Last() > NO_TAP_TIME_THRESHOLD) Reset();
}

void DanceTapIntensityMeter::Reset() {
    // Old timestamps must go, or the pause would stretch the span and drag down the next average.
    lastTaps_.Clear();
    SetTapIntensity(DanceTapIntensity::None);
}

void DanceTapIntensityMeter::SetTapIntensity(DanceTapIntensity intensity) {
    if (intensity == tapIntensity_) return;
    tapIntensity_ = intensity;
    onTapIntensityChange.Invoke(intensity);
}

}  // namespace game
