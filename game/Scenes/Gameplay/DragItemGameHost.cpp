#include "game/Scenes/Gameplay/DragItemGameHost.h"

#include <utility>

#include "game/Services/Ads/GameAds.h"

namespace game {

void DragItemGameHost::Awake() { timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this); }

void DragItemGameHost::OnDestroy() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void DragItemGameHost::StartDragGame(DragItemBaseLevel*, const std::string&, int,
                                     std::function<void()> onGameFinished) {
    StopDragGame();
    onGameFinished_ = std::move(onGameFinished);
    isRunning_ = true;
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(0.f);
    StopDragGame();
}

void DragItemGameHost::StopDragGame() {
    if (!isRunning_) return;
    isRunning_ = false;
    auto onFinished = std::move(onGameFinished_);
    onGameFinished_ = nullptr;
    engine::Ref<DragItemGameHost> self = this;
    GameAds::Instance().ShowInterstitial(GameAds::INT_DIG_STAGE_FINISH, [self, onFinished](bool) {
        if (!self) return;
        if (onFinished) onFinished();
        if (self->timeScaleHandle_) self->timeScaleHandle_->SetTimeScale(1.f);
    });
}

}  // namespace game
