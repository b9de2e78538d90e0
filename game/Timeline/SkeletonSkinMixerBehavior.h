#pragma once
// Dresses the bound skeleton in the skin of the clip under the playhead. The skin stays on once
// the clip ends; a later clip replaces it. Where clips overlap, the one entered first holds until
// its weight falls to 0, and the next is picked up on the frame after.
#include "platform/engine/Object.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace game {

class SkeletonSkinBehavior;

class SkeletonSkinMixerBehavior : public timeline::PlayableBehaviour {
public:
    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override;
    void OnGraphStop(timeline::Playable& playable) override;

    // Blank name: no skin. An unknown name is logged and changes nothing; the skin the skeleton
    // already wears changes nothing either.
    static void ApplySkin(skeleton::SkeletonComponent* skelAnim, const SkeletonSkinBehavior& data);
    void ResetCurrentStateData();

    int AssetIndex() const { return assetIndex_; }

private:
    const SkeletonSkinBehavior* currentStateData_ = nullptr;
    engine::Ref<skeleton::SkeletonComponent> skeletonAnimation_;
    bool skeletonLookedUp_ = false;
    int assetIndex_ = -1;
};

}  // namespace game
