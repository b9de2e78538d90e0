/*
 * Checks the stored flag, the level and the kit in turn, opens the store dialog, and records the
 * flag only after that call has returned without an exception.
 */
#include "game/Services/RateUs/RateService.h"

#include <exception>
#include <string>

#include "game/Config/GameConfigWrapper.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

bool RateService::TryShowRateUs(int levelIndex, engine::Behaviour& host) {
    if (WasRateUsShown()) return false;
    const int showAtLevel = GameConfigWrapper::GetConfig().showRateUsAtLevel;
    // levelIndex counts from 0 and the setting from 1: with showRateUsAtLevel 5, index 3 gives 4
    // and is refused, while index 4 gives 5 and passes.
    if (showAtLevel <= 0 || levelIndex + 1 < showAtLevel || !kit::Ombrakit::Initialized()) return false;
    // Refused quietly, as every other case: a kit without a store service only says so.
    try {
        kit::Ombrakit::AppStore().ShowRateUsDialog(host);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("RateService: no store service to rate the game (") + e.what() +
                                ")");
        // The flag stays unset here, so a later call can try again.
        return false;
    }
    SetRateUsShown();
    return true;
}

bool RateService::WasRateUsShown() {
    return engine::PlayerPrefs::GetInt(PREF_KEY_RATE_US_SHOWN, 0) == 1;
}

void RateService::SetRateUsShown() {
    engine::PlayerPrefs::SetInt(PREF_KEY_RATE_US_SHOWN, 1);
    // Written out at once, so the flag does not depend on a later save.
    engine::PlayerPrefs::Save();
}

}  // namespace game
