/*
 * Turns the phase inputs of a playable graph into a checked DancePhaseRegistry. The root
 * timeline's inputs are searched for the phase mixer, the mixer's inputs are copied out as phases,
 * and these are sorted by start time and folded into one outro plus an intro and a duel per stage.
 * Validation runs last, on the finished registry, so a caller gets either a registry that passed
 * it or an exception. No state is kept between calls.
 */
#include "game/Common/DanceLevels/DancePhaseRegistryProducer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "game/Timeline/DanceLevel/DancePhaseBehavior.h"
#include "game/Timeline/DanceLevel/DancePhaseMixerBehavior.h"
#include "platform/engine/Errors.h"
#include "platform/timeline/PlayableGraph.h"
#include "platform/timeline/TimelinePlayable.h"

namespace game {

namespace {

// Equal times are legal: a phase from 3 to 3 passes with zero duration, one from 5 to 4 does not.
bool IllegalTimes(const DancePhaseRegistry::Phase& p) {
    return p.endTime < p.startTime;
}

void Validate(const DancePhaseRegistry& registry) {
    if (!registry.hasOutro) throw std::runtime_error("Phase registry has no outro phase.");
    const char* illegal = "Phase has illegal time values.";
    if (IllegalTimes(registry.outro)) throw std::runtime_error(illegal);
    for (const auto& s : registry.stages)
        if ((s.hasIntro && IllegalTimes(s.intro)) || (s.hasDuel && IllegalTimes(s.duel)))
            throw std::runtime_error(illegal);
    // The loops over the stages pass trivially on an empty list, so this case needs its own check.
    if (registry.stages.empty()) throw std::runtime_error("Phase registry has no stages.");
    for (size_t i = 0; i < registry.stages.size(); ++i) {
        if (!registry.stages[i].hasIntro)
            throw std::runtime_error(fmt::format("Stage with index {0} has no intro phase.", i));
        if (!registry.stages[i].hasDuel)
            throw std::runtime_error(fmt::format("Stage with index {0} has no duel phase.", i));
    }
}

}  // namespace

DancePhaseRegistry DancePhaseRegistryProducer::ProduceFromPlayableGraph(timeline::PlayableGraph& graph) {
    if (!graph.IsValid() || !graph.GetRootPlayable(0).IsPlayableOfType<timeline::TimelinePlayable>())
        throw std::runtime_error("Playable graph doesn't have a timeline playable. Playable graph: " +
                                 graph.ToString());
    timeline::Playable& root = graph.GetRootPlayable(0);
    timeline::Playable* mixer = nullptr;
    for (int i = 0; i < root.GetInputCount() && !mixer; ++i)
        if (root.GetInput(i).IsPlayableOfType<DancePhaseMixerBehavior>()) mixer = &root.GetInput(i);
    if (!mixer)
        throw std::runtime_error("Cannot find a DancePhaseMixerBehavior playable in the playable graph: " +
                                 graph.ToString());

    std::vector<DancePhaseRegistry::Phase> phases;
    for (int i = 0; i < mixer->GetInputCount(); ++i) {
        // An input that yields no DancePhaseBehavior is skipped, not treated as an error.
        auto* data = mixer->GetInput(i).GetBehaviour<DancePhaseBehavior>();
        if (!data) continue;
        phases.push_back({data->timeStart, data->timeEnd, data->phaseType, data->stageIndex});
    }
    // The order decides which duplicate survives, since a later phase overwrites an earlier one of
    // the same kind: of two intros for stage 0 starting at 1 and 4, the one at 4 is kept.
    std::stable_sort(phases.begin(), phases.end(),
                     [](const auto& a, const auto& b) { return a.startTime < b.startTime; });

    DancePhaseRegistry registry;
    for (const auto& phase : phases) {
        if (phase.phaseType == DancePhaseType::OutroWin) {
            registry.outro = phase;
            registry.hasOutro = true;
            continue;
        }
        // Tested before the stage lookup, so an unexpected type never creates a stage entry.
        if (phase.phaseType != DancePhaseType::StageIntro && phase.phaseType != DancePhaseType::StageDuel)
            throw engine::ArgumentOutOfRangeException(
                fmt::format("Unexpected phase type: {0}", ToString(phase.phaseType)));
        auto it = std::find_if(registry.stages.begin(), registry.stages.end(),
                               [&](const auto& s) { return s.stageIndex == phase.stageIndex; });
        if (it == registry.stages.end()) {
            registry.stages.push_back({});
            // push_back may reallocate the vector and invalidate the old iterator, so it is taken
            // afresh.
            it = registry.stages.end() - 1;
            it->stageIndex = phase.stageIndex;
        }
        if (phase.phaseType == DancePhaseType::StageIntro) {
            it->intro = phase;
            it->hasIntro = true;
        } else {
            it->duel = phase;
            it->hasDuel = true;
        }
    }
    // Stages were appended in order of their earliest phase: if stage 1 starts at 0 and stage 0 at
    // 5, the list is 1, 0 until this sort makes it 0, 1.
    std::stable_sort(registry.stages.begin(), registry.stages.end(),
                     [](const auto& a, const auto& b) { return a.stageIndex < b.stageIndex; });
    Validate(registry);
    return registry;
}

}  // namespace game
