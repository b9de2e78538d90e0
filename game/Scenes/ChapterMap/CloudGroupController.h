#pragma once
// Clouds drifting over the chapter map: each circles its start point once per fullSpinTime, the
// clouds 0.4 of a turn apart.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

class CloudGroupController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "CloudGroupController";
    static constexpr float PHASE_STEP = 0.4f;

    struct CloudEntry {
        engine::Ref<engine::Transform> cloud;
        engine::Vector3 origPos;
        float time = 0;

        void SetTime(float value) { time = value; }
    };

    float fullSpinTime = 2;
    float distanceShift = 100;
    std::vector<engine::Ref<engine::Transform>> clouds;

    const std::vector<CloudEntry>& Entries() const { return entries_; }
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::vector<CloudEntry> entries_;
};

}  // namespace game
