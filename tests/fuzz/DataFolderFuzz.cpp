// The files of the data folder that the game reads back at start: the input becomes every one of
// them at once, and each is read the way the game reads it. None of these readers may raise: a
// file that cannot be used is reported and the game goes on with what it can trust. Only the
// platform client's save file is read by a function that raises, and its caller catches.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "game/Services/Ads/ImpressionLogService.h"
#include "kit/Runtime/Config/AppRegistrySettingsResolver.h"
#include "kit/Runtime/Plinquo/PlinquoRemoteConfig.h"
#include "kit/Runtime/Plinquo/PlinquoSavedSettings.h"
#include "platform/android/AndroidBridge.h"
#include "platform/attribution/Adjust.h"
#include "platform/consent/ConsentSettings.h"
#include "platform/engine/AnalyticsJournal.h"
#include "platform/engine/Device.h"
#include "platform/firebase/FirebaseSdk.h"
#include "platform/mediation/MediationSettings.h"
#include "platform/notifications/NotificationService.h"
#include "platform/review/ReviewManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::unique_ptr<engine::Runtime> rt = fuzz::MakeRuntime();
    const std::filesystem::path dir = rt->DataDir();
    const std::string cache =
        kit::PlinquoRemoteConfig::CacheFilePrefix + std::string("zbgame_") + engine::Application::version();
    for (const std::string& name :
         {std::string(firebase::FirebaseSdk::SETTINGS_FILE),
          std::string(android::AndroidBridge::SETTINGS_FILE), std::string(attribution::Adjust::SETTINGS_FILE),
          std::string(review::ReviewStore::SETTINGS_FILE), std::string(consent::ConsentSettings::FILE_NAME),
          std::string(mediation::MediationSettings::FILE_NAME),
          std::string(notifications::NotificationService::FILE_NAME),
          std::string(kit::AppRegistrySettingsResolver::DataFileName),
          std::string(game::ImpressionLogService::DataFileName),
          std::string(engine::AnalyticsJournal::FILE_NAME), cache})
        fuzz::WriteFile(dir / name, data, size);

    firebase::FirebaseSdk::LoadSettings((dir / firebase::FirebaseSdk::SETTINGS_FILE).string());
    android::AndroidBridge::LoadSettings((dir / android::AndroidBridge::SETTINGS_FILE).string());
    attribution::Adjust::LoadConfig((dir / attribution::Adjust::SETTINGS_FILE).string());
    review::ReviewStore::LoadSettings((dir / review::ReviewStore::SETTINGS_FILE).string());
    consent::ConsentSettings::Load(dir / consent::ConsentSettings::FILE_NAME);
    mediation::MediationSettings::Load(dir / mediation::MediationSettings::FILE_NAME);
    { notifications::NotificationService notifications; }
    kit::AppRegistrySettingsResolver::Load();
    kit::PlinquoRemoteConfig::LoadLocalGameConfig("zbgame", engine::Application::version());
    game::ImpressionLogService::LoadImpressionLog();
    engine::AnalyticsJournal::Read(dir / engine::AnalyticsJournal::FILE_NAME);
    try {
        kit::PlinquoSavedSettings::FromJson(fuzz::Text(data, size));
    } catch (const std::exception&) {
    }
    return 0;
}
