#include "game/Scenes/DanceGame/UI/TapEffectManager.h"

#include <cmath>

#include "game/Utils/CoroutineUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/Skeleton.h"

namespace game {

void TapEffectManager::Serialize(engine::Fields& f) {
    f("effectHost", effectHost)("effectPrefab", effectPrefab);
}

engine::Color TapEffectManager::ShiftHue(engine::Color color, float shift) {
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(color, h, s, v);
    h = h + shift;
    h -= std::floor(h);
    engine::Color out = engine::Color::HSVToRGB(h, s, v);
    out.a = color.a;
    return out;
}

skeleton::SkeletonGraphic* TapEffectManager::CreateEffect(engine::Vector2 screenPosition) {
    if (!effectPrefab || !effectHost) return nullptr;
    engine::GameObject* copy =
        engine::Instantiate(effectPrefab->gameObject(), {screenPosition.x, screenPosition.y, 0}, 0, effectHost.Get());
    auto* graphic = copy->GetComponent<skeleton::SkeletonGraphic>();
    if (!graphic) return nullptr;
    if (auto* state = graphic->GetAnimationState()) state->SetAnimation(0, ANIMATION_NAME, false);
    graphic->material = effectPrefab->material;
    graphic->material.SetColor(MAT_PROP_COLOR, ShiftHue(effectPrefab->material.GetColor(MAT_PROP_COLOR),
                                                        engine::Random::Range(-0.1f, 0.1f)));
    if (auto* skel = graphic->GetSkeleton())
        if (auto* root = skel->FindBone("root")) {
            root->SetRotation(engine::Random::Range(0.f, 360.f));
            const float scale = engine::Random::Range(0.75f, 1.25f);
            root->SetScaleX(scale);
            root->SetScaleY(scale);
        }
    engine::Ref<engine::GameObject> self = copy;
    CoroutineUtils::InvokeDelayedUnscaled(graphic, EFFECT_LIFETIME, [self] {
        if (self) engine::Destroy(self.Get());
    });
    return graphic;
}

}  // namespace game
