/*
 * Runs a dance level template: it swaps the timeline's audio tracks on waking when the config asks
 * for it, advances the player's dance switcher once per frame, and plays one opponent's dances at
 * a time. Stage lookups go through a single accessor that throws on a bad index or a hole in the
 * list, so validation, positions, icons and animations all fail the same way.
 */
#include "game/Scenes/DanceGame/DanceLevel00.h"

#include <fmt/format.h>

#include <stdexcept>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Timeline/SimpleAudioTrackTimelineSwapper.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/OptionalField.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"

namespace game {

void DanceLevel00::ContestantStageConfig::Serialize(engine::Fields& f) {
    f("skeleton", skeleton)("faceIcon", faceIcon)("danceAnimations", danceAnimations);
}

void DanceLevel00::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("signalReceiver", signalReceiver)("playableCharacter", playableCharacter);
    f("musicTrackCommon", musicTrackCommon)("musicTrackDance", musicTrackDance);
    f("playableDirector", playableDirector)("playerDanceAnimations", playerDanceAnimations);
    f("contestantStageConfigArray", contestantStageConfigArray);
}

void DanceLevel00::Awake() {
    if (GameConfigWrapper::GetConfig().enableLevelSfx && playableDirector)
        SimpleAudioTrackTimelineSwapper::SwapTracks(*playableDirector, nullptr);
}

void DanceLevel00::Start() {
    playerDanceAnimations.Init();
}

void DanceLevel00::Update() {
    playerDanceAnimations.Update(engine::Time::deltaTime());
}

std::string DanceLevel00::GetLevelName() const {
    return gameObject()->name();
}

const DanceLevel00::ContestantStageConfig& DanceLevel00::Contestant(int stageIndex) const {
    // at() throws on an index past the end, and a negative index turns into a huge size_t, so -1
    // throws as well.
    const auto& c = contestantStageConfigArray.at(static_cast<size_t>(stageIndex));
    if (!c) throw std::runtime_error(fmt::format("Contestant stage {0} is null.", stageIndex));
    return *c;
}

engine::Vector3 DanceLevel00::GetContestantPosition(int stageIndex) const {
    const auto& c = Contestant(stageIndex);
    // A missing skeleton yields a default vector, while a missing entry has already thrown above.
    return c.skeleton ? c.skeleton->transform()->position() : engine::Vector3{};
}

ui::Sprite* DanceLevel00::GetContestantFaceIcon(int stageIndex) const {
    return Contestant(stageIndex).faceIcon.Get();
}

void DanceLevel00::ValidateLevelConfig(int totalStageAmount) const {
    // Checked first: a timeline of 5 stages with 4 entries throws before any entry is read.
    if (GetStageCount() != totalStageAmount)
        throw std::runtime_error("Contestant stage amount doesn't match to the timeline stage count!");
    for (int i = 0; i < GetStageCount(); ++i) {
        const auto& c = Contestant(i);
        if (!c.skeleton)
            throw std::runtime_error(fmt::format("Contestant stage {0} config has no skeleton assigned.", i));
        if (!c.faceIcon)
            throw std::runtime_error(
                fmt::format("Contestant stage {0} config has no face icon assigned.", i));
        if (c.danceAnimations.empty())
            throw std::runtime_error(fmt::format("Contestant stage {0} config has no dance animations.", i));
    }
}

void DanceLevel00::StartContestantAnimations(int stageIndex) {
    // The previous loop must end first, or two loops would run at once and only the newer could be
    // stopped.
    StopContestantAnimations();
    const auto& c = Contestant(stageIndex);
    std::vector<std::string> names;
    // Null references are dropped; if no name remains, the loop ends at once.
    for (const auto& a : c.danceAnimations)
        if (a) names.push_back(a->animationName);
    routineContestantAnimations_ = StartRoutine(ContestantDanceLoop(c.skeleton, std::move(names)));
}

void DanceLevel00::StopContestantAnimations() {
    StopRoutine(routineContestantAnimations_);
    routineContestantAnimations_ = {};
}

// Both parameters are taken by value because the routine outlives the call that starts it.
engine::Routine DanceLevel00::ContestantDanceLoop(engine::Ref<skeleton::SkeletonComponent> skeleton,
                                                  std::vector<std::string> animations) {
    if (!skeleton || animations.empty()) co_return;
    if (auto* state = skeleton->GetAnimationState()) state->Data().SetDefaultMix(CONTESTANT_DEFAULT_MIX);
    if (animations.size() == 1) {
        if (auto* state = skeleton->GetAnimationState()) state->SetAnimation(0, animations[0], true);
        co_return;
    }
    int last = -1;
    for (;;) {
        // Range excludes its upper bound, so the wait is 3 to 6 whole seconds. It also comes
        // before the first pick.
        co_await engine::WaitSeconds{static_cast<float>(engine::Random::Range(3, 7))};
        // The skeleton may have been destroyed during the wait.
        if (!skeleton) co_return;
        // Never picks the same entry twice running. With 4 animations and last = 1 the draw is 0
        // to 2: 0 stays, 1 becomes 2 and 2 becomes 3. The first pass has no last pick and draws
        // from all 4.
        int next = engine::Random::Range(0, static_cast<int>(animations.size()) - (last < 0 ? 0 : 1));
        if (last >= 0 && next >= last) ++next;
        last = next;
        if (auto* state = skeleton->GetAnimationState())
            state->SetAnimation(0, animations[static_cast<size_t>(next)], true);
    }
}

}  // namespace game
