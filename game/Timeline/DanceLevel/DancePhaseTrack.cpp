/*
 * Numbers a dance level's stages while building the track's mixer. Clips are walked in start
 * order, and each one's span and stage index go into its asset's template. The order matters
 * because a duel takes the number of the last intro before it.
 */
#include "game/Timeline/DanceLevel/DancePhaseTrack.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "game/Timeline/DanceLevel/DancePhaseAsset.h"
#include "game/Timeline/DanceLevel/DancePhaseMixerBehavior.h"

namespace game {

std::unique_ptr<timeline::PlayableBehaviour> DancePhaseTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const> clips) {
    // A copy of the pointers is sorted, as the span is read-only; clips with equal starts keep
    // their given order.
    std::vector<timeline::TimelineClip*> sorted(clips.begin(), clips.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const timeline::TimelineClip* a, const timeline::TimelineClip* b) {
                         return a->ExtrapolatedStart() < b->ExtrapolatedStart();
                     });
    int stageCounter = -1;
    for (timeline::TimelineClip* clip : sorted) {
        auto* asset = clip->GetAsset<DancePhaseAsset>();
        if (!asset) continue;
        DancePhaseBehavior& data = asset->templateData;
        data.timeStart = clip->start;
        data.timeEnd = clip->end();
        switch (data.phaseType) {
            case DancePhaseType::StageIntro:
                // Intro, duel, intro, duel are numbered 0, 0, 1, 1.
                data.stageIndex = ++stageCounter;
                break;
            case DancePhaseType::StageDuel:
                if (stageCounter == -1)
                    throw std::runtime_error("StageIntro must be the first stage phase on the level track.");
                data.stageIndex = stageCounter;
                break;
            default:
                // An outro keeps the stage index its template already holds, -1 by default.
                break;
        }
    }
    return std::make_unique<DancePhaseMixerBehavior>();
}

}  // namespace game
