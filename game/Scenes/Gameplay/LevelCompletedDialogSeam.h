#pragma once
// Until the front end's level-completed sequence is in, the story scene talks to this stand-in,
// which has exactly the dialog's interface: Init starts it, its Next button completes it. The
// real dialog replaces this file.
#include "game/Common/UI/NoConnectionPopup.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Scenes/Gameplay/BaseGameDialog.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

namespace game {

class MysteryBoxOpenManager;

class LevelCompletedDialog : public BaseGameDialog {
  public:
    static constexpr const char* TYPE_NAME = "LevelCompletedDialog";

    engine::Ref<ui::Button> btnNext;

    engine::Event<> OnComplete;
    engine::Event<bool> OnShowRandomFailRecap;

    void Init(MysteryBoxOpenManager* mysteryBoxPopupManager, NoConnectionPopup::Manager* noConnectionPopupManager,
              int levelIndex);
    void UseCharacterSkin(CharacterSkinModel::SkinEntry& skin);
    void Hide() override;

    int LevelIndex() const { return levelIndex_; }
    const CharacterSkinModel::SkinEntry* ForcedSkin() const { return forcedSkin_; }

    void Serialize(engine::Fields& f) override;

  protected:
    void Start() override;

  private:
    int levelIndex_ = -1;
    bool isHiding_ = false;
    const CharacterSkinModel::SkinEntry* forcedSkin_ = nullptr;
    engine::Subscription nextClick_;
};

}  // namespace game
