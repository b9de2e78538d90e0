#include "game/Scenes/Loader/LoaderPlaceholder.h"

#include "game/Model/ModelController.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Device.h"

namespace game {

void LoaderPlaceholder::Start() { StartRoutine(InitializeWhenReady()); }

engine::Routine LoaderPlaceholder::InitializeWhenReady() {
    // Outside development mode the game configuration comes from the kit.
    if (!engine::Application::isEditor())
        while (!kit::Ombrakit::Initialized()) co_await engine::NextFrame{};
    if (!ModelController::IsInitialized()) ModelController::Initialize();
}

}  // namespace game
