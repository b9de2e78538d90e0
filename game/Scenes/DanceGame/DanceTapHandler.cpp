/*
 * Scores the player's touches during a duel. Taps and sufficiently long drags both end in
 * RewardPlayer, which adds the point and plays its effects, while Update, polled separately, moves
 * the bar and raises the goal event. Reset starts a new round on the same object. The input
 * callbacks capture a raw this, so they live only until Dispose, which the destructor also calls.
 */
#include "game/Scenes/DanceGame/DanceTapHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "platform/engine/Device.h"

namespace game {

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();
}

DanceTapHandler::DanceTapHandler(TapArea& tapArea, DanceProgressWidget* danceProgressWidget,
                                 TapEffectManager* tapEffectManager,
                                 DanceRewardEffectWidget* rewardFlyingEffect)
    : tapArea_(&tapArea),
      danceProgressWidget_(danceProgressWidget),
      tapEffectManager_(tapEffectManager),
      rewardFlyingEffect_(rewardFlyingEffect),
      danceGameConfig_(&GameConfigWrapper::GetConfig().danceGameConfig),
      lastDragPos_{INF, INF} {
    const float W = static_cast<float>(engine::Screen::width());
    const float H = static_cast<float>(engine::Screen::height());
    const float diag = std::sqrt(W * W + H * H);
    float dpi = engine::Screen::dpi();
    // With no DPI reported, diag / dpi below comes out as exactly the fallback diagonal of 5
    // inches.
    if (dpi == 0) dpi = diag / FALLBACK_SCREEN_DIAGONAL_INCHES;
    const engine::Rect r = tapArea.GetTapAreaRect();
    // The tap area's diagonal in pixels over the screen's diagonal in inches; for an area covering
    // the whole screen this equals dpi.
    tapAreaDpi_ = std::sqrt(r.width * r.width + r.height * r.height) / (diag / dpi);

    // Read only here, so changing the setting later affects the next handler built;
    // allowDragInput, in contrast, is read on each drag update.
    if (danceGameConfig_->limitMultitouch) tapArea.maxPointers = LIMITED_MAX_POINTERS;
    tapSub_ = tapArea.onUserTap.Subscribe([this](engine::Vector2 p) { HandleUserTap(p); });
    dragBeginSub_ = tapArea.onUserDragBegin.Subscribe([this](engine::Vector2 p) { HandleDragBegin(p); });
    dragUpdateSub_ = tapArea.onUserDragUpdate.Subscribe([this](engine::Vector2 p) { HandleDragUpdate(p); });
    // The end position counts as a last drag update.
    dragEndSub_ = tapArea.onUserDragEnd.Subscribe([this](engine::Vector2 p) { HandleDragUpdate(p); });
}

void DanceTapHandler::Reset(float scoreCurrent, float scoreGoal) {
    scoreCurrent_ = scoreCurrent;
    scoreGoal_ = scoreGoal;
    isGoalReached_ = false;
    // Infinity marks that there is no drag start, which makes the next drag update begin afresh
    // and clear the old travel.
    lastDragPos_ = {INF, INF};
}

void DanceTapHandler::SetEnabled(bool enabled) {
    // Blocks touches at their source only; SimulateUserTap goes straight to RewardPlayer and still
    // scores.
    if (tapArea_) tapArea_->SetInputEnabled(enabled);
}

void DanceTapHandler::HandleDragBegin(engine::Vector2 screenPos) {
    lastDragPos_ = screenPos;
    dragTravelInches_ = 0;
}

void DanceTapHandler::HandleDragUpdate(engine::Vector2 screenPos) {
    // A drag that outlived a reset has no start to measure from: it starts again here rather
    // than travelling an infinite distance.
    if (!std::isfinite(lastDragPos_.x) || !std::isfinite(lastDragPos_.y)) {
        HandleDragBegin(screenPos);
        return;
    }
    const float dx = screenPos.x - lastDragPos_.x, dy = screenPos.y - lastDragPos_.y;
    dragTravelInches_ += std::sqrt(dx * dx + dy * dy) / tapAreaDpi_;
    lastDragPos_ = screenPos;
    if (dragTravelInches_ > DRAG_REWARD_STEP_INCHES && danceGameConfig_->allowDragInput) {
        // Keeps the remainder towards the next point: a jump of 1.6 inches pays one point and
        // leaves 0.1, not two points. Travel of exactly 0.75 does not pay yet.
        dragTravelInches_ = std::fmod(dragTravelInches_, DRAG_REWARD_STEP_INCHES);
        RewardPlayer(screenPos);
    }
}

void DanceTapHandler::RewardPlayer(engine::Vector2 screenPos) {
    // Counted before onUserTap is raised, so listeners read a score that includes this point.
    scoreCurrent_ += 1;
    if (tapEffectManager_) tapEffectManager_->CreateEffect(screenPos);
    vibroManager_.LightImpact(false);
    if (rewardFlyingEffect_ && danceProgressWidget_)
        rewardFlyingEffect_->CreateEffect({screenPos.x, screenPos.y, 0},
                                          danceProgressWidget_->GetPlayerKnobPosition(), 1, 1, 1);
    onUserTap.Invoke(screenPos);
}

float DanceTapHandler::GetCurrentProgress() const {
    // Avoids dividing by zero; a goal of zero or less counts as complete.
    if (scoreGoal_ <= 0) return 1;
    return std::clamp(scoreCurrent_, 0.f, scoreGoal_) / scoreGoal_;
}

void DanceTapHandler::Update() {
    const float t = GetCurrentProgress();
    // Ease-out curve: the bar runs ahead early and slows near the end, so half the goal shows as
    // 0.75, while 0 and 1 stay put.
    if (danceProgressWidget_) danceProgressWidget_->SetProgressPlayer(t * (2 - t));
    // The goal must be exceeded: with a goal of 30 the bar is full at 30 points, but the event
    // comes at 31. The flag keeps it to one event until the next Reset.
    if (!isGoalReached_ && scoreCurrent_ > scoreGoal_) {
        isGoalReached_ = true;
        onGoalReached.Invoke();
    }
}

void DanceTapHandler::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    tapSub_.Reset();
    dragBeginSub_.Reset();
    dragUpdateSub_.Reset();
    dragEndSub_.Reset();
    if (tapArea_) tapArea_->maxPointers = -1;
}

}  // namespace game
