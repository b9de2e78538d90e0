#pragma once
// Runs a story stage's drag-item puzzle. This build has no puzzle framework yet: a started puzzle
// finishes at once, as a player who solves it instantly would see it, with the interstitial that
// ends every puzzle stage.
#include <functional>
#include <memory>
#include <string>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"

namespace game {

class DragItemBaseLevel;

class DragItemGameHost : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "DragItemGameHost";

    void StartDragGame(DragItemBaseLevel* digLevelPrefab, const std::string& embedLevelName, int globalStageNum,
                       std::function<void()> onGameFinished);
    void StopDragGame();

    bool IsRunning() const { return isRunning_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    std::function<void()> onGameFinished_;
    bool isRunning_ = false;
};

}  // namespace game
