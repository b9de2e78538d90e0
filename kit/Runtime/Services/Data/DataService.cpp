/*
 * Fixes the start-up facts of a game run from saved preferences and the resolver: first start,
 * configuration versions and session number.
 */
#include "kit/Runtime/Services/Data/DataService.h"

#include "kit/Runtime/Services/Data/DataKeys.h"
#include "platform/engine/Errors.h"
#include "platform/engine/PlayerPrefs.h"

namespace kit {

DataService::DataService(std::shared_ptr<IConfigResolver> configResolver)
    : configResolver_(std::move(configResolver)) {
    if (!configResolver_) throw engine::ArgumentNullException("configResolver");
    // The saved version doubles as the first-start marker, so this test must come before the key
    // is written below.
    isFirstGameStart_ = !engine::PlayerPrefs::HasKey(DataKeys::InitialVersion);
    if (isFirstGameStart_) {
        initialConfigVersion_ = configResolver_->Version();
        engine::PlayerPrefs::SetString(DataKeys::InitialVersion, initialConfigVersion_);
        engine::PlayerPrefs::Save();
    } else {
        // Later starts read the saved value back, so it stays at the first start's version.
        initialConfigVersion_ = engine::PlayerPrefs::GetString(DataKeys::InitialVersion, "");
    }
    currentConfigVersion_ = configResolver_->Version();
    GenerateNextSessionSerialNumber();
}

// Each call counts a session and saves it; with nothing stored, the first is 1.
int32_t DataService::GenerateNextSessionSerialNumber() {
    sessionSerialNumber_ =
        DataKeys::NextSessionNumber(engine::PlayerPrefs::GetInt(DataKeys::SessionNumber, 0));
    engine::PlayerPrefs::SetInt(DataKeys::SessionNumber, sessionSerialNumber_);
    engine::PlayerPrefs::Save();
    return sessionSerialNumber_;
}

}  // namespace kit
