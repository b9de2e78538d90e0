#pragma once
// How the chapter map is entered: the chapter to show is remembered and the scene loads at once.
namespace game {

class ChapterMapHelper {
public:
    static constexpr const char* SCENE_NAME = "ChapterMap";

    static void ShowScene(int chapterIndex);
    static void ShowScene() { ShowScene(1); }
    static void ShowChapterCompletionScene(int chapterIndex);
    static void ShowLevelCompletedScene(int chapterIndex);
    // -1 when none was asked for.
    static int ChapterIndexToLoad();
    static void ResetChapterIndexToLoad();
    static int GetMaxUnlockedChapterIndex() { return 1; }

private:
    struct State {
        int chapterIndexToLoad = -1;
    };
    static State& Slot();
};

}  // namespace game
