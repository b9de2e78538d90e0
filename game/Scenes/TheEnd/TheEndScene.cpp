/*
 * Fades out the music, wires the three buttons, dresses the character in the user's skins and
 * reveals the scene, all once in Start. Every button goes through one shared binding that plays
 * the click sound and then calls a member action. The actions leave in two ways: the lobby and a
 * fail picked in the roster go through the transition manager, while playing again loads the level
 * scene directly. IsLeaving covers both ways, so an action that arrives while a change is under
 * way is ignored.
 */
#include "game/Scenes/TheEnd/TheEndScene.h"

#include "game/Common/AudioManager.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "game/Services/Ads/GameAds.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace game {

void TheEndScene::ShowScene(ISceneTransitionManager& sceneTransitions) {
    sceneTransitions.ScheduleSceneChange(
        ISceneTransitionManager::Helpher::CreateSceneChangeAction(SCENE_NAME));
}

void TheEndScene::ShowScene() {
    engine::SceneManager::LoadScene(SCENE_NAME);
}

TheEndScene::TheEndScene() = default;
TheEndScene::~TheEndScene() = default;

void TheEndScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("sceneTransitions", sceneTransitions)("zumblerooSkinnableSkeleton", zumblerooSkinnableSkeleton);
    f("btnWatchMissed", btnWatchMissed)("btnPlayAgain", btnPlayAgain)("btnToLobby", btnToLobby);
    f("failRecapRoster", failRecapRoster);
}

// The manager can report only changes scheduled through it. A direct load bypasses it, so
// PlayFirstLevel raises leaving_ to make the other actions refuse as well.
bool TheEndScene::IsLeaving() const {
    return leaving_ || (sceneTransitions && sceneTransitions->IsPendingSceneChange());
}

void TheEndScene::Start() {
    if (auto* audio = AudioManager::instance())
        if (auto* music = audio->Music()) music->StopMusic(MUSIC_STOP_FADE);
    // The handlers hold a Ref and test it before use, so a click delivered after this component is
    // destroyed does nothing.
    engine::Ref<TheEndScene> self = this;
    auto bind = [self](ui::Button* button, engine::Subscription& slot, void (TheEndScene::*action)()) {
        if (!button) return;
        slot = button->onClick.Subscribe([self, action] {
            if (!self) return;
            if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
            (self.Get()->*action)();
        });
    };
    bind(btnWatchMissed.Get(), watchClick_, &TheEndScene::ShowFailRecapRoster);
    bind(btnPlayAgain.Get(), playAgainClick_, &TheEndScene::PlayFirstLevel);
    bind(btnToLobby.Get(), lobbyClick_, &TheEndScene::ShowLobbyScene);
    // One flag drives both buttons, so exactly one of watching the missed fails and playing again
    // is offered, while the lobby button is active either way.
    const bool hud = ModelController::Instance().FailRecapModel().CanShowFailRecapHud();
    if (btnWatchMissed) btnWatchMissed->gameObject()->SetActive(hud);
    if (btnPlayAgain) btnPlayAgain->gameObject()->SetActive(!hud);
    if (btnToLobby) btnToLobby->gameObject()->SetActive(true);

    std::vector<SkinnableSkeleton*> skeletons;
    // An unassigned skeleton is left out of the list, so the skin manager is never given a null
    // entry.
    if (zumblerooSkinnableSkeleton) skeletons.push_back(zumblerooSkinnableSkeleton.Get());
    skinManager_ = std::make_unique<CharacterSkinManager>(std::move(skeletons));
    skinManager_->UseUserSkins();
    skinManager_->SetAutoSyncWithCurrentModelSkinEnabled(true);

    if (sceneTransitions) sceneTransitions->RevealInitialScene();
    GameAds::Instance().HideBanner();
}

void TheEndScene::ShowFailRecapRoster() {
    engine::Ref<TheEndScene> self = this;
    failRecapRoster.Show(
        [self] {
            if (self) self->failRecapRoster.Hide();
        },
        [self](const FailRecapRosterItem::ItemData& item) {
            // A roster tap can arrive late, so the scene, the manager and any pending change are
            // checked first; a second tap cannot schedule another recap over the first.
            if (!self || !self->sceneTransitions || self->IsLeaving()) return;
            FailRecapScene::ShowScene(*self->sceneTransitions, {.levelIndex = item.levelIndex,
                                                                .stageIndex = item.stageIndex,
                                                                .showAdBeforePlayback = true,
                                                                .completionAction = {}});
        });
}

void TheEndScene::PlayFirstLevel() {
    if (IsLeaving()) return;
    // A direct load: no fade and no launch record, so the story scene starts on the current level.
    leaving_ = true;
    // Set ahead of the load, so the model already holds index 0 when the new scene reads the
    // current level.
    ModelController::Instance().GameData().SetCurrentLevelIndex(0, false);
    engine::SceneManager::LoadScene(FIRST_LEVEL_SCENE_NAME);
}

void TheEndScene::ShowLobbyScene() {
    if (IsLeaving()) return;
    if (sceneTransitions) sceneTransitions->ScheduleSceneChange(LOBBY_SCENE_NAME);
}

void TheEndScene::OnDestroy() {
    // The skin manager is created in Start, so it is still null if the component is destroyed
    // before that ran.
    if (skinManager_) skinManager_->Dispose();
}

}  // namespace game
