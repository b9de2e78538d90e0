/*
 * Copies a director's stock audio clips onto simple-audio tracks. The director is first given a
 * clone of its timeline, then twins are added to that clone and bound, and a last rebuild brings
 * them into the graph. Call it once per director, since the stock tracks stay in the clone and
 * would be twinned again.
 */
#include "game/Timeline/SimpleAudioTrackTimelineSwapper.h"

#include "game/Timeline/SimpleAudioAsset.h"
#include "game/Timeline/SimpleAudioTrack.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/timeline/AudioPlayableAsset.h"
#include "platform/timeline/AudioTrack.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"

namespace game {

audio::AudioSource* SimpleAudioTrackTimelineSwapper::CreateTrackAudioSource(
    engine::GameObject& hostObject, audio::AudioMixerGroup* mixerGroup) {
    auto* source = hostObject.AddComponent<audio::AudioSource>();
    // Playback is left to the track's mixer, which calls Play itself.
    source->playOnAwake = false;
    source->outputAudioMixerGroup = mixerGroup;
    return source;
}

void SimpleAudioTrackTimelineSwapper::SwapTracks(timeline::PlayableDirector& playableDirector,
                                                 audio::AudioMixerGroup* mixerGroup) {
    timeline::TimelineAsset* source = playableDirector.playableAsset();
    if (!source) return;
    std::unique_ptr<timeline::TimelineAsset> owned = source->Clone();
    owned->SetName(source->name() + "(RuntimeClone)");
    // The director takes ownership; the raw pointer returned is what the loop below edits.
    timeline::TimelineAsset* clone = playableDirector.SetPlayableAsset(std::move(owned));
    playableDirector.RebuildGraph();
    playableDirector.Evaluate();

    for (timeline::TrackAsset* track : clone->GetOutputTracks()) {
        // Simple-audio tracks don't derive from AudioTrack, so twins are themselves passed over.
        if (!dynamic_cast<timeline::AudioTrack*>(track)) continue;
        auto* twin = clone->CreateTrack<SimpleAudioTrack>("SimpleAudio_(" + track->name() + ")");
        for (auto& clip : track->GetClips()) {
            auto* audioAsset = clip->GetAsset<timeline::AudioPlayableAsset>();
            auto* audioClip = audioAsset ? dynamic_cast<audio::AudioClip*>(audioAsset->clip.Get()) : nullptr;
            // A clip without a usable sound is logged and skipped; the rest of its track is still
            // copied, and the twin is bound even if it ends up empty.
            if (!audioClip) {
                engine::Debug::LogWarning("Broken audio asset: \"" + clip->displayName +
                                          "\" on the track: \"" + track->name() + "\"");
                continue;
            }
            auto simple = std::make_unique<SimpleAudioAsset>();
            simple->behavior.clip = audioClip;
            timeline::TimelineClip* copy = twin->CreateClip(std::move(simple));
            // Timing, name and clip-in offset carry over, while the volume keeps its default of 1.
            copy->start = clip->start;
            copy->duration = clip->duration;
            copy->displayName = clip->displayName;
            copy->clipIn = clip->clipIn;
        }
        playableDirector.SetGenericBinding(
            twin, CreateTrackAudioSource(*playableDirector.gameObject(), mixerGroup));
    }
    // The twins were created after the earlier rebuild, so the graph has to be built again to
    // include them.
    playableDirector.RebuildGraph();
}

}  // namespace game
