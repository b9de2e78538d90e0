#pragma once
// The "Loader" scene's controller: keeps the loader screen up until the kit has booted, builds the
// game's data model and services, holds the screen at least LOADER_MIN_SHOW_TIME, then hands the
// player to level 0 (tap-to-play skipped) or to "Lobby". It is also the game's extension of the
// kit: it shows the game's own consent prompt when the kit asks for it.
#include <optional>

#include "game/Common/SceneTransitions/SceneTransitionManager.h"
#include "game/Core/Prefs/PlayerPrefsBoolValue.h"
#include "game/Scenes/Loader/ConsentPromptPopup.h"
#include "game/Scenes/Loader/IosTrackingWelcomePopup.h"
#include "game/Scenes/Loader/LoaderHud.h"
#include "kit/Runtime/OmbrakitExtension.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace game {

class LoaderScene : public engine::Behaviour, public kit::IOmbrakitExtension {
public:
    static constexpr const char* TYPE_NAME = "LoaderScene";
    static constexpr float LOADER_MIN_SHOW_TIME = 2.0f;  // game seconds from the start to the hand-over
    static constexpr const char* PREF_KEY_TRACKING_WELCOME_SHOWN = "LoaderScene.TrackingWelcomeShown";
    static constexpr const char* PREF_KEY_USER_CONSENT_GRANTED = "GameData.UserConsentGranted";
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr float SHOW_WAIT = 0.35f;          // game seconds before the kit is checked
    static constexpr float KIT_CHECK_INTERVAL = 0.2f;  // real seconds
    static constexpr float CONSENT_CHECK_INTERVAL = 0.2f;
    static constexpr float HIDE_WAIT = 0.1f;

    engine::Ref<LoaderHud> loaderHud;
    engine::Ref<SceneTransitionManager> sceneTransitions;
    IosTrackingWelcomePopup::PopupManager iosWelcomeTrackingPopup;
    ConsentPromptPopup::PopupManager consentPopup;

    LoaderScene();

    engine::Routine OnPreInit() override { return {}; }
    engine::Routine ShowDefaultConsentDialog() override;

    // The tracking note of the other mobile platform: ends at once here, and nothing starts it.
    engine::Routine TrackingWelcomeRoutine();

    bool HasUserGrantedConsent() const { return userConsentGranted_.GetValue(); }
    void SetUserConsentGranted() { userConsentGranted_.SetValue(true); }

    // Game time at which the hand-over was scheduled, once it was.
    std::optional<float> HandedOverAt() const { return handedOverAt_; }

    void Serialize(engine::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadRoutine();
    engine::Routine WaitForKit();
    static engine::Routine ConsentRoutine(engine::Ref<LoaderScene> self);
    void HandOver();

    PlayerPrefsBoolValue userConsentGranted_;
    std::optional<float> handedOverAt_;
};

}  // namespace game
