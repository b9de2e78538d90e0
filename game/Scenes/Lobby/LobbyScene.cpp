/*
 * Sets up the lobby for the player's highest unlocked level and leads on to that level or to a
 * fail recap. Start reads the launch parameters, fills the widgets, picks the character, applies
 * skins and, on return from a recap, reopens the roster where the player left it. Choosing a
 * roster item opens the recap scene with an action that launches the lobby again, so the two
 * scenes form a loop. Click handlers hold a Ref to the lobby and test it before use.
 */
#include "game/Scenes/Lobby/LobbyScene.h"

#include <fmt/format.h>

#include <utility>

#include "game/Common/AudioManager.h"
#include "game/Common/LevelSceneResolver.h"
#include "game/Common/SceneTransitions/SceneLaunchRecord.h"
#include "game/Model/FailRecapModel.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Scenes/FailRecap/FailRecapScene.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace game {

namespace {
using LobbyLaunchRecord = SceneLaunchRecord<LobbyScene::SceneParams>;
}

void LobbyScene::ShowScene(ISceneTransitionManager& sceneTransitions, SceneParams sceneParams) {
    LobbyLaunchRecord::ShowScene(sceneTransitions, SCENE_NAME, std::move(sceneParams));
}

void LobbyScene::ShowScene(SceneParams sceneParams) {
    LobbyLaunchRecord::ShowScene(SCENE_NAME, std::move(sceneParams));
}

LobbyScene::SceneParams LobbyScene::RetrieveSceneLaunchParams() {
    // With no launch record the default parameters apply, so a lobby loaded by scene name alone
    // opens as a plain visit.
    return LobbyLaunchRecord::Retrieve().value_or(SceneParams{});
}

bool LobbyScene::HasPendingSceneParams() {
    return LobbyLaunchRecord::HasPending();
}

LobbyScene::LobbyScene() = default;
LobbyScene::~LobbyScene() = default;

void LobbyScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("characterZumbleroo", characterZumbleroo)("characterGlimmerjay", characterGlimmerjay);
    f("sceneTransitions", sceneTransitions)("btnPlay", btnPlay)("btnFailRecap", btnFailRecap);
    f("lblPlayLevel", lblPlayLevel)("softCcyIndicator", softCcyIndicator);
    f("failRecapRosterManager", failRecapRosterManager);
}

void LobbyScene::Start() {
    sceneParams_ = RetrieveSceneLaunchParams();
    auto& model = ModelController::Instance();
    // The highest unlocked level, not the current one; the label, the character and the Play
    // button all use this one value, so they agree.
    const int target = model.GameData().GetMaxUnlockedLevelIndex();
    targetLevelIndex_ = target;
    engine::Ref<LobbyScene> self = this;

    if (btnFailRecap) {
        failRecapClick_ = btnFailRecap->OnClick.Subscribe([self] {
            if (self) self->ShowFailRecapRoster();
        });
        btnFailRecap->UpdateUnwatchedCounter(model.FailRecapModel().GetUnwatchedFailAmount());
        // The counter is updated either way; CanShowFailRecapHud alone decides whether the button
        // is seen.
        if (model.FailRecapModel().CanShowFailRecapHud())
            btnFailRecap->Show();
        else
            btnFailRecap->Hide();
    }
    if (btnPlay)
        playClick_ = btnPlay->onClick.Subscribe([self, target] {
            if (self) self->OnPlayClick(target);
        });
    // Level indexes start at 0, so target 4 is shown as level 5.
    if (lblPlayLevel) lblPlayLevel->text = fmt::format(PLAY_LEVEL_FORMAT, target + 1);

    SetupActiveCharacter(model.LevelRepoModel().GetLevel(target));

    // The inactive character is included as well, so both are handed to the skin manager;
    // unassigned ones are left out.
    std::vector<SkinnableSkeleton*> skeletons;
    for (SkinnableSkeleton* s : {characterZumbleroo.Get(), characterGlimmerjay.Get()})
        if (s) skeletons.push_back(s);
    skinManager_ = std::make_unique<CharacterSkinManager>(std::move(skeletons));
    skinManager_->UseUserSkins();
    skinManager_->SetAutoSyncWithCurrentModelSkinEnabled(true);

    if (softCcyIndicator) {
        softCcyIndicator->UpdateCcyAmountFromModel();
        // The amount is filled in first, then the indicator is hidden if the player has nothing to
        // spend.
        if (model.GameData().GetSoftCcy() <= 0) softCcyIndicator->Hide(false);
    }

    // If the recap's level and stage are no longer in the roster, it still opens but is not
    // scrolled.
    if (sceneParams_.isReturningFromFailRecap) {
        if (FailRecapRosterPopup* roster = ShowFailRecapRoster())
            if (FailRecapRosterItem* item =
                    roster->FindFailItem(sceneParams_.failRecapLevelIndex, sceneParams_.failRecapStageIndex))
                roster->ScrollInstantlyTo(item);
    }

    // Comes after the character, skins and roster are in place, so the reveal uncovers a finished
    // screen.
    if (sceneTransitions) sceneTransitions->RevealInitialScene();
    if (auto* audio = AudioManager::instance())
        if (auto* music = audio->Music()) music->StopMusic(MUSIC_STOP_FADE);
}

