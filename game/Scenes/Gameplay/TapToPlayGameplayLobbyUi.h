#pragma once
// The lobby-like overlay on a level's tap-to-play screen: the soft-currency counter, a button back
// to the lobby and the fail roster, for players who have completed a level before.
#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Common/UI/SoftCurrencyIndicator.h"
#include "game/Scenes/FailRecap/UI/FailRecapButton.h"
#include "game/Scenes/FailRecap/UI/FailRecapRosterManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace game {

class TapToPlayGameplayLobbyUi : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "TapToPlayGameplayLobbyUi";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";

    engine::Ref<SceneTransitionManager> sceneTransitions;
    engine::Ref<ui::RectTransform> layoutRoot;
    engine::Ref<SoftCurrencyIndicator> softCcyIndicator;
    engine::Ref<ui::Button> btnLobby;
    engine::Ref<FailRecapButton> btnFailRecap;
    FailRecapRosterManager failRecapRosterManager;

    void SetUiVisible(bool visible);
    bool IsUiVisible() const;
    FailRecapRosterPopup* ShowFailRecapRoster();
    FailRecapRosterPopup* ShowFailRecapRosterAndFocus(int levelIndex, int stageIndex);

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;

private:
    void PlayRandomFailRecap();
    static void StartFailRecap(ISceneTransitionManager& sceneTransitions, int levelIndex, int stageIndex,
                               bool returnToRoster);

    engine::Subscription lobbyClick_;
};

}  // namespace game
