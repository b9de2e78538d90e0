#pragma once
// Runtime service that mixes: it advances every sounding AudioSource once a frame (late frame)
// by the clock's unscaled delta (clips end, loops wrap, one-shots finish) and keeps the history of
// what played, for tests and the terminal front end.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace audio {

class AudioSource;
class AudioClip;

enum class StopReason { Playing, Ended, Stopped, Restarted, Disabled, Destroyed, ClipChanged };
const char* ToString(StopReason r);

class AudioSystem {
public:
    static constexpr size_t HISTORY_LIMIT = 4096;  // oldest entries are dropped past this

    struct PlayRecord {
        uint64_t id = 0;
        std::string clip;
        std::string source;  // the source's object name
        std::string group;   // output group, empty for the default output
        float volume = 0;    // the source's volume × the one-shot's scale, at the start
        bool muted = false;  // the source was muted at the start
        bool oneShot = false;
        bool loop = false;
        double startTime = 0;  // real time (unscaled)
        int64_t startFrame = 0;
        std::optional<double> stopTime;  // real time; an ended clip stops at its exact end
        StopReason reason = StopReason::Playing;
    };

    // One sounding clip now.
    struct Voice {
        std::string source;
        std::string clip;
        float volume = 0;  // as heard: muting, one-shot scale and listener volume applied
        float time = 0;    // position in the clip
        bool oneShot = false;
    };

    AudioSystem();
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The running runtime's mixer. Needs a runtime.
    static AudioSystem& Current();

    const std::deque<PlayRecord>& History() const { return history_; }
    // Clip names in the order they started.
    std::vector<std::string> ClipsPlayed() const;
    const PlayRecord* FindRecord(uint64_t id) const;
    void ClearHistory() {
        dropped_ += history_.size();
        history_.clear();
    }
    std::vector<Voice> Playing() const;
    size_t SoundingSources() const;

    bool ListenerPaused() const { return listenerPaused_; }
    void SetListenerPaused(bool p) { listenerPaused_ = p; }
    float ListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v) { listenerVolume_ = v; }

    // Advances playback to the clock's real time; the late-frame hook calls it.
    void Tick();

    engine::Event<const PlayRecord&> started;
    engine::Event<const PlayRecord&> stopped;

private:
    friend class AudioSource;
    uint64_t Begin(const AudioSource& source, const AudioClip& clip, float volumeScale, bool oneShot);
    void End(uint64_t id, double at, StopReason reason);
    void Track(AudioSource* source);
    PlayRecord* Find(uint64_t id);
    double Now() const;

    std::deque<PlayRecord> history_;
    uint64_t dropped_ = 0;  // ids below dropped_ + 1 are no longer held
    uint64_t nextId_ = 1;
    std::vector<engine::Ref<AudioSource>> sounding_;
    std::vector<engine::Ref<AudioSource>> tickCurrent_, tickKeep_;  // Tick's reused buffers
    bool listenerPaused_ = false;
    float listenerVolume_ = 1;
    engine::Subscription frameHook_;
};

}  // namespace audio
