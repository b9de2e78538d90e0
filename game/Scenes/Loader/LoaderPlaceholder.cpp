/*
 * Makes sure the game models exist when its scene starts, and in the editor can jump straight into
 * the current level.
 */
#include "game/Scenes/Loader/LoaderPlaceholder.h"

#include "game/Common/LevelSceneResolver.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"

namespace game {

void LoaderPlaceholder::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("enterCurrentLevelInDevelopment", enterCurrentLevelInDevelopment);
}

void LoaderPlaceholder::Start() {
    // Models that already exist are kept, so entering this scene again does not rebuild them.
    if (!ModelController::IsInitialized()) ModelController::Initialize();
    if (!enterCurrentLevelInDevelopment || !engine::Application::isEditor()) return;
    const int current = ModelController::Instance().GameData().GetCurrentLevelIndex();
    // Level 0 passes true to SkipTapToPlay, level 3 passes false.
    LevelSceneResolver::ShowScene(nullptr, LevelSceneResolver::SceneParams::ForLevel(current).SkipTapToPlay(current == 0));
}

}  // namespace game
