/*
 * Takes the application from launch to its first playable scene. Start runs LoadRoutine, which
 * waits for the kit, creates the models, sets up analytics and notifications, and ends in
 * HandOver. The consent prompt is a separate routine that the kit asks for; its answer is kept in
 * a player preference.
 */
#include "game/Scenes/Loader/LoaderScene.h"

#include <memory>

#include "game/Common/LevelSceneResolver.h"
#include "game/Config/GameConfig.h"
#include "game/Model/GameData.h"
#include "game/Model/ModelController.h"
#include "game/Services/Analytics/GameAnalytics.h"
#include "game/Services/Notifications/NotificationsManager.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Device.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/haptics/Handheld.h"

namespace game {

LoaderScene::LoaderScene() : userConsentGranted_(PREF_KEY_USER_CONSENT_GRANTED, false) {}

void LoaderScene::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("loaderHud", loaderHud)("sceneTransitions", sceneTransitions);
    f("iosWelcomeTrackingPopup", iosWelcomeTrackingPopup);
    f("consentPopup", consentPopup);
}

void LoaderScene::Awake() {
    engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
}

void LoaderScene::Start() {
    haptics::Handheld::Vibrate();
    StartRoutine(LoadRoutine());
}

engine::Routine LoaderScene::LoadRoutine() {
    const float loadStartTime = engine::Time::time();
    if (loaderHud) {
        loaderHud->Show();
        loaderHud->UpdateLoadProgress(0.25f);
    }
    co_await engine::WaitSeconds{SHOW_WAIT};

    // The analytics setup and the configuration read below both go through the kit, so they have
    // to wait for its boot.
    co_await WaitForKit();

    if (loaderHud) loaderHud->UpdateLoadProgress(0.75f);
    // Has to come before Instance() on the next line, and before HandOver, which reads the current
    // level from the model.
    ModelController::Initialize();
    ModelController& model = ModelController::Instance();
    GameAnalytics::SetupOmbrakitAnalytics();
    NotificationsManager::Init();

    // Without an applied configuration the game's code defaults stand.
    std::shared_ptr<GameConfig> config = kit::Ombrakit::Data().GetCustomConfig<GameConfig>();
    const int permissionLevel =
        config ? config->localNotifReqPermAtLevel : GameConfig().localNotifReqPermAtLevel;
    // A level of 0 or below asks for the permission during loading and records that it was asked;
    // a level of 3, say, does neither here.
    if (permissionLevel <= 0) {
        NotificationsManager::Instance().TryRequestAuthorization();
        model.GameData().SetRequestLocalNotifPermRequested();
    }

    if (loaderHud) loaderHud->UpdateLoadProgress(0.85f);
    const float elapsed = engine::Time::time() - loadStartTime;
    // If 1.4 seconds have passed, this waits 0.6 more; after 2.5 it does not wait. HIDE_WAIT comes
    // on top.
    if (elapsed < LOADER_MIN_SHOW_TIME) co_await engine::WaitSeconds{LOADER_MIN_SHOW_TIME - elapsed};

    if (loaderHud) loaderHud->Hide();
    // Gives the exit animation and the filling bar a moment on screen before the scene changes.
    co_await engine::WaitSeconds{HIDE_WAIT};
    HandOver();
}

engine::Routine LoaderScene::WaitForKit() {
    while (!kit::Ombrakit::Initialized()) co_await engine::WaitRealtime{KIT_CHECK_INTERVAL};
    // Yields for a frame even when the kit was ready at the first check, so the caller never goes
    // on within the same frame.
    co_await engine::NextFrame{};
}

void LoaderScene::HandOver() {
    handedOverAt_ = engine::Time::time();
    const int current = ModelController::Instance().GameData().GetCurrentLevelIndex();
    if (current == 0) {
        LevelSceneResolver::ShowScene(sceneTransitions.Get(),
                                      LevelSceneResolver::SceneParams::ForLevel(0).SkipTapToPlay(true));
        return;
    }
    // The lobby can still be reached without a transition manager, by loading the scene directly.
    if (sceneTransitions)
        sceneTransitions->ScheduleSceneChange("Lobby");
    else
        engine::SceneManager::LoadScene("Lobby");
}

engine::Routine LoaderScene::ShowDefaultConsentDialog() {
    return ConsentRoutine(this);
}

// A static routine with the loader by reference: the kit runs it on its own host.
engine::Routine LoaderScene::ConsentRoutine(engine::Ref<LoaderScene> self) {
    // Consent stored by an earlier run ends the routine without a prompt.
    if (!self || self->HasUserGrantedConsent()) co_return;
    // Shared with the popup's listener, which can outlive this routine if the loader goes away
    // first.
    auto accepted = std::make_shared<bool>(false);
    self->consentPopup.Show([accepted] { *accepted = true; });
    while (!*accepted) {
        // Real time keeps the check going even if game time is stopped.
        co_await engine::WaitRealtime{CONSENT_CHECK_INTERVAL};
        // The loader may have been destroyed during the wait, so it is tested again before
        // consentPopup is touched.
        if (!self) co_return;
    }
    self->consentPopup.Hide();
    // Reached through Agree alone; Disagree quits without setting the flag, so nothing is stored.
    self->SetUserConsentGranted();
}

engine::Routine LoaderScene::TrackingWelcomeRoutine() {
    co_return;
}

}  // namespace game
