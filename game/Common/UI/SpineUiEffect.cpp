#include "game/Common/UI/SpineUiEffect.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/skeleton/AnimationState.h"

namespace game {

void SpineUiEffect::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("destroyOnCompletion", destroyOnCompletion);
}

void SpineUiEffect::Awake() {
    skeletonGraphic_ = GetComponent<skeleton::SkeletonGraphic>();
}

void SpineUiEffect::Start() {
    skeleton::AnimationState* state = skeletonGraphic_ ? skeletonGraphic_->GetAnimationState() : nullptr;
    if (!state) return;
    engine::Ref<SpineUiEffect> self = this;
    end_ = state->End.Subscribe([self](skeleton::TrackEntry& entry) {
        if (self) self->HandleAnimationEnd(entry);
    });
    // The skeleton runtime holds a finished non-looping animation on its last pose without ending
    // it, so its completion counts as the end here.
    complete_ = state->Complete.Subscribe([self](skeleton::TrackEntry& entry) {
        if (self && !entry.Loop()) self->HandleAnimationEnd(entry);
    });
}

void SpineUiEffect::HandleAnimationEnd(skeleton::TrackEntry&) {
    if (destroyOnCompletion && !gameObject()->IsDestroying()) engine::Destroy(gameObject());
}

}  // namespace game
