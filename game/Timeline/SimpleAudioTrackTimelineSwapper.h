#pragma once
// Gives every stock audio track of a director's timeline a simple-audio twin with an audio source
// of its own, on a run-time clone; the source timeline is never changed.
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/timeline/PlayableDirector.h"

namespace engine {
class GameObject;
}

namespace game {

class SimpleAudioTrackTimelineSwapper {
public:
    static void SwapTracks(timeline::PlayableDirector& playableDirector, audio::AudioMixerGroup* mixerGroup);
    // An audio source added to the object, output to the group (null: the default output).
    static audio::AudioSource* CreateTrackAudioSource(engine::GameObject& hostObject,
                                                      audio::AudioMixerGroup* mixerGroup);
};

}  // namespace game
