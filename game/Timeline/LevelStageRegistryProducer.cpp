/*
 * Builds a level's stage registry from a playable graph or directly from a timeline asset. Both
 * paths expand clip data into phases, group the phases into stages by start time and validate the
 * result before wrapping it. The graph path reads times stored in the clip behaviours, the asset
 * path reads them from the clips. Structural errors throw, so a returned registry has at least one
 * stage, and its position in the list equals its stage index.
 */
#include "game/Timeline/LevelStageRegistryProducer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/Timeline/LevelStateTrack.h"
#include "game/Timeline/StageStateAsset.h"
#include "game/Timeline/StageStateMixerBehaviour.h"
#include "platform/engine/Errors.h"
#include "platform/timeline/Playable.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelineClip.h"
#include "platform/timeline/TimelinePlayable.h"
#include "platform/timeline/TimelineTypes.h"

namespace game {

using Phases = std::vector<std::shared_ptr<const StagePhaseInfo>>;
using Success = StagePhaseInfo::SuccessOptionType;

// Expands one clip into phases that share its span. An intro or fail gives one phase; a success
// clip gives one to three, depending on which optional fields are set.
void LevelStageRegistryProducer::AppendPhases(const StageStateBehavior& data, double start, double end,
                                              Phases& phases) {
    switch (data.phaseType) {
        case StagePhaseType::StageIntro:
            phases.push_back(StagePhaseInfo::CreateIntro(start, end, data.forbidIntroFastForward));
            return;
        case StagePhaseType::StageFail:
            phases.push_back(
                StagePhaseInfo::CreateFail(start, end, data.optionSprite.Get(), data.buttonOrderIndex));
            return;
        case StagePhaseType::StageSuccess:
            // A clip with a digLevel becomes a single drag-item win; its sprites, button order and
            // special handler are not passed on.
            if (data.digLevel) {
                phases.push_back(StagePhaseInfo::CreateDragItemGameSuccess(start, end, data.digLevel.Get()));
                return;
            }
            // A premium clip is typed RegularPremium instead of Primary, so on its own it does not
            // meet the Primary win that validation asks of an ordinary stage.
            phases.push_back(StagePhaseInfo::CreateSuccess(
                start, end, data.optionSprite.Get(), data.buttonOrderIndex,
                data.isRegularPremiumWin ? Success::RegularPremium : Success::Primary,
                data.specialHandler.Get()));
            // The extra options reuse the clip's times, button order and handler; only the sprite
            // and success type differ.
            if (data.optionSpriteDuplicate)
                phases.push_back(StagePhaseInfo::CreateSuccess(
                    start, end, data.optionSpriteDuplicate.Get(), data.buttonOrderIndex,
                    Success::PrimaryDuplicate, data.specialHandler.Get()));
            if (data.optionFakePremiumSprite)
                phases.push_back(StagePhaseInfo::CreateSuccess(start, end, data.optionFakePremiumSprite.Get(),
                                                               data.buttonOrderIndex, Success::FakePremium,
                                                               data.specialHandler.Get()));
            return;
    }
    // Reached only by a value outside the three cases, since each of them returns.
    throw engine::ArgumentOutOfRangeException(
        fmt::format("Unexpected phase type: {0}", static_cast<int>(data.phaseType)));
}

// An intro opens a stage, and the wins and fails after it belong to that stage until the next
// intro. Intro at 0, success at 5, fail at 6 and intro at 9 give stage 0 with one win and a fail,
// and stage 1 with only its intro.
std::vector<LevelStageInfo> LevelStageRegistryProducer::PrepareLevelStageInfoList(Phases phases) {
    // Stability keeps the phases made from one clip, which have equal starts, in the order
    // AppendPhases added them.
    std::stable_sort(phases.begin(), phases.end(),
                     [](const auto& a, const auto& b) { return a->startTime < b->startTime; });
    std::vector<LevelStageInfo> stages;
    LevelStageInfo* open = nullptr;
    for (auto& phase : phases) {
        if (phase->phaseType == StagePhaseType::StageIntro) {
            LevelStageInfo next;
            next.stageIndex = static_cast<int32_t>(stages.size());
            next.introPhase = phase;
            stages.push_back(std::move(next));
            // Taken again after each push_back, which may reallocate the vector and invalidate the
            // earlier pointer.
            open = &stages.back();
            continue;
        }
        if (!open) throw std::runtime_error("StageIntro must be the first stage state on level track");
        // Wins accumulate, but a stage holds one fail phase, so a later fail replaces an earlier
        // one.
        if (phase->phaseType == StagePhaseType::StageSuccess)
            open->winPhases.push_back(phase);
        else
            open->failPhase = phase;
    }
    return stages;
}

void LevelStageRegistryProducer::ValidateDragItemGameStage(const LevelStageInfo& stage) {
    const StagePhaseInfo* puzzle = stage.TryFindWinPhase(Success::DragItemGame);
    if (!puzzle || !puzzle->digLevel)
        throw std::runtime_error("Drag item game stage win phase is missing DIG level prefab.");
}

// A drag-item stage must have its digLevel and is excused from the Primary win that every other
// stage needs. A fail phase is optional and is not checked.
void LevelStageRegistryProducer::ValidateLevelStageIndex(const std::vector<LevelStageInfo>& stages) {
    if (stages.empty()) throw std::runtime_error("No phase found!");
    for (const LevelStageInfo& stage : stages) {
        if (!stage.introPhase)
            throw std::runtime_error(
                fmt::format("There's no intro phase for the stage index {0}", stage.stageIndex));
        if (stage.IsDragItemGameStage())
            ValidateDragItemGameStage(stage);
        else if (!stage.TryFindWinPhase(Success::Primary))
            throw std::runtime_error(
                fmt::format("There's no common win phase for the stage index {0}", stage.stageIndex));
    }
}

LevelStageRegistry LevelStageRegistryProducer::ProduceFromPlayableGraph(timeline::PlayableGraph& graph) {
    if (graph.GetRootPlayableCount() == 0 ||
        !graph.GetRootPlayable(0).IsPlayableOfType<timeline::TimelinePlayable>())
        throw std::runtime_error("Playable graph doesn't have a timeline playable. Playable graph: " +
                                 graph.ToString());
    // The stage mixer must be a direct input of the root playable; the search stops at the first
    // match.
    timeline::Playable& root = graph.GetRootPlayable(0);
    timeline::Playable* mixer = nullptr;
    for (int i = 0; i < root.GetInputCount() && !mixer; ++i)
        if (root.GetInput(i).IsPlayableOfType<StageStateMixerBehaviour>()) mixer = &root.GetInput(i);
    if (!mixer)
        throw std::runtime_error(fmt::format("Cannot find a {0} playable in the playable graph: {1}",
                                             "StageStateMixerBehaviour", graph.ToString()));
    Phases phases;
    for (int i = 0; i < mixer->GetInputCount(); ++i) {
        const auto* data = mixer->GetInput(i).GetBehaviour<StageStateBehavior>();
        if (!data) continue;
        // The span comes from the behaviour's own fields, so these must be filled in before the
        // graph is read.
        AppendPhases(*data, data->timeStart, data->timeEnd, phases);
    }
    std::vector<LevelStageInfo> stages = PrepareLevelStageInfoList(std::move(phases));
    ValidateLevelStageIndex(stages);
    return LevelStageRegistry(std::move(stages));
}

LevelStageRegistry LevelStageRegistryProducer::ProduceFromAsset(const timeline::TimelineAsset& timeline) {
    const LevelStateTrack* track = nullptr;
    // Only root tracks are searched, and the first LevelStateTrack is used.
    for (auto& root : timeline.GetRootTracks())
        if ((track = dynamic_cast<const LevelStateTrack*>(root.get()))) break;
    if (!track) throw engine::InvalidOperationException("Sequence contains no matching element");
    std::vector<timeline::TimelineClip*> clips;
    for (auto& clip : track->GetClips()) clips.push_back(clip.get());
    Phases phases;
    // Clips with another asset type are skipped. The order here also settles ties, as the later
    // stable sort keeps it for equal starts.
    for (timeline::TimelineClip* clip : LevelStateTrack::SortByStart(clips))
        if (auto* asset = clip->GetAsset<StageStateAsset>())
            AppendPhases(asset->templateData, clip->start, clip->end(), phases);
    std::vector<LevelStageInfo> stages = PrepareLevelStageInfoList(std::move(phases));
    ValidateLevelStageIndex(stages);
    return LevelStageRegistry(std::move(stages));
}

}  // namespace game
