#pragma once
// A one-shot UI skeleton effect: its template sets the animation; when an animation of its
// skeleton ends (a non-looping one at its last frame) the effect removes its own object.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/skeleton/TrackEntry.h"

namespace game {

class SpineUiEffect : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "SpineUiEffect";

    bool destroyOnCompletion = true;

    void HandleAnimationEnd(skeleton::TrackEntry& trackEntry);
    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<skeleton::SkeletonGraphic> skeletonGraphic_;
    engine::Subscription end_;
};

}  // namespace game
