#pragma once
// The data of one simple-audio clip: the sound and its volume.
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/timeline/PlayableBehaviour.h"

namespace engine {
class Fields;
}

namespace game {

class SimpleAudioBehavior : public timeline::PlayableBehaviour {
public:
    engine::Ref<audio::AudioClip> clip;
    float volume = 1;

    void Serialize(engine::Fields& f);
};

}  // namespace game
