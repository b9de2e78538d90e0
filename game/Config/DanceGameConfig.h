#pragma once
// Tuning of the dance duel.
namespace engine {
class Fields;
}

namespace game {

class DanceGameConfig {
public:
    void Serialize(engine::Fields& f);

    bool allowDragInput = true;    // dragging over the tap area scores like tapping
    bool limitMultitouch = false;  // at most 2 simultaneous pointers on the tap area
    int playerGoal = 60;           // points to reach in a duel stage
    int enemyTimer = 25;           // seconds
    float enemyTimerFactorAfterRevive = 2.0f;
    float tpmIntensityThreshold0 = 290.0f;  // taps per minute of the Intensive intensity
    float tpmIntensityThreshold1 = 370.0f;  // taps per minute of the Brutal intensity
};

}  // namespace game
