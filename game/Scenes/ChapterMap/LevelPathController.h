#pragma once
// The level path of one chapter map template: fixed slots from the bottom of the map to the top,
// each a pin and the route dots toward the next pin. It binds a chapter's levels to the slots,
// shows the progress at once or walks it forward pin by pin, and gives each level's scroll
// position.
#include <functional>
#include <vector>

#include "game/Model/LevelRepoModel.h"
#include "game/Scenes/ChapterMap/LevelPinWidget.h"
#include "game/Scenes/ChapterMap/RouteDotWidget.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/tween/Sequence.h"

namespace game {

class LevelPathController : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelPathController";
    static constexpr float UNLOCK_START_DELAY = 0.1f;
    static constexpr float UNLOCK_PIN_DELAY = 0.35f;
    static constexpr float UNLOCK_DOT_DELAY = 0.2f;
    static constexpr float UNLOCK_DOT_DELAY_FACTOR = 0.75f;

    struct LevelEntry {
        int globalLevelIndex = -1;
        int chapterLevelIndex = -1;
        LevelRepoModel::LevelInfo levelInfo;
        engine::Ref<LevelPinWidget> levelPin;
        std::vector<engine::Ref<RouteDotWidget>> routeDots;
        bool hasLevel = false;

        void Serialize(engine::Fields& f);
    };

    std::vector<LevelEntry> levelEntries;

    engine::Event<LevelPinWidget*, int> OnLevelClicked;

    // The chapter's levels in ascending global order; at least one.
    void Initialize(const std::vector<LevelRepoModel::LevelInfo>& levels);
    void UpdateLevelPinState(int lastUnlockedLevelGlobalIndex);
    void AnimateUnlockProgress(int globalLevelIndexFrom, int globalLevelIndexTo);
    // At once when no unlock animation runs, else when it completes.
    void ExecuteAfterUnlockProgressAnimation(std::function<void()> action);
    bool HasExecuteAfterUnlockProgressAnimationSet() const {
        return hasExecuteAfterUnlockProgressAnimationSet_;
    }
    bool IsUnlockProgressAnimating() const {
        return tweenProgressAnim_.IsActive() && !tweenProgressAnim_.IsComplete();
    }

    float GetLevelNormalizedY(int globalLevelIndex) const;
    float GetLevelNormalizedYFirst() const { return GetLevelNormalizedY(MinGlobalLevelIndex()); }
    float GetLevelNormalizedYLast() const { return GetLevelNormalizedY(MaxGlobalLevelIndex()); }
    int MinGlobalLevelIndex() const { return globalStartLevelIndex_; }
    int MaxGlobalLevelIndex() const { return globalStartLevelIndex_ + totalValidLevels_ - 1; }
    int LevelCapacity() const { return static_cast<int>(levelEntries.size()); }
    int TotalValidLevels() const { return totalValidLevels_; }
    int GlobalToLevelEntryIndexClamped(int globalLevelIndex) const;
    int GlobalToLevelEntryIndexUnclamped(int globalLevelIndex) const {
        return globalLevelIndex - globalStartLevelIndex_;
    }
    int GlobalToLevelEntryIndex(int globalLevelIndex) const;
    // Raises when no slot holds the index.
    const LevelEntry& FindEntry(int globalLevelIndex) const;
    static bool IsLevelPinDisabled(const LevelEntry& entry);

    void Serialize(engine::Fields& f) override;

private:
    void SetPinState(LevelEntry& entry, LevelPinWidget::VisualState state);
    void CompleteUnlockProgress();

    std::vector<LevelRepoModel::LevelInfo> levelInfoList_;
    int globalStartLevelIndex_ = 0;
    int totalValidLevels_ = 0;
    tween::Sequence tweenProgressAnim_;
    bool hasExecuteAfterUnlockProgressAnimationSet_ = false;
    std::vector<std::function<void()>> afterUnlockActions_;
    std::vector<engine::Subscription> pinClicks_;
};

}  // namespace game
