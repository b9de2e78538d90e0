/*
 * Creates one puzzle at a time and ends it through an interstitial, holding the story's time scale
 * at 0 in between. StartDragGame stores the finish callback and the controller; StopDragGame takes
 * both out again and hands them to the ad's answer. Awake must have run first, as without the
 * handle a puzzle runs with no pause.
 */
#include "game/Scenes/Gameplay/DragItemGameHost.h"

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void DragItemGameHost::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("gameControllerPrefab", gameControllerPrefab);
    f("noConnectionPopup", noConnectionPopup);
}

void DragItemGameHost::Awake() {
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
}

void DragItemGameHost::OnDestroy() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void DragItemGameHost::StartDragGame(DragItemBaseLevel* digLevelPrefab, const std::string& embedLevelName,
                                     int32_t globalStageNum, std::function<void()> onGameFinished) {
    StopDragGame();
    // Raised after StopDragGame has captured the old number. If puzzle 1 is replaced by puzzle 2,
    // a late ad answer carries 1, finds 2 and leaves the time scale at 0.
    ++generation_;
    onGameFinishedAction_ = std::move(onGameFinished);
    if (!gameControllerPrefab) throw engine::ArgumentNullException("gameControllerPrefab");
    DragItemGameController* controller = engine::Instantiate(gameControllerPrefab.Get(), transform(), false);
    gameControllerInstance_ = controller;
    engine::Ref<DragItemGameHost> self = this;
    controller->InitLevel(
        digLevelPrefab,
        [self] {
            if (self) self->StopDragGame();
        },
        [self] {
            if (self) self->ShowNoConnectionPopup();
        });
    controller->AddTelemetryEventParam({"embed_level_name", embedLevelName});
    controller->AddTelemetryEventParam({"global_stage_num", static_cast<int64_t>(globalStageNum)});
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(0);
}

void DragItemGameHost::StopDragGame() {
    if (!gameControllerInstance_) return;
    engine::Ref<DragItemGameController> controller = gameControllerInstance_;
    // The members are emptied before the ad is requested, so a second stop returns at once and a
    // new puzzle can fill them while the ad is still open.
    std::function<void()> finished = std::move(onGameFinishedAction_);
    gameControllerInstance_.Reset();
    onGameFinishedAction_ = nullptr;
    engine::Ref<DragItemGameHost> self = this;
    const uint64_t generation = generation_;
    // The answer's flag is ignored: the puzzle ends the same way whatever the ad did. The callback
    // runs before the pause is released, so if it starts another puzzle the generation differs and
    // the pause stays.
    GameAds::Instance().ShowInterstitial(
        GameAds::INT_DIG_STAGE_FINISH, [self, controller, finished, generation](bool) {
            if (controller) controller->HideAndDestroy();
            if (finished) finished();
            if (self && self->generation_ == generation && self->timeScaleHandle_)
                self->timeScaleHandle_->SetTimeScale(1);
        });
}

void DragItemGameHost::ShowNoConnectionPopup() {
    noConnectionPopup.Show();
}

}  // namespace game
