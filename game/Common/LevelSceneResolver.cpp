/*
 * Turns a request to play a level into the launch of one of two scenes. ShowScene settles the
 * level index, looks the level up and chooses the scene by its gameplay type. A converter then
 * copies the request into that scene's own parameters, which are moved into the scene's ShowScene,
 * along with the transition manager if there is one.
 */
#include "game/Common/LevelSceneResolver.h"

#include "game/Model/GameData.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Model/Levels/LevelAssetRef.h"
#include "game/Model/ModelController.h"
#include "platform/engine/Errors.h"

namespace game {

LevelSceneResolver::SceneParams LevelSceneResolver::SceneParams::ForLevel(int globalLevelIndex) {
    SceneParams params;
    params.levelIndex = globalLevelIndex;
    return params;
}

LevelSceneResolver::SceneParams& LevelSceneResolver::SceneParams::ReturnFromFailRecap(int levelIndex,
                                                                                      int stageIndex) & {
    // The flag and both indices are set together, since the converters read the indices only when
    // the flag is true.
    isReturningFromFailRecap = true;
    failRecapLevelIndex = levelIndex;
    failRecapStageIndex = stageIndex;
    return *this;
}

void LevelSceneResolver::ShowScene(ISceneTransitionManager* sceneTransitions, SceneParams& sceneParams) {
    ModelController& model = ModelController::Instance();
    // The request is taken by reference, so a reused record keeps the index resolved here even if
    // the current level changes later. Index 0 is a real level and stays as it is; the default -1
    // is replaced.
    if (sceneParams.levelIndex < 0) sceneParams.levelIndex = model.GameData().GetCurrentLevelIndex();

    const LevelRepoModel::LevelInfo levelInfo = model.LevelRepoModel().GetLevel(sceneParams.levelIndex);
    switch (levelInfo.levelRef->LevelGameplayType()) {
        case LevelAssetRef::GameplayType::DanceBattle: {
            auto params = ToDanceGameParams(sceneParams);
            if (sceneTransitions)
                DanceGameScene::ShowScene(*sceneTransitions, std::move(params));
            else
                DanceGameScene::ShowScene(std::move(params));
            return;
        }
        case LevelAssetRef::GameplayType::StoryChoice: {
            auto params = ToGameplayParams(sceneParams);
            if (sceneTransitions)
                GameplayScene::ShowScene(*sceneTransitions, std::move(params));
            else
                GameplayScene::ShowScene(std::move(params));
            return;
        }
    }
    // A gameplay type that matches neither case ends up here, before either scene has been asked
    // to show.
    throw engine::ArgumentOutOfRangeException("");
}

// The recap indices are passed on only when the flag is set, so their default -1 values do not
// reach the scene's record.
GameplayScene::SceneParams LevelSceneResolver::ToGameplayParams(const SceneParams& sceneParams) {
    auto params =
        GameplayScene::SceneParams::ForLevel(sceneParams.levelIndex).SkipTapToPlay(sceneParams.skipTapToPlay);
    if (sceneParams.isReturningFromFailRecap)
        params.ReturnFromFailRecap(sceneParams.failRecapLevelIndex, sceneParams.failRecapStageIndex);
    return params;
}

// Does for the dance scene what ToGameplayParams does for story levels. A field added to the
// request has to be copied in both, or one kind of level ignores it.
DanceGameScene::SceneParams LevelSceneResolver::ToDanceGameParams(const SceneParams& sceneParams) {
    auto params = DanceGameScene::SceneParams::ForLevel(sceneParams.levelIndex)
                      .SkipTapToPlay(sceneParams.skipTapToPlay);
    if (sceneParams.isReturningFromFailRecap)
        params.ReturnFromFailRecap(sceneParams.failRecapLevelIndex, sceneParams.failRecapStageIndex);
    return params;
}

}  // namespace game
