/*
 * Spawns and recycles the short skeletal bursts drawn where a tap lands. CreateEffect gets a free
 * burst from TakeBurst, places it, stamps its hide time and restarts its animation, and Update
 * later switches it off, which frees it for TakeBurst again. All of this shares pool_, where shown
 * decides whether an entry may be reused.
 */
#include "game/Scenes/DanceGame/UI/TapEffectManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Time.h"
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

int TapEffectManager::ShownCount() const {
    return static_cast<int>(
        std::count_if(pool_.begin(), pool_.end(), [](const Burst& b) { return b.shown && b.object; }));
}

// Returns a hidden burst, or a new copy of the template under the host when all are shown. The
// pointer goes into pool_, so it holds only until the next call, which may erase or grow the
// vector.
TapEffectManager::Burst* TapEffectManager::TakeBurst() {
    // Bursts destroyed with their host are forgotten.
    std::erase_if(pool_, [](const Burst& b) { return !b.object || !b.graphic; });
    for (Burst& b : pool_)
        if (!b.shown) return &b;
    engine::GameObject* copy = engine::Instantiate(effectPrefab->gameObject(), effectHost.Get());
    auto* graphic = copy->GetComponent<skeleton::SkeletonGraphic>();
    // A copy without the graphic is useless, so it is destroyed rather than pooled.
    if (!graphic) {
        engine::Destroy(copy);
        return nullptr;
    }
    pool_.push_back({copy, graphic, 0, false});
    return &pool_.back();
}

skeleton::SkeletonGraphic* TapEffectManager::CreateEffect(engine::Vector2 screenPosition) {
    if (!effectPrefab || !effectHost) return nullptr;
    Burst* burst = TakeBurst();
    if (!burst) return nullptr;
    skeleton::SkeletonGraphic* graphic = burst->graphic.Get();
    engine::GameObject* go = burst->object.Get();
    go->transform()->SetPosition({screenPosition.x, screenPosition.y, 0});
    go->transform()->SetAsLastSibling();
    go->SetActive(true);
    burst->shown = true;
    burst->hideAt = engine::Time::unscaledTimeAsDouble() + EFFECT_LIFETIME;
    // A reused burst still has its last run on the track; clearing it makes the animation start
    // from the beginning.
    if (auto* state = graphic->GetAnimationState()) {
        state->ClearTracks();
        state->SetAnimation(0, ANIMATION_NAME, false);
    }
    // Each burst owns its material (copied with it); only its colour changes.
    graphic->material.SetColor(MAT_PROP_COLOR, ShiftHue(effectPrefab->material.GetColor(MAT_PROP_COLOR),
                                                        engine::Random::Range(-0.1f, 0.1f)));
    if (auto* skel = graphic->GetSkeleton())
        if (auto* root = skel->FindBone("root")) {
            // Rotation and scale are set outright, not added to, so reuse does not pile up earlier
            // random values.
            root->SetRotation(engine::Random::Range(0.f, 360.f));
            const float scale = engine::Random::Range(0.75f, 1.25f);
            root->SetScaleX(scale);
            root->SetScaleY(scale);
        }
    return graphic;
}

// Compares real time, so bursts vanish even while the game is slowed or paused: one made at 10.0 s
// goes in the first frame at or after 10.75 s.
void TapEffectManager::Update() {
    const double now = engine::Time::unscaledTimeAsDouble();
    for (Burst& b : pool_)
        if (b.shown && now >= b.hideAt) {
            b.shown = false;
            if (b.object) b.object->SetActive(false);
        }
}

}  // namespace game
