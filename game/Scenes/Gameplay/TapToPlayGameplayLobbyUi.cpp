/*
 * Wires the overlay's controls to scene changes. Start fills the currency counter and subscribes
 * the lobby button, while a fail picked in the roster travels through StartFailRecap to the recap
 * scene, whose completion asks for a level again. The callbacks hold a Ref to this component and
 * test it first, so a late call does nothing once the overlay is gone.
 */
#include "game/Scenes/Gameplay/TapToPlayGameplayLobbyUi.h"

#include "game/Common/AudioManager.h"
#include "game/Common/LevelSceneResolver.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

void TapToPlayGameplayLobbyUi::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("sceneTransitions", sceneTransitions)("layoutRoot", layoutRoot)("softCcyIndicator", softCcyIndicator);
    f("btnLobby", btnLobby)("btnFailRecap", btnFailRecap)("failRecapRosterManager", failRecapRosterManager);
}

void TapToPlayGameplayLobbyUi::Start() {
    if (softCcyIndicator) {
        softCcyIndicator->UpdateCcyAmountFromModel();
        // The amount is written before this test, and a balance of zero or less then hides the
        // counter; a balance of 1 stays visible.
        if (ModelController::Instance().GameData().GetSoftCcy() <= 0) softCcyIndicator->Hide(false);
    }
    if (btnLobby) {
        engine::Ref<TapToPlayGameplayLobbyUi> self = this;
        lobbyClick_ = btnLobby->onClick.Subscribe([self] {
            if (!self) return;
            if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
            if (self->sceneTransitions) self->sceneTransitions->ScheduleSceneChange(LOBBY_SCENE_NAME);
        });
    }
    if (btnFailRecap) btnFailRecap->Hide();
}

void TapToPlayGameplayLobbyUi::SetUiVisible(bool visible) {
    if (layoutRoot) layoutRoot->gameObject()->SetActive(visible);
}

bool TapToPlayGameplayLobbyUi::IsUiVisible() const {
    // Reads the root's own active flag, the one SetUiVisible writes, and gives false when no root
    // is assigned.
    return layoutRoot && layoutRoot->gameObject()->activeSelf();
}

void TapToPlayGameplayLobbyUi::StartFailRecap(ISceneTransitionManager& sceneTransitions, int levelIndex,
                                              int stageIndex, bool returnToRoster) {
    FailRecapScene::SceneParams params;
    params.levelIndex = levelIndex;
    params.stageIndex = stageIndex;
    // The completion outlives this overlay: it holds only the indices.
    params.completionAction = [levelIndex, stageIndex, returnToRoster](ISceneTransitionManager& transitions,
                                                                       bool) {
        // The request is built when the recap completes, not when it starts, and the ignored bool
        // means both ways of ending it lead here. Only with returnToRoster does it carry the
        // fail's place: level 7, stage 2 adds (7, 2).
        auto request = LevelSceneResolver::SceneParams::ForLevel(-1).SkipTapToPlay(false);
        if (returnToRoster) request.ReturnFromFailRecap(levelIndex, stageIndex);
        LevelSceneResolver::ShowScene(&transitions, request);
    };
    FailRecapScene::ShowScene(sceneTransitions, std::move(params));
}

FailRecapRosterPopup* TapToPlayGameplayLobbyUi::ShowFailRecapRoster() {
    // A second call while the roster is up returns the popup already there, so its callbacks are
    // not set up twice.
    if (failRecapRosterManager.IsShown()) return failRecapRosterManager.ActivePopup();
    engine::Ref<TapToPlayGameplayLobbyUi> self = this;
    failRecapRosterManager.Show(
        [self] {
            if (self) self->failRecapRosterManager.Hide();
        },
        [self](const FailRecapRosterItem::ItemData& item) {
            // The transition manager is tested when an item is picked, not when the roster opens,
            // since it is only needed then.
            if (!self || !self->sceneTransitions) return;
            StartFailRecap(*self->sceneTransitions, item.levelIndex, item.stageIndex, true);
        });
    return failRecapRosterManager.ActivePopup();
}

FailRecapRosterPopup* TapToPlayGameplayLobbyUi::ShowFailRecapRosterAndFocus(int levelIndex, int stageIndex) {
    FailRecapRosterPopup* roster = ShowFailRecapRoster();
    // Both the popup and the matching item may be null. With no match the roster is still
    // returned, just not scrolled.
    if (roster)
        if (FailRecapRosterItem* item = roster->FindFailItem(levelIndex, stageIndex))
            roster->ScrollInstantlyTo(item);
    return roster;
}

void TapToPlayGameplayLobbyUi::PlayRandomFailRecap() {
    if (!sceneTransitions) return;
    auto [record, stageIndex] = ModelController::Instance().FailRecapModel().GetRandomUnwatchedFail();
    StartFailRecap(*sceneTransitions, record.levelIndex, stageIndex, false);
}

}  // namespace game
