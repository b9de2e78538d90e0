#include "game/Scenes/Loader/LoaderPlaceholder.h"

#include "game/Common/LevelSceneResolver.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"

namespace game {

void LoaderPlaceholder::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("enterCurrentLevelInDevelopment", enterCurrentLevelInDevelopment);
}

void LoaderPlaceholder::Start() { StartRoutine(InitializeWhenReady()); }

engine::Routine LoaderPlaceholder::InitializeWhenReady() {
    // Outside development mode the game configuration comes from the kit.
    if (!engine::Application::isEditor())
        while (!kit::Ombrakit::Initialized()) co_await engine::NextFrame{};
    if (!ModelController::IsInitialized()) ModelController::Initialize();
    if (!enterCurrentLevelInDevelopment || !engine::Application::isEditor()) co_return;
    const int current = ModelController::Instance().GameData().GetCurrentLevelIndex();
    LevelSceneResolver::ShowScene(nullptr, LevelSceneResolver::SceneParams::ForLevel(current).SkipTapToPlay(current == 0));
}

}  // namespace game
