#include "game/Services/RateUs/RateService.h"

#include "game/Config/GameConfigWrapper.h"
#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/PlayerPrefs.h"

namespace game {

bool RateService::TryShowRateUs(int levelIndex, engine::Behaviour& host) {
    if (WasRateUsShown()) return false;
    const int showAtLevel = GameConfigWrapper::GetConfig().showRateUsAtLevel;
    if (showAtLevel <= 0 || levelIndex + 1 < showAtLevel || !kit::Ombrakit::Initialized()) return false;
    kit::Ombrakit::AppStore().ShowRateUsDialog(host);
    SetRateUsShown();
    return true;
}

bool RateService::WasRateUsShown() {
    return engine::PlayerPrefs::GetInt(PREF_KEY_RATE_US_SHOWN, 0) == 1;
}

void RateService::SetRateUsShown() {
    engine::PlayerPrefs::SetInt(PREF_KEY_RATE_US_SHOWN, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace game
