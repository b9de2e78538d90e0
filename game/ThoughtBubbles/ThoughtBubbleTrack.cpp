/*
 * Stores each clip's start and end in its template, then creates the mixer, so the times are in
 * place before a mixer exists to use them.
 */
#include "game/ThoughtBubbles/ThoughtBubbleTrack.h"

#include "game/ThoughtBubbles/ThoughtBubbleAsset.h"
#include "game/ThoughtBubbles/ThoughtBubbleMixerBehaviour.h"
#include "game/Timeline/ClipSpanWriter.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> ThoughtBubbleTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const> clips) {
    ClipSpanWriter::Write<ThoughtBubbleAsset>(clips);
    return std::make_unique<ThoughtBubbleMixerBehaviour>();
}

}  // namespace game
