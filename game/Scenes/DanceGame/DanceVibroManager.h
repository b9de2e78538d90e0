#pragma once
// The duel's light haptics, at most one per 0.25 s of real time. The vibration setting is read
// once, when the duel begins.
#include <limits>

namespace game {

class DanceVibroManager {
public:
    static constexpr double TIME_THRESHOLD = 0.25;

    DanceVibroManager();

    void LightImpact(bool ignoreTimeThreshold);
    void MediumImpact(bool ignoreTimeThreshold);
    bool IsDisabledPermanently() const { return isDisabledPermanently_; }

private:
    bool TryTake(bool ignoreTimeThreshold);

    bool isDisabledPermanently_ = false;
    double lastVibroTime_ = std::numeric_limits<double>::lowest();
};

}  // namespace game
