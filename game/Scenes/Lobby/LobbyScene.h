#pragma once
// The lobby "Lobby", the hub between levels: the character of the next level in the player's
// skins, Play on the highest unlocked level (tap-to-play skipped), the soft-currency balance and
// the fail roster, whose cells replay a fail and come back here with the roster open at it.
#include <memory>
#include <optional>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Model/LevelRepoModel.h"
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class LobbyScene : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LobbyScene";
    static constexpr const char* SCENE_NAME = "Lobby";
    static constexpr const char* PLAY_LEVEL_FORMAT = "Level {0}";
    static constexpr float MUSIC_STOP_FADE = 0.5f;

    struct SceneParams {
        bool isReturningFromFailRecap = false;
        int failRecapLevelIndex = -1;
        int failRecapStageIndex = -1;

        static SceneParams ReturnFromFailRecap(int levelIndex, int stageIndex) {
            return {true, levelIndex, stageIndex};
        }
    };

    engine::Ref<SkinnableSkeleton> characterZumbleroo;
    engine::Ref<SkinnableSkeleton> characterGlimmerjay;
    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<ui::Button> btnPlay;
    engine::Ref<FailRecapButton> btnFailRecap;
    engine::Ref<ui::Text> lblPlayLevel;
    engine::Ref<SoftCurrencyIndicator> softCcyIndicator;
    FailRecapRosterManager failRecapRosterManager;

    LobbyScene();
    ~LobbyScene() override;

    // Stores the record, replacing one not yet taken, and schedules "Lobby" through the manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams);
    // Stores the record and loads "Lobby" at once.
    static void ShowScene(SceneParams sceneParams);
    // Takes the pending record and empties the slot; a record at its defaults when none waits.
    static SceneParams RetrieveSceneLaunchParams();
    static bool HasPendingSceneParams();

    void OnPlayClick(int levelIndex);
    FailRecapRosterPopup* ShowFailRecapRoster();
    void SetupActiveCharacter(const LevelRepoModel::LevelInfo& levelInfo);

    const SceneParams& LaunchParams() const { return sceneParams_; }
    int TargetLevelIndex() const { return targetLevelIndex_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLeaving() const { return sceneTransitions && sceneTransitions->IsPendingSceneChange(); }

    SceneParams sceneParams_;
    int targetLevelIndex_ = 0;
    std::unique_ptr<CharacterSkinManager> skinManager_;
    engine::Subscription playClick_, failRecapClick_;
};

}  // namespace game
