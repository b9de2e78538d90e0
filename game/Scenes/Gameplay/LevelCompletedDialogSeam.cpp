/*
 * Turns clicks on the Next button into OnComplete until the first Hide; the level index and skin
 * are merely stored for the accessors.
 */
#include "game/Scenes/Gameplay/LevelCompletedDialogSeam.h"

#include "game/Common/AudioManager.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"

namespace game {

void LevelCompletedDialog::Serialize(engine::Fields& f) {
    BaseGameDialog::Serialize(f);
    f("btnNext", btnNext);
}

void LevelCompletedDialog::Init(MysteryBoxOpenManager*, NoConnectionPopup::Manager*, int levelIndex) {
    levelIndex_ = levelIndex;
}

// Keeps only the entry's address, so the entry must outlive every use of ForcedSkin.
void LevelCompletedDialog::UseCharacterSkin(CharacterSkinModel::SkinEntry& skin) { forcedSkin_ = &skin; }

void LevelCompletedDialog::Start() {
    if (!btnNext) return;
    engine::Ref<LevelCompletedDialog> self = this;
    nextClick_ = btnNext->onClick.Subscribe([self] {
        if (!self || self->isHiding_) return;
        if (auto* audio = AudioManager::instance()) audio->PlayUiClick();
        self->OnComplete.Invoke();
    });
}

void LevelCompletedDialog::Hide() {
    if (isHiding_) return;
    // Set before Destroy, so a repeated Hide returns early and a late click neither plays the
    // sound nor raises OnComplete.
    isHiding_ = true;
    engine::Destroy(gameObject());
}

}  // namespace game
