/*
 * Paints a row of marker images from a LevelProgress that it reads but does not own. RefreshState
 * works the sprites out afresh on each call and nothing here listens for changes, so whoever
 * changes the stage or its pass state must call it afterwards.
 */
#include "game/Scenes/LevelEditor/SimpleGamePlayMenu.h"

#include "game/Common/Levels/LevelProgress.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

SimpleGamePlayMenu* SimpleGamePlayMenu::instance = nullptr;

void SimpleGamePlayMenu::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("stages", stages)("levelNormal", levelNormal)("levelSuccess", levelSuccess)("levelFail", levelFail);
}

void SimpleGamePlayMenu::Awake() {
    instance = this;
}

void SimpleGamePlayMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SimpleGamePlayMenu::Init(const LevelProgress& levelProgress) {
    // Only the address is kept, so the progress object must live for as long as the menu may be
    // refreshed.
    levelProgress_ = &levelProgress;
    const size_t count = levelProgress.LevelStageRegistry().Stages().size();
    // With five images and three stages, images 0 to 2 are shown and 3 and 4 hidden. Stages beyond
    // the last image get no marker.
    for (size_t i = 0; i < stages.size(); ++i)
        if (ui::Image* img = stages[i].Get()) img->gameObject()->SetActive(i < count);
    RefreshState();
}

void SimpleGamePlayMenu::RefreshState() {
    // Lets a refresh that arrives before Init pass without effect.
    if (!levelProgress_) return;
    const int current = levelProgress_->CurrentStageIndex();
    const int count = static_cast<int>(levelProgress_->LevelStageRegistry().Stages().size());
    for (int i = 0; i < count && i < static_cast<int>(stages.size()); ++i) {
        ui::Image* img = stages[static_cast<size_t>(i)].Get();
        if (!img) continue;
        ui::Sprite* sprite = levelNormal.Get();
        if (i < current) {
            sprite = levelSuccess.Get();
        } else if (i == current) {
            // Only the current stage depends on the pass state. With index 1 of three stages and
            // Failed, the row reads success, fail, normal.
            switch (levelProgress_->GetCurrentStagePassState()) {
                case StagePassState::WaitingForDecision:
                    sprite = levelNormal.Get();
                    break;
                case StagePassState::Passed:
                    sprite = levelSuccess.Get();
                    break;
                case StagePassState::Failed:
                    sprite = levelFail.Get();
                    break;
                default:
                    throw engine::ArgumentOutOfRangeException("stagePassState");
            }
        }
        img->sprite = sprite;
    }
}

}  // namespace game
