#pragma once
// The level's progress bar: the level number at the left, the next one at the right, and one
// coloured segment per stage between them, with separators. The text screen shows it as one line.
#include <string>
#include <vector>

#include "game/Scenes/Gameplay/LevelProgressWidgetSegment.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/ITextDescribed.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class LevelProgressWidget : public engine::Behaviour, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "LevelProgressWidget";

    enum class StageState { Clear = 0, Current = 1, Failed = 2, Completed = 3 };

    engine::Ref<ui::Text> _levelLabel;
    engine::Ref<ui::Text> _nextLevelLabel;
    engine::Ref<ui::RectTransform> _stageElementParent;
    engine::Ref<ui::RectTransform> _stageSeparatorParent;
    engine::Ref<LevelProgressWidgetSegment> segmentPrefab;
    engine::Ref<engine::GameObject> separatorPrefab;

    void Init(int levelNumber, int stageAmount);
    // Stages before stageIndex show passed, stages after it unplayed.
    void UpdateState(int stageIndex, StageState stageState);

    const std::vector<engine::Ref<LevelProgressWidgetSegment>>& Stages() const { return stages_; }

    void Serialize(engine::Fields& f) override;
    // "progress: level 1, stage 2 of 6, next level 2", with " failed" or " passed" after the
    // stage when it is; empty before Init.
    std::string TextLine() const override;
    bool CoversChildren() const override { return true; }

private:
    int levelNumber_ = 0;
    int stageIndex_ = 0;
    StageState stageState_ = StageState::Clear;
    std::vector<engine::Ref<LevelProgressWidgetSegment>> stages_;
    std::vector<engine::Ref<engine::GameObject>> separators_;
};

const char* ToString(LevelProgressWidget::StageState state);

}  // namespace game
