#pragma once
// Turns the tap area's taps and drags into points: one per tap, one per 0.75 inch of drag travel
// (at most one per drag event), draws the player's bar and raises the goal event once the score
// passes the goal.
#include <memory>

#include "game/Config/DanceGameConfig.h"
#include "game/Scenes/DanceGame/DanceVibroManager.h"
#include "game/Scenes/DanceGame/UI/DanceProgressWidget.h"
#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"
#include "game/Scenes/DanceGame/UI/TapArea.h"
#include "game/Scenes/DanceGame/UI/TapEffectManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace game {

class DanceTapHandler {
public:
    static constexpr float DRAG_REWARD_STEP_INCHES = 0.75f;
    static constexpr int LIMITED_MAX_POINTERS = 2;
    // The diagonal assumed when the screen reports no DPI.
    static constexpr float FALLBACK_SCREEN_DIAGONAL_INCHES = 5.f;

    // Any piece but the tap area may be null.
    DanceTapHandler(TapArea& tapArea, DanceProgressWidget* danceProgressWidget,
                    TapEffectManager* tapEffectManager, DanceRewardEffectWidget* rewardFlyingEffect);
    DanceTapHandler(const DanceTapHandler&) = delete;
    DanceTapHandler& operator=(const DanceTapHandler&) = delete;
    ~DanceTapHandler() { Dispose(); }

    engine::Event<engine::Vector2> onUserTap;
    engine::Event<> onGoalReached;

    void Reset(float scoreCurrent, float scoreGoal);
    void SetEnabled(bool enabled);
    void SimulateUserTap(engine::Vector2 screenPos) { RewardPlayer(screenPos); }
    void Update();
    void Dispose();

    float GetCurrentProgress() const;
    float ScoreGoal() const { return scoreGoal_; }
    float ScoreCurrent() const { return scoreCurrent_; }
    float TapAreaDpi() const { return tapAreaDpi_; }
    float DragTravelInches() const { return dragTravelInches_; }
    bool IsGoalReached() const { return isGoalReached_; }

private:
    void HandleUserTap(engine::Vector2 screenPos) { RewardPlayer(screenPos); }
    void HandleDragBegin(engine::Vector2 screenPos);
    void HandleDragUpdate(engine::Vector2 screenPos);
    void RewardPlayer(engine::Vector2 screenPos);

    DanceVibroManager vibroManager_;
    engine::Ref<TapArea> tapArea_;
    engine::Ref<DanceProgressWidget> danceProgressWidget_;
    TapEffectManager* tapEffectManager_;
    engine::Ref<DanceRewardEffectWidget> rewardFlyingEffect_;
    DanceGameConfig* danceGameConfig_;
    float scoreCurrent_ = 0;
    float scoreGoal_ = 100;
    bool isGoalReached_ = false;
    float tapAreaDpi_ = 1;
    engine::Vector2 lastDragPos_;
    float dragTravelInches_ = 0;
    engine::Subscription tapSub_, dragBeginSub_, dragUpdateSub_, dragEndSub_;
    bool disposed_ = false;
};

}  // namespace game
