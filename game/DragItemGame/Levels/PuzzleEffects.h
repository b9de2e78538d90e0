#pragma once
// The effects puzzle scripts fire from their trees: one-shot sounds (now or after real seconds)
// through the shared audio service, and animations on the tracks of a UI skeleton.
#include <string_view>

#include "game/Common/AudioManager.h"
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
inline void DefaultMixZero(const engine::Ref<skeleton::SkeletonGraphic>& skel) { State(skel).Data().SetDefaultMix(0); }

}  // namespace game::puzzle
