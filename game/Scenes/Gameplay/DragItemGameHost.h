#pragma once
// Runs a drag-item puzzle in a story stage in place of its option buttons. StartDragGame ends a
// puzzle still running, creates the puzzle screen over the story and pauses the story through the
// host's own time-scale handle; after Continue, StopDragGame shows "ad_int_dig_stage_finish",
// hides and removes the puzzle, calls the finish callback (the story plays the stage's success
// phase) and releases the pause. A puzzle never fails.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/Common/DragItemGame/DragItemGameController.h"
#include "game/Common/TimeScaleManager.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class DragItemBaseLevel;

class DragItemGameHost : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DragItemGameHost";

    engine::Ref<DragItemGameController> gameControllerPrefab;
    NoConnectionPopup::Manager noConnectionPopup;

    void StartDragGame(DragItemBaseLevel* digLevelPrefab, const std::string& embedLevelName,
                       int32_t globalStageNum, std::function<void()> onGameFinished);
    void StopDragGame();
    void ShowNoConnectionPopup();

    DragItemGameController* GameControllerInstance() const { return gameControllerInstance_.Get(); }
    bool IsRunning() const { return static_cast<bool>(gameControllerInstance_); }
    TimeScaleManager::Handle* TimeScaleHandle() const { return timeScaleHandle_.get(); }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    engine::Ref<DragItemGameController> gameControllerInstance_;
    std::function<void()> onGameFinishedAction_;
    // Counts started puzzles: the ad answer of an ended puzzle must not release the pause a newer
    // puzzle holds.
    uint64_t generation_ = 0;
};

}  // namespace game
