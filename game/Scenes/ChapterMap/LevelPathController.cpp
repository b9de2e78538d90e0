/*
 * Maps a chapter's run of global level indices onto the fixed slots of the path and drives the
 * pins and dots from that mapping. Initialize must come first, since it sets the start index and
 * level count that the index conversions use. After it, UpdateLevelPinState shows a given progress
 * at once, while AnimateUnlockProgress plays the step from one level to another as a tween
 * sequence. Actions handed over during that sequence wait in a list that its completion empties.
 */
#include "game/Scenes/ChapterMap/LevelPathController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/tween/Tweens.h"

namespace game {

void LevelPathController::LevelEntry::Serialize(engine::Fields& f) {
    f("levelPin", levelPin)("routeDots", routeDots);
}

void LevelPathController::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("levelEntries", levelEntries);
}

void LevelPathController::Initialize(const std::vector<LevelRepoModel::LevelInfo>& levels) {
    if (levels.empty()) throw engine::ArgumentException("A chapter must list at least one level", "levels");
    levelInfoList_ = levels;
    globalStartLevelIndex_ = levels.front().globalLevelIndex;
    totalValidLevels_ = 0;
    pinClicks_.clear();
    for (size_t i = 0; i < levelEntries.size(); ++i) {
        LevelEntry& entry = levelEntries[i];
        const int slot = static_cast<int>(i);
        // Indices run on from the first level: with a start of 10, slot 2 gets global index 12,
        // and its pin shows 13 because the label counts from one.
        entry.globalLevelIndex = globalStartLevelIndex_ + slot;
        entry.chapterLevelIndex = slot;
        LevelPinWidget* pin = entry.levelPin.Get();
        if (pin) {
            pin->SetLevelNum(globalStartLevelIndex_ + slot + 1);
            if (!pin->IsPermanentlyDisabled() &&
                pin->GetVisualState() != LevelPinWidget::VisualState::Unvisited)
                pin->SetVisualState(LevelPinWidget::VisualState::Unvisited);
        }
        if (i < levels.size()) {
            entry.levelInfo = levels[i];
            entry.hasLevel = true;
            ++totalValidLevels_;
        } else {
            entry.levelInfo = {};
            entry.hasLevel = false;
            if (pin) pin->SetPermanentlyDisabled(true);
            // Replaces the index computed above, so a slot without a level carries no global index
            // that a real level could have.
            entry.globalLevelIndex = -1;
            entry.chapterLevelIndex = -1;
        }
        for (auto& dot : entry.routeDots)
            if (dot) dot->SetFilled(false);
        if (pin) {
            const engine::Ref<LevelPinWidget> pinRef(pin);
            pinClicks_.push_back(pin->OnClicked.Subscribe([this, slot, pinRef] {
                // The index is read from the entry at the time of the click, not stored when
                // subscribing.
                OnLevelClicked.Invoke(pinRef.Get(), levelEntries[static_cast<size_t>(slot)].globalLevelIndex);
            }));
        }
    }
}

bool LevelPathController::IsLevelPinDisabled(const LevelEntry& entry) {
    return !entry.hasLevel || entry.levelInfo.isDisabled;
}

void LevelPathController::SetPinState(LevelEntry& entry, LevelPinWidget::VisualState state) {
    if (!entry.levelPin || entry.levelPin->IsPermanentlyDisabled()) return;
    // A disabled level shows as Unvisited whatever state was asked for, which also makes its pin
    // ignore touches and clicks.
    entry.levelPin->SetVisualState(IsLevelPinDisabled(entry) ? LevelPinWidget::VisualState::Unvisited
                                                             : state);
}

void LevelPathController::UpdateLevelPinState(int lastUnlockedLevelGlobalIndex) {
    // With a start of 10 and level 12 unlocked last, rel is 2: slots 0 and 1 are Passed, slot 2 is
    // Current and later ones are Unvisited. A negative rel leaves them all Unvisited; one past the
    // last slot makes the usable ones Passed.
    const int rel = lastUnlockedLevelGlobalIndex - globalStartLevelIndex_;
    for (size_t i = 0; i < levelEntries.size(); ++i) {
        LevelEntry& entry = levelEntries[i];
        const int slot = static_cast<int>(i);
        using S = LevelPinWidget::VisualState;
        SetPinState(entry, slot == rel ? S::Current : slot < rel ? S::Passed : S::Unvisited);
        // A slot without a level keeps its dots empty, however far the player got.
        for (auto& dot : entry.routeDots)
            if (dot) dot->SetFilled(entry.hasLevel && slot < rel);
    }
}

