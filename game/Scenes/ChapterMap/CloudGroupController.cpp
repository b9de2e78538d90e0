/*
 * Awake records each assigned cloud's local start position and a staggered start time, and Update
 * moves it around that position on a circle of radius distanceShift.
 */
#include "game/Scenes/ChapterMap/CloudGroupController.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"

namespace game {

void CloudGroupController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("fullSpinTime", fullSpinTime)("distanceShift", distanceShift)("clouds", clouds);
}

void CloudGroupController::Awake() {
    entries_.clear();
    entries_.reserve(clouds.size());
    for (size_t i = 0; i < clouds.size(); ++i) {
        if (!clouds[i]) continue;
        // The index counts empty slots too, so a gap keeps its phase; with fullSpinTime 2, cloud 1
        // starts at 0.8 s, 144 degrees round.
        entries_.push_back(
            {clouds[i], clouds[i]->localPosition(), static_cast<float>(i) * PHASE_STEP * fullSpinTime});
    }
}

void CloudGroupController::Update() {
    const float dt = engine::Time::deltaTime();
    for (CloudEntry& entry : entries_) {
        entry.time += dt;
        // A zero fullSpinTime would make the phase NaN, so the clouds stand still then.
        if (!entry.cloud || fullSpinTime <= 0) continue;
        const float phase = std::fmod(entry.time, fullSpinTime) / fullSpinTime;
        const float angle = 2 * std::numbers::pi_v<float> * phase;
        entry.cloud->SetLocalPosition({entry.origPos.x + distanceShift * std::cos(angle),
                                       entry.origPos.y + distanceShift * std::sin(angle), entry.origPos.z});
    }
}

}  // namespace game
