#include "game/Scenes/Loader/LoaderPlaceholder.h"

#include "game/Model/ModelController.h"

namespace game {

void LoaderPlaceholder::Start() {
    if (!ModelController::IsInitialized()) ModelController::Initialize();
}

}  // namespace game
