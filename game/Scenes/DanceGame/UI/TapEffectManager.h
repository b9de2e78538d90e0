#pragma once
// The skeletal tap burst: a burst from the template at the tap, hue-shifted, turned and scaled at
// random, gone after 0.75 s of real time. Bursts come many a second during a duel, so a burst
// that is gone is only switched off and serves a later tap.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace engine {
class Fields;
}

namespace game {

class TapEffectManager {
public:
    static constexpr const char* MAT_PROP_COLOR = "_Color";
    static constexpr const char* ANIMATION_NAME = "animation";
    static constexpr float EFFECT_LIFETIME = 0.75f;

    engine::Ref<engine::Transform> effectHost;
    engine::Ref<skeleton::SkeletonGraphic> effectPrefab;

    // Null without a template or a host.
    skeleton::SkeletonGraphic* CreateEffect(engine::Vector2 screenPosition);
    // Once a frame: switches off the bursts whose time is over.
    void Update();
    // Bursts made so far, shown or waiting for a tap.
    int PooledCount() const { return static_cast<int>(pool_.size()); }
    int ShownCount() const;
    // The hue moved by shift, wrapped into 0..1; saturation, value and alpha kept.
    static engine::Color ShiftHue(engine::Color color, float shift);

    void Serialize(engine::Fields& f);

private:
    struct Burst {
        engine::Ref<engine::GameObject> object;
        engine::Ref<skeleton::SkeletonGraphic> graphic;
        double hideAt = 0;  // real time
        bool shown = false;
    };
    Burst* TakeBurst();

    std::vector<Burst> pool_;
};

}  // namespace game
