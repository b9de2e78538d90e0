/*
 * Gathers the scene's UI in one component, so that scene code reaches it through public fields.
 * Some fields point to live objects, some to templates that are copied on demand, and some are
 * managers held by value. Init takes the level data for the progress display; the Show and Create
 * methods hand the new object back to the caller, and this class keeps no pointer to it.
 */
#pragma once
// The dance scene's screen: every UI reference of the scene, and the per-duel widgets it makes.
#include <functional>

#include "game/Common/SceneTransitions/UiFadeScreen.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialogManager.h"
#include "game/Common/UI/MysteryBoxOpen/MysteryBoxOpenManager.h"
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Common/UI/TapToPlayScreen.h"
#include "game/Scenes/DanceGame/UI/DanceDuelCountdown.h"
#include "game/Scenes/DanceGame/UI/DanceProgressWidget.h"
#include "game/Scenes/DanceGame/UI/DanceRewardEffectWidget.h"
#include "game/Scenes/DanceGame/UI/TapArea.h"
#include "game/Scenes/DanceGame/UI/TapEffectManager.h"
#include "game/Scenes/DanceGame/UI/TapToDanceTutor.h"
#include "game/Scenes/Gameplay/LevelFailedDialog.h"
#include "game/Scenes/Gameplay/LevelProgressWidget.h"
#include "game/Scenes/Gameplay/TapToPlayGameplayLobbyUi.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

namespace game {

// A forward declaration is enough here, since Init takes the data by reference; the source file
// includes the full type.
class DanceGameLiveData;

class DanceGameUi : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DanceGameUi";

    engine::Ref<TapArea> tapArea;
    engine::Ref<DanceRewardEffectWidget> danceRewardParticlesPlayer;
    engine::Ref<DanceRewardEffectWidget> danceRewardParticlesEnemy;
    TapEffectManager tapEffectManager;
    engine::Ref<TapToPlayScreen> tapToPlayScreen;
    engine::Ref<TapToPlayGameplayLobbyUi> tapToPlayLobbyUi;
    engine::Ref<LevelProgressWidget> levelProgress;
    engine::Ref<UiFadeScreen> fadeScreen;
    engine::Ref<engine::Transform> popupHost;
    // A template: ShowLevelFailedDialog puts a new copy under popupHost on each call.
    engine::Ref<LevelFailedDialog> levelFailedZbDialogPrefab;
    engine::Ref<DanceProgressWidget> danceProgressPrefab;
    engine::Ref<engine::Transform> danceProgressHost;
    LevelCompletedDialogManager levelCompletedDialog;
    MysteryBoxOpenManager mysteryBoxOpenPopup;
    NoConnectionPopup::Manager noConnectionPopup;
    TapToDanceTutor::Manager tapToDanceTutor;
    // Carries its own template and host, so it does not use the popupHost above.
    DanceDuelCountdown::Manager danceDuelCountdown;
    engine::Ref<ui::Text> lblDebugMetrics;

    void Init(const DanceGameLiveData& liveData);
    LevelFailedDialog* ShowLevelFailedDialog(std::function<void()> onCompletionAction);
    // Each call makes another widget. The widget destroys itself 3 seconds after its winner reveal
    // starts.
    DanceProgressWidget* CreateDanceProgressWidget();
    void UpdateLevelProgress(int stageIndex, LevelProgressWidget::StageState state);

    void Serialize(engine::Fields& f) override;

protected:
    void Update() override;
};

}  // namespace game
