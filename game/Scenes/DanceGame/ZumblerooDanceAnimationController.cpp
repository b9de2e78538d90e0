/*
 * Picks and loops dance animations on the skeleton's track 0. SetEnabled, SetIntensity and the
 * countdown in Update all end in PlayNewAnimation, which draws a random entry from the list SetOf
 * gives for the current intensity. The time scale set from outside speeds up both the skeleton and
 * the countdown.
 */
#include "game/Scenes/DanceGame/ZumblerooDanceAnimationController.h"

#include "game/Utils/RandomUtils.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/AnimationStateData.h"

namespace game {

void ZumblerooDanceAnimationController::Serialize(engine::Fields& f) {
    f("skeleton", skeleton)("faceIcon", faceIcon);
    f("animationsIdle", animationsIdle)("animationsRegular", animationsRegular);
    f("animationsIntensive", animationsIntensive)("animationsBrutal", animationsBrutal);
}

int ZumblerooDanceAnimationController::RandomChangeInterval() {
    // The integer range leaves out its upper bound, so this gives 3, 4, 5 or 6.
    return engine::Random::Range(3, 7);
}

void ZumblerooDanceAnimationController::Init() {
    if (skeleton)
        if (auto* state = skeleton->GetAnimationState()) state->Data().SetDefaultMix(DEFAULT_MIX);
}

void ZumblerooDanceAnimationController::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) return;
    PlayNewAnimation();
    timeTillChange_ = static_cast<float>(RandomChangeInterval());
}

// The intensity is stored even while disabled, so the next SetEnabled(true) starts with the right
// set. The countdown is left as it is; the threshold in Update keeps a timed change from following
// too closely.
void ZumblerooDanceAnimationController::SetIntensity(DanceTapIntensity intensity) {
    if (intensity == intensity_) return;
    intensity_ = intensity;
    if (enabled_) PlayNewAnimation();
}

void ZumblerooDanceAnimationController::SetTimeScale(float timeScale) {
    timeScale_ = timeScale;
    if (skeleton)
        if (auto* state = skeleton->GetAnimationState()) state->SetTimeScale(timeScale);
}

void ZumblerooDanceAnimationController::Update(float deltaTime) {
    if (!enabled_) return;
    timeTillChange_ -= deltaTime * timeScale_;
    // If the countdown runs out within the threshold, it goes on below zero and the change comes
    // once the second has passed.
    if (engine::Time::time() - lastChangeTime_ >= CHANGE_TIME_THRESHOLD && timeTillChange_ < 0) {
        // One interval is added until the countdown is no longer negative: from -0.5 with r = 4 it
        // becomes 3.5, so the overshoot shortens the next wait. The loop ends because r is at
        // least 3.
        const int r = RandomChangeInterval();
        while (timeTillChange_ < 0) timeTillChange_ += static_cast<float>(r);
        PlayNewAnimation();
    }
}

const ZumblerooDanceAnimationController::AnimationList& ZumblerooDanceAnimationController::SetOf(
    DanceTapIntensity intensity) const {
    switch (intensity) {
        case DanceTapIntensity::None:
            return animationsIdle;
        case DanceTapIntensity::Regular:
            return animationsRegular;
        case DanceTapIntensity::Intensive:
            return animationsIntensive;
        case DanceTapIntensity::Brutal:
            return animationsBrutal;
    }
    // Reached only by a value outside the four enumerators.
    throw engine::ArgumentOutOfRangeException("intensity");
}

// The time is stamped first, so even a call that finds no animation to play counts as a change for
// the threshold. The draw may pick the animation already playing.
void ZumblerooDanceAnimationController::PlayNewAnimation() {
    lastChangeTime_ = engine::Time::time();
    const AnimationList& set = SetOf(intensity_);
    if (set.empty() || !skeleton) return;
    skeleton::AnimationReferenceAsset* anim = RandomUtils::GetRandom(set).Get();
    if (!anim) return;
    if (auto* state = skeleton->GetAnimationState()) state->SetAnimation(0, anim->animationName, true);
}

}  // namespace game
