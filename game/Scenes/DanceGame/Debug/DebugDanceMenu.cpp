/*
 * Binds the menu's controls to the live dance config, the ads service and a few shortcuts. Start
 * fills each control from the current value and only then subscribes to it; from there on, a
 * change writes straight into the config and refreshes the labels. The config and the ads override
 * live outside the menu, so changes outlast its closing. Missing controls are skipped.
 */
#include "game/Scenes/DanceGame/Debug/DebugDanceMenu.h"

#include <fmt/format.h>

#include <cmath>

#include "game/Config/GameConfig.h"
#include "game/Config/GameConfigWrapper.h"
#include "game/Model/CharacterSkinModel.h"
#include "game/Model/ModelController.h"
#include "game/Services/Ads/DebugAdsService.h"
#include "game/Services/Ads/GameAds.h"
#include "game/Utils/RandomUtils.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Scene.h"

namespace game {

namespace {
// Fetched anew by each handler rather than captured; writes go to the shared config, which other
// dance code reads as well.
DanceGameConfig& Tuning() {
    return GameConfigWrapper::GetConfig().danceGameConfig;
}
}  // namespace

void DebugDanceMenu::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("btnClose", btnClose)("chbAdsEnabled", chbAdsEnabled)("chbAllowDragInput", chbAllowDragInput);
    f("chbLimitMultitouch", chbLimitMultitouch)("lblPgValue", lblPgValue)("sliderPg", sliderPg);
    f("lblEtValue", lblEtValue)("sliderEt", sliderEt)("lblIntensityThr", lblIntensityThr);
    f("sliderIntensityThr0", sliderIntensityThr0)("sliderIntensityThr1", sliderIntensityThr1);
    f("btnLobby", btnLobby)("btnLevelList", btnLevelList)("btnRandomSkins", btnRandomSkins);
    f("levelMenuPrefab", levelMenuPrefab);
}

int DebugDanceMenu::RoundSliderValue(float value) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::nearbyint(value));
}

void DebugDanceMenu::OnEnable() {
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this);
    // Stops scaled game time for as long as the menu is enabled; OnDisable gives the handle back,
    // and enabling again obtains a new one.
    timeScaleHandle_->SetTimeScale(0);
}

void DebugDanceMenu::OnDisable() {
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

void DebugDanceMenu::Start() {
    engine::Ref<DebugDanceMenu> self = this;
    // Both helpers store the subscription in subs_, which belongs to this menu, so the handlers
    // that capture this do not outlive it.
    auto on = [this](auto& control, auto handler) {
        if (control) subs_.push_back(control->onValueChanged.Subscribe(std::move(handler)));
    };
    auto click = [this](engine::Ref<ui::Button>& button, std::function<void()> handler) {
        if (button) subs_.push_back(button->onClick.Subscribe(std::move(handler)));
    };
    click(btnClose, [self] {
        if (self) engine::Destroy(self->gameObject());
    });
    // Set without notifying, so that showing the current state does not count as a change made by
    // the user.
    if (chbAdsEnabled) chbAdsEnabled->SetIsOnWithoutNotify(IsAdsEnabled());
    on(chbAdsEnabled, [this](bool v) { SetAdsEnabled(v); });
    click(btnLobby, [this] { NavigateToLobby(); });
    click(btnLevelList, [this] { ShowLevelList(); });
    click(btnRandomSkins, [this] { RandomizeCharacterSkins(); });

    DanceGameConfig& c = Tuning();
    if (sliderPg) sliderPg->SetValueWithoutNotify(static_cast<float>(c.playerGoal));
    on(sliderPg, [this](float v) {
        // The slider itself may rest at 30.4, but the config receives 30, and the label shows what
        // was stored.
        Tuning().playerGoal = RoundSliderValue(v);
        RefreshLabels();
    });
    if (sliderEt) sliderEt->SetValueWithoutNotify(static_cast<float>(c.enemyTimer));
    on(sliderEt, [this](float v) {
        Tuning().enemyTimer = RoundSliderValue(v);
        RefreshLabels();
    });
    if (chbAllowDragInput) chbAllowDragInput->SetIsOnWithoutNotify(c.allowDragInput);
    // Takes effect at once, even in a running duel: the tap handler checks this flag on each drag
    // update.
    on(chbAllowDragInput, [](bool v) { Tuning().allowDragInput = v; });
    if (chbLimitMultitouch) chbLimitMultitouch->SetIsOnWithoutNotify(c.limitMultitouch);
    // Applied by the tap handler only in its constructor, so a running duel keeps its pointer
    // limit.
    on(chbLimitMultitouch, [](bool v) { Tuning().limitMultitouch = v; });
    if (sliderIntensityThr0) sliderIntensityThr0->SetValueWithoutNotify(c.tpmIntensityThreshold0);
    on(sliderIntensityThr0, [this](float v) {
        // An intensity meter copies its thresholds when built, so a new value reaches only meters
        // created afterwards. Nothing here keeps the first threshold below the second; if they
        // cross, the meter tests the second one first and Brutal wins.
        Tuning().tpmIntensityThreshold0 = static_cast<float>(RoundSliderValue(v));
        RefreshLabels();
    });
    if (sliderIntensityThr1) sliderIntensityThr1->SetValueWithoutNotify(c.tpmIntensityThreshold1);
    on(sliderIntensityThr1, [this](float v) {
        Tuning().tpmIntensityThreshold1 = static_cast<float>(RoundSliderValue(v));
        RefreshLabels();
    });
    // The silent fills above triggered no handler, so the labels need this first refresh.
    RefreshLabels();
}

void DebugDanceMenu::RefreshLabels() {
    const DanceGameConfig& c = Tuning();
    if (lblPgValue) lblPgValue->text = fmt::format("{}", c.playerGoal);
    if (lblEtValue) lblEtValue->text = fmt::format("{}", c.enemyTimer);
    if (lblIntensityThr)
        lblIntensityThr->text = fmt::format("{0} / {1}", c.tpmIntensityThreshold0, c.tpmIntensityThreshold1);
}

bool DebugDanceMenu::IsAdsEnabled() const {
    // Ads count as enabled exactly when no override is installed, so an override set elsewhere
    // also shows as off.
    return GameAds::Instance().GetOverrideService() == nullptr;
}

void DebugDanceMenu::SetAdsEnabled(bool enabled) {
    if (enabled)
        GameAds::Instance().ResetOverrideService();
    else
        GameAds::Instance().SetOverrideService(std::make_shared<DebugAdsService>());
}

void DebugDanceMenu::NavigateToLobby() {
    engine::SceneManager::LoadScene(LOBBY_SCENE_NAME);
}

void DebugDanceMenu::ShowLevelList() {
    if (!levelMenuPrefab) return;
    // Placed under the menu's own parent, so the list is a sibling and does not disappear when
    // this menu is destroyed.
    engine::GameObject* menu = engine::Instantiate(levelMenuPrefab.Get(), transform()->parent());
    menu->SetActive(true);
}

void DebugDanceMenu::RandomizeCharacterSkins() {
    CharacterSkinModel& skins = ModelController::Instance().CharacterSkinModel();
    for (auto type : {PlayableCharacterDef::Type::Zumbleroo, PlayableCharacterDef::Type::Glimmerjay}) {
        auto all = skins.FindAllCharacterSkins(type);
        // A type without skins keeps its current one, and GetRandom is not handed an empty list.
        // The two characters are drawn independently.
        if (!all.empty()) skins.SetCurrentSkin(type, RandomUtils::GetRandom(all));
    }
}

}  // namespace game
