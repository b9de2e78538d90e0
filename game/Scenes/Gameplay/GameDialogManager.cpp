/*
 * Creates the end-of-level dialogs under this object and turns their events into the manager's
 * own. A failed level goes from ShowGameOver to the revive dialog if that is allowed, and
 * otherwise to OnLevelFailed; a completed level goes through ShowLevelCompleted to
 * OnLevelCompleted. Init has to come first, since it supplies the live data, the music and the
 * completed-dialog template. lastPopup_ holds the newest dialog only, and that is the one HideAll
 * removes.
 */
#include "game/Scenes/Gameplay/GameDialogManager.h"

#include <string>
#include <utility>

#include "game/Common/AudioManager.h"
#include "game/Common/UI/LevelCompleted/LevelCompletedDialog.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Scenes/Gameplay/GameplayMusicManager.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"

namespace game {

void GameDialogManager::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("levelReviveDialogPrefab", levelReviveDialogPrefab)("levelFailedZbDialog", levelFailedZbDialog);
    f("levelFailedGjDialog", levelFailedGjDialog)("mysteryBoxOpenManager", mysteryBoxOpenManager);
    f("noConnectionPopupManager", noConnectionPopupManager);
}

void GameDialogManager::Init(std::shared_ptr<GameplayLiveData> liveData,
                             ISceneTransitionManager* sceneTransitions,
                             engine::GameObject* levelCompletedDialog, GameplayMusicManager* musicManager) {
    liveData_ = std::move(liveData);
    sceneTransitions_ = sceneTransitions;
    levelCompletedDialogPrefab_ = levelCompletedDialog;
    musicManager_ = musicManager;
}

// Gives null when the live data, the level or its main character is missing, so callers need a
// fallback.
static const PlayableCharacterDef* MainCharacterOf(const GameplayLiveData* liveData) {
    if (!liveData || !liveData->LevelInfo().levelRef) return nullptr;
    return liveData->LevelInfo().levelRef->MainCharacter();
}

void GameDialogManager::ShowGameOver(bool allowRevive) {
    if (auto* audio = AudioManager::instance()) audio->PlayPopupAppear();
    if (musicManager_) musicManager_->PlayLevelFailed();
    const PlayableCharacterDef* character = MainCharacterOf(liveData_.get());
    // A level without a known character gets the Zumbleroo dialog. Any type without a case below
    // throws, so a new character type needs its own case and prefab.
    const auto type = character ? character->type : PlayableCharacterDef::Type::Zumbleroo;
    LevelFailedDialog* prefab = nullptr;
    switch (type) {
        case PlayableCharacterDef::Type::Zumbleroo:
            prefab = levelFailedZbDialog.Get();
            break;
        case PlayableCharacterDef::Type::Glimmerjay:
            prefab = levelFailedGjDialog.Get();
            break;
        default:
            throw engine::ArgumentOutOfRangeException("Unexpected character type: " +
                                                      std::to_string(static_cast<int>(type)));
    }
    if (!prefab) throw engine::ArgumentNullException("levelFailedDialog");
    LevelFailedDialog* dialog = engine::Instantiate(prefab, transform());
    engine::Ref<GameDialogManager> self = this;
    // allowRevive is carried along until the player finishes the dialog; whether a revive is
    // possible is decided only then.
    dialog->OnComplete.AddListener([self, allowRevive] {
        if (self) self->OnLevelFailedDialogComplete(allowRevive);
    });
    lastPopup_ = dialog;
}

void GameDialogManager::OnLevelFailedDialogComplete(bool allowRevive) {
    const int levelIndex = liveData_ ? liveData_->LevelIndex() : 0;
    if (allowRevive && LevelReviveDialog::CanRevive(levelIndex)) {
        // The failed dialog is hidden here because ShowReviveDialog overwrites lastPopup_, after
        // which HideAll could no longer reach it. When no revive follows, the dialog stays up and
        // remains in lastPopup_ for HideAll.
        if (lastPopup_) lastPopup_->Hide();
        ShowReviveDialog();
        return;
    }
    RaiseLevelFailed();
}

void GameDialogManager::ShowReviveDialog() {
    if (!levelReviveDialogPrefab) throw engine::ArgumentNullException("levelReviveDialogPrefab");
    LevelReviveDialog* dialog = engine::Instantiate(levelReviveDialogPrefab.Get(), transform());
    const int levelIndex = liveData_ ? liveData_->LevelIndex() : 0;
    // The dialog gets a pointer to a member of this manager, so it must not use it after the
    // manager is gone. Without live data the level index falls back to 0, which also decides
    // whether the revive is free.
    dialog->Show(&noConnectionPopupManager, MainCharacterOf(liveData_.get()),
                 LevelReviveDialog::ShouldReviveForFree(levelIndex));
    engine::Ref<GameDialogManager> self = this;
    // Cancelling ends in the same event as a failure with no revive offered, so listeners of
    // OnLevelFailed need not tell the two apart.
    dialog->OnCancel.AddListener([self] {
        if (self) self->RaiseLevelFailed();
    });
    dialog->OnRevive.AddListener([self] {
        if (self && self->OnRevive.Count() > 0) self->OnRevive.Invoke();
    });
    lastPopup_ = dialog;
}

void GameDialogManager::RaiseLevelFailed() {
    if (OnLevelFailed.Count() > 0) OnLevelFailed.Invoke();
}

LevelCompletedDialog* GameDialogManager::ShowLevelCompleted() {
    if (auto* audio = AudioManager::instance()) audio->PlayPopupAppear();
    if (musicManager_) musicManager_->PlayLevelCompleted();
    if (!levelCompletedDialogPrefab_) throw engine::ArgumentNullException("levelCompletedDialogPrefab");
    engine::GameObject* go = engine::Instantiate(levelCompletedDialogPrefab_.Get(), transform());
    // The template is a plain game object, so the dialog is looked up on the new instance. A
    // template without that component raises an exception before any listener is added.
    LevelCompletedDialog* dialog = go->GetComponent<LevelCompletedDialog>();
    if (!dialog) throw engine::ArgumentException("The level-completed template has no LevelCompletedDialog.");
    dialog->Init(&mysteryBoxOpenManager, &noConnectionPopupManager, liveData_ ? liveData_->LevelIndex() : 0);
    engine::Ref<GameDialogManager> self = this;
    dialog->OnComplete.AddListener([self] {
        if (self && self->OnLevelCompleted.Count() > 0) self->OnLevelCompleted.Invoke();
    });
    // Passes the dialog's ad requirement on unchanged; the manager does not start the recap
    // itself.
    dialog->OnShowRandomFailRecap.AddListener([self](bool requireAdWatch) {
        if (self && self->OnShowRandomFailRecap.Count() > 0)
            self->OnShowRandomFailRecap.Invoke(requireAdWatch);
    });
    lastPopup_ = dialog;
    return dialog;
}

void GameDialogManager::HideAll() {
    if (!lastPopup_) return;
    lastPopup_->Hide();
    // Cleared so that a second HideAll does nothing and does not hide the same dialog twice.
    lastPopup_.Reset();
}

}  // namespace game