void LevelPathController::AnimateUnlockProgress(int globalLevelIndexFrom, int globalLevelIndexTo) {
    tweenProgressAnim_.Kill();
    const int fromSlot = GlobalToLevelEntryIndexClamped(globalLevelIndexFrom);
    const int toSlot = GlobalToLevelEntryIndexClamped(globalLevelIndexTo);
    // Clamping hides that the target lies past the chapter, so it is noted here. With levels 10 to
    // 12, a walk from 12 to 13 has both ends at slot 2: the loop adds nothing, and the final
    // callback marks that pin Passed instead of Current.
    const bool beyondLast = globalLevelIndexTo > MaxGlobalLevelIndex();
    auto seq = tween::NewSequence();
    seq.AppendInterval(UNLOCK_START_DELAY);
    for (int i = fromSlot; i < toSlot; ++i) {
        // The callbacks run later, so they capture indices and look the entry up again rather than
        // hold a reference into the vector.
        seq.AppendCallback([this, i] {
            LevelEntry& entry = levelEntries[static_cast<size_t>(i)];
            SetPinState(entry, LevelPinWidget::VisualState::Passed);
            if (entry.levelPin) entry.levelPin->AnimateBounce();
        });
        seq.AppendInterval(UNLOCK_PIN_DELAY);
        const size_t dots = levelEntries[static_cast<size_t>(i)].routeDots.size();
        for (size_t k = 0; k < dots; ++k) {
            seq.AppendCallback([this, i, k] {
                auto& dot = levelEntries[static_cast<size_t>(i)].routeDots[k];
                if (!dot) return;
                dot->SetFilled(true);
                dot->AnimateBounce();
            });
            // Each further dot follows faster than the one before: the waits are 0.2, 0.15, then
            // 0.1125 seconds.
            seq.AppendInterval(UNLOCK_DOT_DELAY * std::pow(UNLOCK_DOT_DELAY_FACTOR, static_cast<float>(k)));
        }
    }
    seq.AppendCallback([this, toSlot, beyondLast] {
        LevelEntry& entry = levelEntries[static_cast<size_t>(toSlot)];
        SetPinState(entry,
                    beyondLast ? LevelPinWidget::VisualState::Passed : LevelPinWidget::VisualState::Current);
        if (entry.levelPin) entry.levelPin->AnimateBounce();
    });
    seq.OnComplete([this] { CompleteUnlockProgress(); });
    seq.SetLink(gameObject());
    tweenProgressAnim_ = seq;
}

void LevelPathController::CompleteUnlockProgress() {
    // The list is moved out before the loop, so an action that queues another one does not change
    // the vector being walked.
    auto actions = std::move(afterUnlockActions_);
    afterUnlockActions_.clear();
    for (auto& action : actions)
        if (action) action();
}

void LevelPathController::ExecuteAfterUnlockProgressAnimation(std::function<void()> action) {
    // Set even when the action runs at once or is empty; it records that the method was called,
    // not that something is waiting.
    hasExecuteAfterUnlockProgressAnimationSet_ = true;
    if (!IsUnlockProgressAnimating()) {
        if (action) action();
        return;
    }
    afterUnlockActions_.push_back(std::move(action));
}

float LevelPathController::GetLevelNormalizedY(int globalLevelIndex) const {
    // With fewer than two slots the division below would have a divisor of zero or less.
    if (LevelCapacity() < 2) return 0;
    // The scale covers the slots of the template, not the levels in use: with 5 slots, slot 2 lies
    // at 0.5, and a chapter of 3 levels ends there.
    return static_cast<float>(GlobalToLevelEntryIndexClamped(globalLevelIndex)) /
           static_cast<float>(LevelCapacity() - 1);
}

int LevelPathController::GlobalToLevelEntryIndexClamped(int globalLevelIndex) const {
    // Before Initialize the level count is 0 and the maximum is one below the minimum. The inner
    // max lifts it, because std::clamp requires that the upper bound is not below the lower one.
    return std::clamp(globalLevelIndex, MinGlobalLevelIndex(),
                      std::max(MinGlobalLevelIndex(), MaxGlobalLevelIndex())) -
           globalStartLevelIndex_;
}

// Unlike the clamped variant, this searches the slots that have a level and answers -1 for an
// index outside the chapter.
int LevelPathController::GlobalToLevelEntryIndex(int globalLevelIndex) const {
    for (size_t i = 0; i < levelEntries.size(); ++i)
        if (levelEntries[i].hasLevel && levelEntries[i].globalLevelIndex == globalLevelIndex)
            return static_cast<int>(i);
    return -1;
}

// The reference points into levelEntries, so it is valid only until that vector is resized.
const LevelPathController::LevelEntry& LevelPathController::FindEntry(int globalLevelIndex) const {
    const int i = GlobalToLevelEntryIndex(globalLevelIndex);
    if (i < 0)
        throw engine::InvalidOperationException("Cannot find a LevelEntry for global level index: " +
                                                std::to_string(globalLevelIndex));
    return levelEntries[static_cast<size_t>(i)];
}

}  // namespace game
