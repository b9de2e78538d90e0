/*
 * Binds the chapter map's component classes to their TYPE_NAME strings in the registry the caller
 * passes in; nothing is kept here.
 */
#include "game/Scenes/ChapterMap/ChapterMapTypes.h"

#include "game/Scenes/ChapterMap/ChapterMapContent.h"
#include "game/Scenes/ChapterMap/ChapterMapHud.h"
#include "game/Scenes/ChapterMap/ChapterMapScene.h"
#include "game/Scenes/ChapterMap/ChapterMapTransport.h"
#include "game/Scenes/ChapterMap/CloudGroupController.h"
#include "game/Scenes/ChapterMap/FailRecapChapterCompletePopup.h"
#include "game/Scenes/ChapterMap/LevelAutoStartManager.h"
#include "game/Scenes/ChapterMap/LevelPathController.h"
#include "game/Scenes/ChapterMap/LevelPinWidget.h"
#include "game/Scenes/ChapterMap/PlayButtonWidget.h"
#include "game/Scenes/ChapterMap/RouteDotWidget.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A component class added to the chapter map needs its own line here and its header included
// above, because the call takes the class as a template argument and reads TYPE_NAME from it. The
// name is thus spelled in one place, the class itself. Plain helpers such as
// ChapterMapScene::ChapterDragNavController do not derive from Behaviour and have no entry.
void RegisterChapterMapTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<ChapterMapScene>(ChapterMapScene::TYPE_NAME);
    types.RegisterComponent<ChapterMapHud>(ChapterMapHud::TYPE_NAME);
    types.RegisterComponent<ChapterMapContent>(ChapterMapContent::TYPE_NAME);
    types.RegisterComponent<ChapterMapTransport>(ChapterMapTransport::TYPE_NAME);
    types.RegisterComponent<CloudGroupController>(CloudGroupController::TYPE_NAME);
    types.RegisterComponent<FailRecapChapterCompletePopup>(FailRecapChapterCompletePopup::TYPE_NAME);
    types.RegisterComponent<LevelAutoStartManager>(LevelAutoStartManager::TYPE_NAME);
    types.RegisterComponent<LevelPathController>(LevelPathController::TYPE_NAME);
    types.RegisterComponent<LevelPinWidget>(LevelPinWidget::TYPE_NAME);
    types.RegisterComponent<PlayButtonWidget>(PlayButtonWidget::TYPE_NAME);
    types.RegisterComponent<RouteDotWidget>(RouteDotWidget::TYPE_NAME);
}

}  // namespace game
