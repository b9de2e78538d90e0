/*
 * Ties each component class to its TYPE_NAME string in the registry passed in, so that the class
 * can be found by that name. The function keeps no state of its own.
 */
#include "game/StoryLevelExtrasTypes.h"

#include "game/CensorRect/CensorRectTester.h"
#include "game/Common/UI/Debug/SplitCharacterSkinTester.h"
#include "game/Scenes/LevelEditor/SimpleGamePlayMenu.h"
#include "game/Scenes/LevelEditor/SimpleMenuManager.h"
#include "game/ThoughtBubbles/ThoughtBubbleTester.h"
#include "game/WorldCamera/FadeHole.h"
#include "game/WorldCamera/FadeHoleEditorTools.h"
#include "game/WorldCamera/RandomSkeletonAnimation.h"
#include "game/WorldCamera/WorldCameraSafeArea.h"
#include "platform/engine/TypeRegistry.h"

namespace game {

// A component added to this group needs a line here that pairs the class with its own TYPE_NAME; a
// constant left over from a copied line would register it under another component's name.
void RegisterStoryLevelExtrasTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<FadeHole>(FadeHole::TYPE_NAME);
    types.RegisterComponent<FadeHoleEditorTools>(FadeHoleEditorTools::TYPE_NAME);
    types.RegisterComponent<RandomSkeletonAnimation>(RandomSkeletonAnimation::TYPE_NAME);
    types.RegisterComponent<WorldCameraSafeArea>(WorldCameraSafeArea::TYPE_NAME);
    types.RegisterComponent<ThoughtBubbleTester>(ThoughtBubbleTester::TYPE_NAME);
    types.RegisterComponent<CensorRectTester>(CensorRectTester::TYPE_NAME);
    types.RegisterComponent<SplitCharacterSkinTester>(SplitCharacterSkinTester::TYPE_NAME);
    types.RegisterComponent<SimpleGamePlayMenu>(SimpleGamePlayMenu::TYPE_NAME);
    types.RegisterComponent<SimpleMenuManager>(SimpleMenuManager::TYPE_NAME);
    // Neither this panel nor the next one has a header named after it in the list above; both come
    // in through the other includes.
    types.RegisterComponent<SimpleGameOverPanel>(SimpleGameOverPanel::TYPE_NAME);
    types.RegisterComponent<SimpleVictoryPanel>(SimpleVictoryPanel::TYPE_NAME);
}

}  // namespace game
