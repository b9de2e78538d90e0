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
    // The skeleton runtime holds a finished one-shot on its last pose for good; the effect's own
    // one-shots end with their animation instead, so that the end notification comes.
    for (skeleton::TrackEntry* entry : state->Tracks())
        if (entry && !entry->Loop()) entry->SetTrackEnd(entry->AnimationEnd() - entry->AnimationStart());
    engine::Ref<SpineUiEffect> self = this;
    end_ = state->End.Subscribe([self](skeleton::TrackEntry& entry) {
        if (self) self->HandleAnimationEnd(entry);
    });
}

void SpineUiEffect::HandleAnimationEnd(skeleton::TrackEntry&) {
    if (destroyOnCompletion && !gameObject()->IsDestroying()) engine::Destroy(gameObject());
}

}  // namespace game
