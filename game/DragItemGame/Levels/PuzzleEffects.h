#pragma once
// The effects puzzle scripts fire from their trees: one-shot sounds (now or after real seconds)
// through the shared audio service, and animations on the tracks of a UI skeleton.
#include <functional>
#include <string_view>
#include <utility>

#include "game/Common/AudioManager.h"
#include "game/Common/BehaviorTree/BehaviorTreeExtensions.h"
#include "game/Common/DragItemGame/BehaviorTree/AwaitItemPlacementNode.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game::puzzle {

inline void Play(const engine::Ref<audio::AudioClip>& clip) {
    if (auto* audio = AudioManager::instance()) audio->PlayAudio(clip.Get(), 1);
}
inline void PlayDelayed(float seconds, const engine::Ref<audio::AudioClip>& clip) {
    if (auto* audio = AudioManager::instance()) audio->PlayAudioDelayed(seconds, clip.Get(), 1);
}
inline skeleton::AnimationState& State(const engine::Ref<skeleton::SkeletonGraphic>& skel) {
    return *skel->GetAnimationState();
}
inline void Track(const engine::Ref<skeleton::SkeletonGraphic>& skel, int track, std::string_view animation,
                  bool loop = false) {
    State(skel).SetAnimation(track, animation, loop);
}
// Animations switch on a track without blending.
// An await's drop handler for effects that do not care where the item went.
inline AwaitItemPlacementNode::PlacementHandler OnDrop(std::function<void()> effect) {
    return [effect = std::move(effect)](DraggableItem*, IDragTarget*, engine::Vector3) { effect(); };
}
// An await followed by its effects, which run in the tick after the accepted drop.
inline bt::TaskPtr Then(AwaitItemPlacementNode::Ptr await, std::function<void()> effect) {
    return BehaviorTreeExtensions::Sequence(std::move(await),
                                            BehaviorTreeExtensions::Action(std::move(effect)));
}
inline void DefaultMixZero(const engine::Ref<skeleton::SkeletonGraphic>& skel) {
    State(skel).Data().SetDefaultMix(0);
}

}  // namespace game::puzzle
