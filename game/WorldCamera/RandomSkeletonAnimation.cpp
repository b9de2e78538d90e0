/*
 * Plays one entry of a serialized list on the skeleton component of the same object, chosen once
 * at start. A separate check compares the skeleton data of the entries with that of the component.
 */
#include "game/WorldCamera/RandomSkeletonAnimation.h"

#include <fmt/format.h>

#include "game/Utils/RandomUtils.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/skeleton/AnimationReferenceAsset.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace game {

void RandomSkeletonAnimation::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("track", track)("loop", loop)("animations", animations);
}

void RandomSkeletonAnimation::Start() {
    // The empty list returns before the component lookup, so an object with nothing to play may
    // lack a skeleton without raising the exception below.
    if (animations.empty()) return;
    auto* skel = GetComponent<skeleton::SkeletonComponent>();
    skeleton::AnimationState* state = skel ? skel->GetAnimationState() : nullptr;
    if (!state)
        throw engine::InvalidOperationException(
            fmt::format("No animation state component was found on \"{0}\"", gameObject()->name()));
    // Null references are dropped before the draw, not after it: with A, null and B listed, the
    // choice is between A and B and never falls on nothing.
    std::vector<skeleton::AnimationReferenceAsset*> usable;
    for (const auto& a : animations)
        if (a) usable.push_back(a.Get());
    if (usable.empty()) return;
    skeleton::AnimationReferenceAsset* pick = RandomUtils::GetRandom(usable);
    if (skeleton::Animation* animation = pick->GetAnimation()) state->SetAnimation(track, *animation, loop);
}

void RandomSkeletonAnimation::Validate() {
    auto* skel = GetComponent<skeleton::SkeletonComponent>();
    // Without a skeleton component this stays null, so each entry that has a data asset is
    // reported as a mismatch.
    const skeleton::SkeletonDataAsset* data = skel ? skel->skeletonDataAsset.Get() : nullptr;
    for (const auto& a : animations)
        if (a && a->skeletonDataAsset.Get() != data)
            engine::Debug::LogError(fmt::format("Animation \"{0}\" and \"{1}\" do not use the same skeleton",
                                                a->animationName, gameObject()->name()));
}

}  // namespace game
