#pragma once
// A component that plays clips: one main clip (Play, Stop, Pause, looping, a playback position
// that may be set before Play) and any number of one-shots (PlayOneShot with a volume scale) that
// sound on top of it. Playback runs in real time: the AudioSystem advances it once a frame by the
// clock's unscaled delta, so a paused game (time scale 0) still hears its sounds end.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

namespace audio {

class AudioSystem;

class AudioSource : public engine::Behaviour {
public:
    engine::Ref<AudioClip> clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback rate; 0 or less holds the position
    bool loop = false;
    bool mute = false;  // silences the main clip and the one-shots; playback goes on
    bool playOnAwake = true;
    bool ignoreListenerPause = false;
    engine::Ref<AudioMixerGroup> outputAudioMixerGroup;  // null: the default output

    // A new child object of `parent` (a root when null) named `name`, carrying a fresh source.
    static AudioSource* CreateOnChild(engine::Transform* parent, const std::string& name);

    // Starts the clip from the position set by SetTime since the last start or stop (else 0);
    // a clip already playing restarts. Does nothing without a clip.
    void Play();
    // Ends the clip and every one-shot; the position returns to 0.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once on top of whatever plays, at volume × volumeScale. A null clip logs an error.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);

    // The main clip or a one-shot sounds (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Playback position of the main clip in seconds.
    float time() const;
    // Seeks while playing or paused; before Play, sets where Play starts. Clamped to the clip.
    void SetTime(float seconds);

    // The volume heard now: 0 when muted, else volume × the listener volume.
    float CurrentVolume() const;
    // The output group's name, or empty for the default output.
    std::string OutputGroupName() const;

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        engine::Ref<AudioClip> clip;
        float volumeScale = 1;
        double position = 0;
        double lastTime = 0;  // real time the position was last brought up to
        uint64_t record = 0;  // entry in the system's history
    };
    void StartMain(double at);
    void EndMain(double at, StopReason reason);
    void EndAll(double at, StopReason reason);
    // Brings playback up to real time `now`; false when nothing is left to advance.
    bool Advance(double now, bool listenerPaused);
    bool HasVoices() const { return main_.has_value() || !oneShots_.empty(); }

    std::optional<Voice> main_;
    engine::Ref<AudioClip> mainClip_;  // the clip the main voice started with
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    float pendingTime_ = 0;
};

}  // namespace audio
