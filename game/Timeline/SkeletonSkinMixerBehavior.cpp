/*
 * Changes a skeleton's skin as clips come under the playhead. The mixer holds one clip at a time:
 * while one is held, only its weight is watched, and the search for another runs only when none
 * is. The held data and its input index are set and cleared together, because the index is read
 * whenever the data is present.
 */
#include "game/Timeline/SkeletonSkinMixerBehavior.h"

#include <algorithm>
#include <cctype>

#include "game/Timeline/SkeletonSkinBehavior.h"
#include "game/Timeline/TrackBinding.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Math.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/timeline/Playable.h"

namespace game {

void SkeletonSkinMixerBehavior::ApplySkin(skeleton::SkeletonComponent* skelAnim,
                                          const SkeletonSkinBehavior& data) {
    skeleton::Skeleton* skel = skelAnim ? skelAnim->GetSkeleton() : nullptr;
    if (!skel) return;
    const std::string& name = data.skinName;
    // An empty name passes this test too, since all_of is true for an empty range. The unsigned
    // char parameter matters because isspace is undefined for negative values.
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); })) {
        skel->SetSkin(static_cast<skeleton::Skin*>(nullptr));
        return;
    }
    skeleton::Skin* skin = skel->FindSkin(name);
    if (!skin) {
        engine::Debug::LogError("Cannot find skin with the name \"" + name + "\" for the skeleton \"" +
                                skelAnim->gameObject()->name() + "\"");
        return;
    }
    // Leaving here spares the slots a reset to the setup pose when nothing would change.
    if (skin == skel->GetSkin()) return;
    // The old skin comes off and the slots are reset before the new one goes on, so nothing of the
    // old look stays.
    skel->SetSkin(static_cast<skeleton::Skin*>(nullptr));
    skel->SetSlotsToSetupPose();
    skel->SetSkin(skin);
    // The reset also dropped what the animation had set on the slots, so its state is applied
    // again at once.
    if (skeleton::AnimationState* state = skelAnim->GetAnimationState()) state->Apply(*skel);
}

void SkeletonSkinMixerBehavior::ResetCurrentStateData() {
    currentStateData_ = nullptr;
    assetIndex_ = -1;
}

void SkeletonSkinMixerBehavior::ProcessFrame(timeline::Playable& playable, const timeline::FrameData&,
                                             engine::Object* playerData) {
    if (!skeletonLookedUp_) {
        skeletonLookedUp_ = true;
        auto* skel = BoundComponent<skeleton::SkeletonComponent>(playerData);
        skeletonAnimation_ = skel;
    }
    if (playable.GetInputCount() == 0) return;
    if (currentStateData_) {
        if (engine::Mathf::Approximately(playable.GetInputWeight(assetIndex_), 0.f)) {
            // Puts the clip's skin back if something else changed it meanwhile; otherwise a named
            // skin returns early.
            ApplySkin(skeletonAnimation_.Get(), *currentStateData_);
            ResetCurrentStateData();
        }
        return;
    }
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0) continue;
        const auto* data = playable.GetInput(i).GetBehaviour<SkeletonSkinBehavior>();
        // An input without skin data ends the search for this frame, even if a later input has
        // weight.
        if (!data) return;
        currentStateData_ = data;
        assetIndex_ = i;
        ApplySkin(skeletonAnimation_.Get(), *data);
        return;
    }
}

// Lets go of data that belongs to the graph's inputs; the skin itself stays on.
void SkeletonSkinMixerBehavior::OnGraphStop(timeline::Playable&) {
    if (currentStateData_ && skeletonAnimation_) ResetCurrentStateData();
}

}  // namespace game
