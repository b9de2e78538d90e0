/*
 * Keeps the list of sources that have something to play and a bounded history of what started and
 * ended. A source calls Begin, which adds a record and returns its id, and then Track, which lists
 * the source. Tick, run by the late-frame hook, advances the listed sources and keeps those that
 * still have voices; End closes a record by its id. The started and stopped events are raised in
 * the middle of this work, so a handler may change the lists and the history while they are in
 * use.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace audio {

const char* ToString(StopReason r) {
    // With no default case a compiler can warn about a reason left out here; the last return
    // serves values outside the enum.
    switch (r) {
        case StopReason::Playing:
            return "Playing";
        case StopReason::Ended:
            return "Ended";
        case StopReason::Stopped:
            return "Stopped";
        case StopReason::Restarted:
            return "Restarted";
        case StopReason::Disabled:
            return "Disabled";
        case StopReason::Destroyed:
            return "Destroyed";
        case StopReason::ClipChanged:
            return "ClipChanged";
    }
    return "Playing";
}

AudioSystem::AudioSystem() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Audio needs a running runtime.");
    frameHook_ = rt->AddFrameHook(engine::FramePhase::LateFrame, [this] { Tick(); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Audio needs a running runtime.");
    return rt->GetService<AudioSystem>();
}

double AudioSystem::Now() const {
    engine::Runtime* rt = engine::Runtime::Current();
    return rt ? rt->GetClock().unscaledTime : 0.0;
}

uint64_t AudioSystem::Begin(const AudioSource& source, const AudioClip& clip, float volumeScale,
                            bool oneShot) {
    PlayRecord r;
    r.id = nextId_++;
    r.clip = clip.name();
    r.source = source.gameObject() ? source.gameObject()->name() : std::string();
    r.group = source.OutputGroupName();
    r.volume = source.volume * volumeScale;
    r.muted = source.mute;
    r.oneShot = oneShot;
    r.loop = !oneShot && source.loop;
    r.startTime = Now();
    if (engine::Runtime* rt = engine::Runtime::Current()) r.startFrame = rt->GetClock().frameCount;
    history_.push_back(r);
    // Ids run without gaps and entries leave from the front, so dropped_ alone tells Find where an
    // id lies.
    while (history_.size() > HISTORY_LIMIT) {
        history_.pop_front();
        ++dropped_;
    }
    // Passes the local copy, since a handler that starts a sound changes history_.
    started(r);
    return r.id;
}

AudioSystem::PlayRecord* AudioSystem::Find(uint64_t id) {
    if (id <= dropped_ || id >= nextId_) return nullptr;
    // The first held entry has id dropped_ + 1. With 3 dropped and nextId_ at 8, ids 4 to 7 are
    // held and id 5 is at index 1.
    const size_t index = static_cast<size_t>(id - dropped_ - 1);
    return index < history_.size() ? &history_[index] : nullptr;
}

const AudioSystem::PlayRecord* AudioSystem::FindRecord(uint64_t id) const {
    return const_cast<AudioSystem*>(this)->Find(id);
}

void AudioSystem::End(uint64_t id, double at, StopReason reason) {
    PlayRecord* r = Find(id);
    // A record closes once and keeps its first reason. One already dropped from the history closes
    // without raising stopped.
    if (!r || r->stopTime) return;
    r->stopTime = std::max(at, r->startTime);
    r->reason = reason;
    PlayRecord copy = *r;  // a handler may start another sound and move the history
    stopped(copy);
}

void AudioSystem::Track(AudioSource* source) {
    for (const auto& s : sounding_)
        if (s.Get() == source) return;
    sounding_.push_back(source);
}

void AudioSystem::Tick() {
    const double now = Now();
    // Sources started by a stop handler join the list and are advanced next frame. The three
    // lists trade their buffers, so a steady frame allocates nothing.
    std::vector<engine::Ref<AudioSource>>& current = tickCurrent_;
    std::vector<engine::Ref<AudioSource>>& keep = tickKeep_;
    current.clear();
    keep.clear();
    current.swap(sounding_);
    for (auto& ref : current) {
        AudioSource* s = ref.Get();
        if (!s) continue;
        if (s->Advance(now, listenerPaused_)) keep.push_back(ref);
    }
    // A source that plays again from its own stop handler is both tracked anew and kept, so
    // duplicates are left out here; Playing would report them twice.
    for (auto& ref : sounding_)
        if (std::find(keep.begin(), keep.end(), ref) == keep.end()) keep.push_back(ref);
    sounding_.swap(keep);
    keep.clear();
    current.clear();
}

std::vector<std::string> AudioSystem::ClipsPlayed() const {
    std::vector<std::string> out;
    out.reserve(history_.size());
    for (const auto& r : history_) out.push_back(r.clip);
    return out;
}

// Gives each source's main clip first, then its one-shots. A source held only by the listener's
// pause is still included, as isPlaying looks at the source's own pause alone.
std::vector<AudioSystem::Voice> AudioSystem::Playing() const {
    std::vector<Voice> out;
    for (const auto& ref : sounding_) {
        const AudioSource* s = ref.Get();
        if (!s || !s->isPlaying()) continue;
        const std::string name = s->gameObject() ? s->gameObject()->name() : std::string();
        const float heard = s->CurrentVolume();
        if (s->main_ && s->main_->clip)
            out.push_back(
                {name, s->main_->clip->name(), heard, static_cast<float>(s->main_->position), false});
        for (const auto& v : s->oneShots_)
            if (v.clip)
                out.push_back(
                    {name, v.clip->name(), heard * v.volumeScale, static_cast<float>(v.position), true});
    }
    return out;
}

// Counts sources, not voices: one with a main clip and two one-shots adds 1.
size_t AudioSystem::SoundingSources() const {
    return static_cast<size_t>(std::count_if(sounding_.begin(), sounding_.end(), [](const auto& ref) {
        return ref.Get() && ref.Get()->isPlaying();
    }));
}

}  // namespace audio
