/*
 * Numbers a level's stages while the track's mixer is created. The clips are walked in start
 * order, each is checked against the one before it, and its times and stage index are written into
 * its asset's template. The returned mixer receives none of this directly.
 */
#include "game/Timeline/LevelStateTrack.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/Timeline/StageStateAsset.h"
#include "game/Timeline/StageStateMixerBehaviour.h"
#include "platform/engine/Errors.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"

namespace game {

std::vector<timeline::TimelineClip*> LevelStateTrack::SortByStart(
    std::span<timeline::TimelineClip* const> clips) {
    std::vector<timeline::TimelineClip*> sorted(clips.begin(), clips.end());
    // The sort must be stable, or clips with equal starts could swap places and be numbered
    // differently.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const timeline::TimelineClip* a, const timeline::TimelineClip* b) {
                         return a->ExtrapolatedStart() < b->ExtrapolatedStart();
                     });
    return sorted;
}

std::unique_ptr<timeline::PlayableBehaviour> LevelStateTrack::CreateTrackMixer(
    timeline::PlayableGraph&, engine::GameObject*, std::span<timeline::TimelineClip* const> clips) {
    // Throws, so the loop below never goes past a clip it rejects; templates written before that
    // keep their new values.
    auto fail = [this](const timeline::TimelineClip& clip, const std::string& what) {
        throw engine::ContentException(fmt::format("Timeline \"{}\", track \"{}\": clip \"{}\" {}",
                                                   timelineAsset() ? timelineAsset()->name() : std::string(),
                                                   name(), clip.displayName, what));
    };
    // Stays -1 until the first intro. Phases intro, fail, success, intro get the indexes 0, 0, 0,
    // 1.
    int stageIndex = -1;
    const timeline::TimelineClip* previous = nullptr;
    for (timeline::TimelineClip* clip : SortByStart(clips)) {
        auto* asset = clip->GetAsset<StageStateAsset>();
        if (!asset) fail(*clip, "is not a stage state clip");
        // Two phases under the playhead at once would start and finish out of order.
        if (previous && clip->start < previous->end())
            fail(*clip, "overlaps clip \"" + previous->displayName + "\"");
        previous = clip;
        StageStateBehavior& data = asset->templateData;
        data.timeStart = clip->start;
        data.timeEnd = clip->end();
        if (stageIndex == -1 && data.phaseType != StagePhaseType::StageIntro)
            throw std::runtime_error("StageIntro must be the first stage phase on the level track.");
        // Must come before the index is stored, so that an intro belongs to the stage it opens.
        if (data.phaseType == StagePhaseType::StageIntro) ++stageIndex;
        data.stageIndex = stageIndex;
    }
    return std::make_unique<StageStateMixerBehaviour>();
}

}  // namespace game
