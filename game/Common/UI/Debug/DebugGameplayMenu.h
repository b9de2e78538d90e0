#pragma once
// The story scene's developer menu: ads switch, lobby, level list, tutorial reset, a test
// exception and random skins. It pauses the game while it is enabled.
#include <memory>

#include "game/Common/TimeScaleManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine
namespace ui {
class Button;
class Toggle;
}  // namespace ui

namespace game {

class DebugGameplayMenu : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "DebugGameplayMenu";
    static constexpr const char* TEST_EXCEPTION = "This is a test exception from the debug menu.";

    engine::Ref<ui::Button> btnClose;
    engine::Ref<ui::Toggle> cbxAdsEnabled;
    engine::Ref<ui::Button> btnLobby;
    engine::Ref<ui::Button> btnLevelList;
    engine::Ref<ui::Button> btnLevelResetTutorials;
    engine::Ref<ui::Button> btnThrowException;
    engine::Ref<ui::Button> btnRandomSkins;
    engine::Ref<engine::GameObject> levelMenuPrefab;

    static bool IsAdsEnabled();
    static void SetAdsEnabled(bool enabled);
    static void NavigateToLobby();
    void ShowLevelList();
    static void ResetTutorials();
    [[noreturn]] static void ThrowTestException();
    static void RandomizeCharacterSkins();

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FreeHandle();

    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
};

}  // namespace game
