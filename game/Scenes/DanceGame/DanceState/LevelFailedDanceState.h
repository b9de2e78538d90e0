#pragma once
// A lost duel: the fail banner, then a cross-fade in whose middle the scene revives the player on
// the same stage.
#include "game/Scenes/DanceGame/DanceState/DanceStateBase.h"
#include "game/Scenes/Gameplay/LevelFailedDialog.h"
#include "platform/engine/Object.h"

namespace game {

class LevelFailedDanceState : public DanceStateBase {
public:
    using DanceStateBase::DanceStateBase;
    void OnStateBegin(DanceStateManager& manager) override;
    void OnStateEnd(DanceStateManager& manager) override;

private:
    void OnDialogCompleted();

    engine::Ref<LevelFailedDialog> levelFailedDialog_;
};

}  // namespace game
