#pragma once
// The dance scene's developer menu: live dance-duel tuning (in memory only), real ads on or off,
// and the lobby, the debug level list and random character skins. The game stands still while it
// is open.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

class DebugDanceMenu : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DebugDanceMenu";
    static constexpr const char* LOBBY_SCENE_NAME = "Lobby";

    engine::Ref<ui::Button> btnClose;
    engine::Ref<ui::Toggle> chbAdsEnabled;
    engine::Ref<ui::Toggle> chbAllowDragInput;
    engine::Ref<ui::Toggle> chbLimitMultitouch;
    engine::Ref<ui::Text> lblPgValue;
    engine::Ref<ui::Slider> sliderPg;
    engine::Ref<ui::Text> lblEtValue;
    engine::Ref<ui::Slider> sliderEt;
    engine::Ref<ui::Text> lblIntensityThr;
    engine::Ref<ui::Slider> sliderIntensityThr0;
    engine::Ref<ui::Slider> sliderIntensityThr1;
    engine::Ref<ui::Button> btnLobby;
    engine::Ref<ui::Button> btnLevelList;
    engine::Ref<ui::Button> btnRandomSkins;
    engine::Ref<engine::GameObject> levelMenuPrefab;

    void SetAdsEnabled(bool enabled);
    bool IsAdsEnabled() const;
    void NavigateToLobby();
    void ShowLevelList();
    void RandomizeCharacterSkins();
    // Slider values are stored rounded to the nearest whole number, halves to even.
    static int RoundSliderValue(float value);

    void Serialize(engine::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void RefreshLabels();

    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    std::vector<engine::Subscription> subs_;
};

}  // namespace game