void LobbyScene::SetupActiveCharacter(const LevelRepoModel::LevelInfo& levelInfo) {
    const PlayableCharacterDef* character =
        levelInfo.levelRef ? levelInfo.levelRef->MainCharacter() : nullptr;
    // A level without a reference or a main character falls back to Zumbleroo.
    const auto type = character ? character->type : PlayableCharacterDef::Type::Zumbleroo;
    bool zumbleroo = false;
    switch (type) {
        case PlayableCharacterDef::Type::Zumbleroo:
            zumbleroo = true;
            break;
        case PlayableCharacterDef::Type::Glimmerjay:
            zumbleroo = false;
            break;
        default:
            // A new character type needs its own case above, or Start stops here before the scene
            // is revealed.
            throw engine::ArgumentOutOfRangeException("type");
    }
    // Exactly one of the two is switched on, and the other is switched off even if the scene was
    // saved with it active.
    if (characterZumbleroo) characterZumbleroo->gameObject()->SetActive(zumbleroo);
    if (characterGlimmerjay) characterGlimmerjay->gameObject()->SetActive(!zumbleroo);
}

FailRecapRosterPopup* LobbyScene::ShowFailRecapRoster() {
    // An open roster is returned as it is, so a second click neither creates another nor replaces
    // its callbacks.
    if (failRecapRosterManager.IsShown()) return failRecapRosterManager.ActivePopup();
    engine::Ref<LobbyScene> self = this;
    failRecapRosterManager.Show(
        [self] {
            if (self) self->failRecapRosterManager.Hide();
        },
        [self](const FailRecapRosterItem::ItemData& item) {
            // A pick is ignored once the lobby is being left, so a quick second tap cannot start
            // another scene change.
            if (!self || !self->sceneTransitions || self->IsLeaving()) return;
            // Copied out of the item because completionAction runs later, when the roster and this
            // lobby may be gone; for the same reason it captures no Ref to the lobby.
            const int level = item.levelIndex, stage = item.stageIndex;
            FailRecapScene::ShowScene(
                *self->sceneTransitions,
                {.levelIndex = level,
                 .stageIndex = stage,
                 .showAdBeforePlayback = true,
                 .completionAction = [level, stage](ISceneTransitionManager& transitions, bool) {
                     // Stores the level and stage for the next lobby, whose Start uses them to
                     // find the same item again. The transition manager is the one passed in, not
                     // this scene's own.
                     ShowScene(transitions, SceneParams::ReturnFromFailRecap(level, stage));
                 }});
        });
    return failRecapRosterManager.ActivePopup();
}

void LobbyScene::OnPlayClick(int levelIndex) {
    if (IsLeaving()) return;
    if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
    // Set before the level opens, so the model already names the level being entered.
    ModelController::Instance().GameData().SetCurrentLevelIndex(levelIndex, false);
    // Leaving from the lobby skips tap-to-play for every level, since the player has just pressed
    // Play.
    LevelSceneResolver::ShowScene(sceneTransitions.Get(),
                                  LevelSceneResolver::SceneParams::ForLevel(levelIndex).SkipTapToPlay(true));
}

void LobbyScene::OnDestroy() {
    // The skin manager is created in Start, so it is still null if the scene is torn down before
    // that.
    if (skinManager_) skinManager_->Dispose();
}

}  // namespace game
