#pragma once
// The skeletal tap burst: a copy of the template at the tap, hue-shifted, turned and scaled at
// random, gone after 0.75 s of real time.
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
    // The hue moved by shift, wrapped into 0..1; saturation, value and alpha kept.
    static engine::Color ShiftHue(engine::Color color, float shift);

    void Serialize(engine::Fields& f);
};

}  // namespace game
