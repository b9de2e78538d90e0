#pragma once
// Builds a level's stage registry from its level-state track, validating the layout, so that a
// malformed level fails while it loads.
#include <memory>
#include <vector>

#include "game/Timeline/LevelStageRegistry.h"

namespace timeline {
class PlayableGraph;
class TimelineAsset;
}  // namespace timeline

namespace game {

class StageStateBehavior;

class LevelStageRegistryProducer {
public:
    // From the running graph (its clip templates carry the times the track wrote).
    static LevelStageRegistry ProduceFromPlayableGraph(timeline::PlayableGraph& graph);
    // From a timeline asset that is not running, with the clips' own times.
    static LevelStageRegistry ProduceFromAsset(const timeline::TimelineAsset& timeline);

    // The phases one clip's data makes, appended to `phases`.
    static void AppendPhases(const StageStateBehavior& data, double start, double end,
                             std::vector<std::shared_ptr<const StagePhaseInfo>>& phases);
    static std::vector<LevelStageInfo> PrepareLevelStageInfoList(
        std::vector<std::shared_ptr<const StagePhaseInfo>> phases);
    static void ValidateLevelStageIndex(const std::vector<LevelStageInfo>& stages);
    static void ValidateDragItemGameStage(const LevelStageInfo& stage);
};

}  // namespace game
