/*
 * Keeps the playback state of one source as voices, each with a position and the real time it was
 * last brought up to. Starting a voice opens a history record with AudioSystem::Begin and lists
 * the source with Track; the system's Tick then calls Advance once a frame until no voice is left.
 * Ending a voice closes its record with a reason. Stop handlers may call back into the source, so
 * a voice leaves the state before its record is closed.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace audio {

namespace {

// A missing clip or a negative length counts as 0 seconds, which keeps the upper bound of the
// clamps below valid.
double ClipLength(const engine::Ref<AudioClip>& c) {
    return c ? std::max(0.0, static_cast<double>(c->length)) : 0.0;
}

// The mixer when one exists; teardown paths must not create it.
AudioSystem* FindSystem() {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->FindService<AudioSystem>() : nullptr;
}

}  // namespace

AudioSource* AudioSource::CreateOnChild(engine::Transform* parent, const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<AudioSource>();
}

void AudioSource::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("mute", mute)("playOnAwake", playOnAwake);
    f("ignoreListenerPause", ignoreListenerPause)("outputAudioMixerGroup", outputAudioMixerGroup);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // With nothing sounding, a position set by SetTime survives the disable; otherwise it is
    // cleared below.
    if (!HasVoices()) return;
    // Destroying an object disables it first; report the destroy as what ended the sound.
    if (AudioSystem* sys = FindSystem())
        EndAll(sys->Now(),
               IsDestroying() || gameObject()->IsDestroying() ? StopReason::Destroyed : StopReason::Disabled);
    paused_ = false;
    pendingTime_ = 0;
}

void AudioSource::OnDestroy() {
    if (!HasVoices()) return;
    if (AudioSystem* sys = FindSystem()) EndAll(sys->Now(), StopReason::Destroyed);
    main_.reset();
    oneShots_.clear();
}

void AudioSource::StartMain(double at) {
    AudioSystem& sys = AudioSystem::Current();
    Voice v;
    v.clip = clip;
    // Clamped again although SetTime did so, since the clip may have been swapped for a shorter
    // one.
    v.position = std::clamp(static_cast<double>(pendingTime_), 0.0, ClipLength(clip));
    v.lastTime = at;
    v.record = sys.Begin(*this, *clip, 1, false);
    main_ = v;
    mainClip_ = clip;
    pendingTime_ = 0;
    sys.Track(this);
}

void AudioSource::EndMain(double at, StopReason reason) {
    if (!main_) return;
    // The id is copied and the voice cleared first, because End raises stopped and a handler may
    // call Play on this source.
    const uint64_t rec = main_->record;
    main_.reset();
    if (AudioSystem* sys = FindSystem()) sys->End(rec, at, reason);
}

void AudioSource::EndAll(double at, StopReason reason) {
    EndMain(at, reason);
    std::vector<Voice> shots;
    // Handlers run by End may add one-shots; swapping the list out keeps them from changing the
    // one being walked.
    shots.swap(oneShots_);
    if (AudioSystem* sys = FindSystem())
        for (const Voice& v : shots) sys->End(v.record, at, reason);
}

void AudioSource::Play() {
    if (!clip) return;
    AudioSystem& sys = AudioSystem::Current();
    const double now = sys.Now();
    if (main_) {
        // A restart keeps a position set since the last start.
        const float keep = pendingTime_;
        EndMain(now, StopReason::Restarted);
        pendingTime_ = keep;
    }
    if (paused_) {
        // Play after Pause starts the clip afresh; one-shots resume.
        paused_ = false;
        // Drops the held time since the last tick, which the next Advance would otherwise add to
        // the position.
        for (Voice& v : oneShots_) v.lastTime = now;
    }
    StartMain(now);
}

void AudioSource::Stop() {
    paused_ = false;
    pendingTime_ = 0;
    if (!HasVoices()) return;
    EndAll(AudioSystem::Current().Now(), StopReason::Stopped);
}

void AudioSource::Pause() {
    if (!HasVoices() || paused_) return;
    // Bring the position up to now so that the pause holds it where it was heard last.
    AudioSystem& sys = AudioSystem::Current();
    Advance(sys.Now(), sys.ListenerPaused());
    // Advance may have ended the last voice, and a source with none must not become paused.
    if (HasVoices()) paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    const double now = AudioSystem::Current().Now();
    if (main_) main_->lastTime = now;
    for (Voice& v : oneShots_) v.lastTime = now;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        engine::Debug::LogError("PlayOneShot was called with a null AudioClip.");
        return;
    }
    AudioSystem& sys = AudioSystem::Current();
    Voice v;
    v.clip = oneShot;
    v.volumeScale = volumeScale;
    v.lastTime = sys.Now();
    v.record = sys.Begin(*this, *oneShot, volumeScale, true);
    oneShots_.push_back(v);
    sys.Track(this);
}

bool AudioSource::isPlaying() const {
    return HasVoices() && !paused_;
}

float AudioSource::time() const {
    return main_ ? static_cast<float>(main_->position) : pendingTime_;
}

void AudioSource::SetTime(float seconds) {
    // The sounding clip sets the limit, as the clip field may already name another; with no clip
    // the position becomes 0.
    const double len = ClipLength(main_ ? main_->clip : clip);
    const double t = std::clamp(static_cast<double>(seconds), 0.0, len);
    if (main_) {
        main_->position = t;
        // Without this, time elapsed before the seek would be added on top of the new position.
        main_->lastTime = AudioSystem::Current().Now();
    } else {
        pendingTime_ = static_cast<float>(t);
    }
}

float AudioSource::CurrentVolume() const {
    if (mute) return 0;
    AudioSystem* sys = FindSystem();
    return volume * (sys ? sys->ListenerVolume() : 1.f);
}

std::string AudioSource::OutputGroupName() const {
    return outputAudioMixerGroup ? outputAudioMixerGroup->name() : std::string();
}

bool AudioSource::Advance(double now, bool listenerPaused) {
    const bool hold = paused_ || (listenerPaused && !ignoreListenerPause);
    const double rate = pitch > 0 ? static_cast<double>(pitch) : 0.0;
    auto step = [&](Voice& v) {
        const double dt = std::max(0.0, now - v.lastTime);
        // Moves on even while held, so that a pause is not made up in one jump afterwards.
        v.lastTime = now;
        if (!hold) v.position += dt * rate;
    };
    AudioSystem* sys = FindSystem();

    if (main_) {
        if (clip.Get() != mainClip_.Get() || !main_->clip) {
            // Changing the clip of a playing source stops it, as the engine does.
            EndMain(now, StopReason::ClipChanged);
        } else {
            step(*main_);
            const double len = ClipLength(main_->clip);
            if (main_->position >= len) {
                // A frame longer than the clip wraps in one step: at length 2, position 5.5
                // becomes 1.5. A clip of length 0 ends even when loop is set, since fmod by 0
                // gives NaN.
                if (loop && len > 0) {
                    main_->position = std::fmod(main_->position, len);
                } else {
                    // Turns the overshoot back into real time to find the exact end. With length
                    // 0.25, pitch 2 and position 0.2 at time 10.0, a tick at 10.1 reaches 0.4, so
                    // over is 0.15 / 2 = 0.075 and the end is 10.025.
                    const double over = rate > 0 ? (main_->position - len) / rate : 0.0;
                    EndMain(now - over, StopReason::Ended);
                }
            }
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        step(v);
        const double len = ClipLength(v.clip);
        if (!v.clip || v.position >= len) {
            const double over = rate > 0 && v.clip ? (v.position - len) / rate : 0.0;
            // Erasing invalidates v, so the id is copied first. Erasing before End lets a handler
            // add one-shots, and i stays put because the next voice has moved into its place.
            const uint64_t rec = v.record;
            oneShots_.erase(oneShots_.begin() + static_cast<long>(i));
            if (sys) sys->End(rec, now - over, StopReason::Ended);
            continue;
        }
        ++i;
    }
    if (!HasVoices()) paused_ = false;
    return HasVoices();
}

}  // namespace audio
