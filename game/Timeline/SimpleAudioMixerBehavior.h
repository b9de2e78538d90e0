#pragma once
// Plays the clip that became active (the highest input under the playhead) on the bound audio
// source, once, from its local time; respects the sound setting and ignores jumps and pauses.
#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace game {

class SimpleAudioMixerBehavior : public timeline::PlayableBehaviour {
public:
    // Below this a frame's step is a jump or a still frame.
    static constexpr double MIN_DELTA_TIME = 0.001;

    void ProcessFrame(timeline::Playable& playable, const timeline::FrameData& info,
                      engine::Object* playerData) override;
    void OnPlayableDestroy(timeline::Playable& playable) override;

    int ActiveInputId() const { return activeInputId_; }

private:
    int activeInputId_ = -1;
    engine::Ref<audio::AudioSource> audioSource_;
    bool sourceLookedUp_ = false;
};

}  // namespace game
