/*
 * Remembers which chapter to show in a runtime service, then loads the map scene, whose Awake
 * reads the index back. Reading does not clear it.
 */
#include "game/Scenes/ChapterMap/ChapterMapHelper.h"

#include "game/Scenes/ChapterMap/ChapterMapScene.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace game {

ChapterMapHelper::State& ChapterMapHelper::Slot() {
    return engine::Runtime::Current()->GetService<State>();
}

void ChapterMapHelper::ShowScene(int chapterIndex) {
    Slot().chapterIndexToLoad = chapterIndex;
    engine::SceneManager::LoadScene(SCENE_NAME);
}

void ChapterMapHelper::ShowChapterCompletionScene(int chapterIndex) {
    // The mode has to be set before ShowScene, which starts the load.
    ChapterMapScene::SetToChapterCompletionMode();
    ShowScene(chapterIndex);
}

void ChapterMapHelper::ShowLevelCompletedScene(int chapterIndex) {
    ChapterMapScene::ScheduleNextLevelLaunchAfterAnimations();
    ShowScene(chapterIndex);
}

int ChapterMapHelper::ChapterIndexToLoad() {
    return Slot().chapterIndexToLoad;
}

void ChapterMapHelper::ResetChapterIndexToLoad() {
    // With -1 stored, the scene picks a random chapter.
    Slot().chapterIndexToLoad = -1;
}

}  // namespace game
