#pragma once
// The end screen "TheEnd", shown after the final level: the main character in the player's skins,
// the missed fails (when the fail-recap HUD is allowed) or playing again from the first level, and
// the way back to the lobby. It takes no launch record.
#include <memory>

#include "game/CharacterSkins/CharacterSkinManager.h"
#include "game/CharacterSkins/SkinnableSkeleton.h"
#include "game/Common/SceneTransitions/ISceneTransitionManager.h"
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace game {

class TheEndScene : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "TheEndScene";
    static constexpr const char* SCENE_NAME = "TheEnd";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";
    static constexpr const char* FIRST_LEVEL_SCENE_NAME = "Gameplay";
    static constexpr float MUSIC_STOP_FADE = 0.5f;

    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<SkinnableSkeleton> zumblerooSkinnableSkeleton;
    engine::Ref<ui::Button> btnWatchMissed;
    engine::Ref<ui::Button> btnPlayAgain;
    engine::Ref<ui::Button> btnToLobby;
    FailRecapRosterManager failRecapRoster;

    TheEndScene();
    ~TheEndScene() override;

    // Schedules the change through the given manager.
    static void ShowScene(ISceneTransitionManager& sceneTransitions);
    // Loads the scene at once: no fade, no input block.
    static void ShowScene();

    void ShowFailRecapRoster();
    void PlayFirstLevel();
    void ShowLobbyScene();

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool IsLeaving() const;

    std::unique_ptr<CharacterSkinManager> skinManager_;
    engine::Subscription watchClick_, playAgainClick_, lobbyClick_;
    bool leaving_ = false;
};

}  // namespace game
