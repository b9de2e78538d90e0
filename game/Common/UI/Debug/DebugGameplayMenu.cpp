/*
 * Binds the menu's controls to their actions in Awake and holds a time-scale handle from OnEnable
 * until OnDisable. A control that is not set is passed over, and its action stays callable from
 * code. Closing and the level list need the menu itself; the other actions are static. The ads
 * switch keeps no state of its own but reads and sets the override service in GameAds.
 */
#include "game/Common/UI/Debug/DebugGameplayMenu.h"

#include "game/Common/UI/Debug/TutorialHelper.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/ModelController.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Services/Ads/DebugAdsService.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace game {

void DebugGameplayMenu::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnClose", btnClose)("cbxAdsEnabled", cbxAdsEnabled)("btnLobby", btnLobby)(
        "btnLevelList", btnLevelList)("btnLevelResetTutorials", btnLevelResetTutorials)(
        "btnThrowException", btnThrowException)("btnRandomSkins", btnRandomSkins)("levelMenuPrefab",
                                                                                  levelMenuPrefab);
}

void DebugGameplayMenu::Awake() {
    // Listeners hold this Ref instead of a bare pointer, so a call that comes after the menu is
    // gone does nothing.
    engine::Ref<DebugGameplayMenu> self(this);
    if (ui::Button* b = btnClose.Get())
        b->onClick.AddListener([self] {
            if (DebugGameplayMenu* m = self.Get()) engine::Destroy(m->gameObject());
        });
    if (ui::Toggle* t = cbxAdsEnabled.Get()) {
        // Shows the current state without notifying, so opening the menu does not touch the ads
        // service.
        t->SetIsOnWithoutNotify(IsAdsEnabled());
        t->onValueChanged.AddListener([](bool on) { SetAdsEnabled(on); });
    }
    if (ui::Button* b = btnLobby.Get()) b->onClick.AddListener([] { NavigateToLobby(); });
    if (ui::Button* b = btnLevelList.Get())
        b->onClick.AddListener([self] {
            if (DebugGameplayMenu* m = self.Get()) m->ShowLevelList();
        });
    if (ui::Button* b = btnLevelResetTutorials.Get()) b->onClick.AddListener([] { ResetTutorials(); });
    if (ui::Button* b = btnThrowException.Get()) b->onClick.AddListener([] { ThrowTestException(); });
    if (ui::Button* b = btnRandomSkins.Get()) b->onClick.AddListener([] { RandomizeCharacterSkins(); });
}

void DebugGameplayMenu::OnEnable() {
    // An old handle must go first: once its pointer is overwritten it would stay registered with
    // factor 0 and keep the game paused.
    FreeHandle();
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    timeScaleHandle_->SetTimeScale(0);
}

void DebugGameplayMenu::OnDisable() {
    FreeHandle();
}

void DebugGameplayMenu::OnDestroy() {
    // After OnDisable the pointer is already empty and this does nothing.
    FreeHandle();
}

void DebugGameplayMenu::FreeHandle() {
    // The handle may have been freed through the arbiter meanwhile, where a plain FreeHandle would
    // raise.
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

bool DebugGameplayMenu::IsAdsEnabled() {
    // Any override service counts as ads off, not only DebugAdsService.
    return GameAds::Instance().GetOverrideService() == nullptr;
}

void DebugGameplayMenu::SetAdsEnabled(bool enabled) {
    if (enabled)
        GameAds::Instance().ResetOverrideService();
    else
        GameAds::Instance().SetOverrideService(std::make_shared<DebugAdsService>());
}

void DebugGameplayMenu::NavigateToLobby() {
    // Loads directly, without the fade or the wait of SceneTransitionManager.
    engine::SceneManager::LoadScene("Lobby");
}

void DebugGameplayMenu::ShowLevelList() {
    if (!levelMenuPrefab) throw engine::ArgumentNullException("levelMenuPrefab");
    // Placed beside this menu, not inside it, so closing this one leaves the list open.
    engine::Instantiate(levelMenuPrefab.Get(), transform()->parent());
}

void DebugGameplayMenu::ResetTutorials() {
    TutorialHelper::ResetAllTutorials();
}

void DebugGameplayMenu::ThrowTestException() {
    throw engine::InvalidOperationException(TEST_EXCEPTION);
}

void DebugGameplayMenu::RandomizeCharacterSkins() {
    CharacterSkinModel& skins = ModelController::Instance().CharacterSkinModel();
    for (PlayableCharacterDef::Type type :
         {PlayableCharacterDef::Type::Zumbleroo, PlayableCharacterDef::Type::Glimmerjay}) {
        const std::vector<CharacterSkinModel::SkinEntry*> all = skins.FindAllCharacterSkins(type);
        // A character without skins is passed over, so the random pick never gets an empty list.
        if (all.empty()) continue;
        skins.SetCurrentSkin(type, RandomUtils::GetRandom(all));
    }
}

}  // namespace game
