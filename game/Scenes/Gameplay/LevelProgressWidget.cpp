/*
 * Builds one segment per stage with separators between them, then recolours the whole row whenever
 * the progress changes. Init has to come first, since it creates the segments that UpdateState
 * colours. UpdateState also remembers the index and state it was given, and TextLine builds its
 * text from those rather than from the segments.
 */
#include "game/Scenes/Gameplay/LevelProgressWidget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/ui/LayoutRebuilder.h"

namespace game {

const char* ToString(LevelProgressWidget::StageState state) {
    switch (state) {
        case LevelProgressWidget::StageState::Clear:
            return "Clear";
        case LevelProgressWidget::StageState::Current:
            return "Current";
        case LevelProgressWidget::StageState::Failed:
            return "Failed";
        case LevelProgressWidget::StageState::Completed:
            return "Completed";
    }
    // Reached only by a value outside the enum, such as one cast from an integer.
    return "?";
}

void LevelProgressWidget::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("_levelLabel", _levelLabel)("_nextLevelLabel", _nextLevelLabel);
    f("_stageElementParent", _stageElementParent)("_stageSeparatorParent", _stageSeparatorParent);
    f("segmentPrefab", segmentPrefab)("separatorPrefab", separatorPrefab);
}

// With stageAmount 4 this makes four segments, index 0 as left end and index 3 as right end, and
// three separators. With 0 it makes neither, and TextLine stays empty.
void LevelProgressWidget::Init(int levelNumber, int stageAmount) {
    // A second Init (a bar reused for another level) replaces the first bar.
    for (auto& s : stages_)
        if (s) engine::Destroy(s->gameObject());
    for (auto& s : separators_)
        if (s) engine::Destroy(s.Get());
    stages_.clear();
    separators_.clear();

    levelNumber_ = levelNumber;
    if (_levelLabel) _levelLabel->text = std::to_string(levelNumber);
    if (_nextLevelLabel) _nextLevelLabel->text = std::to_string(levelNumber + 1);
    for (int i = 0; i < stageAmount; ++i) {
        auto* segment = engine::Instantiate(segmentPrefab.Get(), _stageElementParent.Get());
        stages_.emplace_back(segment);
        // Tested before the right end, so the segment of a single-stage level takes the left-end
        // shape.
        if (i == 0)
            segment->SetLeftEnd();
        else if (i == stageAmount - 1)
            segment->SetRightEnd();
    }
    for (int i = 0; i < stageAmount - 1; ++i)
        separators_.emplace_back(engine::Instantiate(separatorPrefab.Get(), _stageSeparatorParent.Get()));
    // Gives every new segment the default colour and drops the index and state left from a
    // previous level.
    UpdateState(0, StageState::Clear);
    if (_stageElementParent) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(_stageElementParent.Get());
}

std::string LevelProgressWidget::TextLine() const {
    if (stages_.empty()) return {};
    const char* state = stageState_ == StageState::Failed      ? " failed"
                        : stageState_ == StageState::Completed ? " passed"
                                                               : "";
    // An index past the last stage (the outro marks every stage done that way) shows the last one.
    const size_t shown = std::min(static_cast<size_t>(std::max(stageIndex_, 0)), stages_.size() - 1) + 1;
    // The next level is computed in 64 bits, so the largest int does not overflow. With level 3,
    // five stages and index 7, the index is held to 4 and the text reads stage 5 of 5, next level
    // 4; a negative index shows stage 1.
    return fmt::format("progress: level {}, stage {} of {}{}, next level {}", levelNumber_, shown,
                       stages_.size(), state, static_cast<int64_t>(levelNumber_) + 1);
}

// With five stages, index 2 and Failed, segments 0 and 1 turn passed, 2 turns failed, 3 and 4 turn
// default. The state matters only for the segment at the index: index 5 marks all five passed, and
// a negative index sets all to default.
void LevelProgressWidget::UpdateState(int stageIndex, StageState stageState) {
    stageIndex_ = stageIndex;
    stageState_ = stageState;
    for (int i = 0; i < static_cast<int>(stages_.size()); ++i) {
        LevelProgressWidgetSegment* segment = stages_[static_cast<size_t>(i)].Get();
        if (!segment) continue;
        if (i < stageIndex) {
            segment->SetStatusPassed();
        } else if (i > stageIndex) {
            segment->SetStatusDefault();
        } else {
            switch (stageState) {
                case StageState::Clear:
                    segment->SetStatusDefault();
                    break;
                case StageState::Current:
                    segment->SetStatusCurrent();
                    break;
                case StageState::Failed:
                    segment->SetStatusFailed();
                    break;
                case StageState::Completed:
                    segment->SetStatusPassed();
                    break;
                // Raised only when a segment exists at stageIndex; the segments before it have
                // been recoloured by then.
                default:
                    throw engine::ArgumentOutOfRangeException(
                        "stageState",
                        "Specified argument was out of the range of valid values. Actual value was " +
                            std::to_string(static_cast<int>(stageState)) + ".");
            }
        }
    }
}

}  // namespace game
