/*
 * Limits how often haptics play. Light and medium impacts share one timer through TryTake, so
 * either kind can hold back the other.
 */
#include "game/Scenes/DanceGame/DanceVibroManager.h"

#include "game/Common/GameVibrations.h"
#include "game/Model/ModelController.h"
#include "game/Model/SettingsData.h"
#include "platform/engine/Time.h"

namespace game {

DanceVibroManager::DanceVibroManager() {
    isDisabledPermanently_ =
        ModelController::IsInitialized() && !ModelController::Instance().SettingsData().IsVibratorOn();
}

bool DanceVibroManager::TryTake(bool ignoreTimeThreshold) {
    if (isDisabledPermanently_) return false;
    const double now = engine::Time::realtimeSinceStartup();
    if (!ignoreTimeThreshold && now - lastVibroTime_ < TIME_THRESHOLD) return false;
    // Only granted requests restart the wait, forced ones included: requests at 0, 0.1, 0.2 and
    // 0.25 s play at 0 and 0.25.
    lastVibroTime_ = now;
    return true;
}

void DanceVibroManager::LightImpact(bool ignoreTimeThreshold) {
    if (TryTake(ignoreTimeThreshold))
        GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::LightImpact);
}

void DanceVibroManager::MediumImpact(bool ignoreTimeThreshold) {
    if (TryTake(ignoreTimeThreshold))
        GameVibrations::Instance().PlayHaptic(GameVibrations::PresetType::MediumImpact);
}

}  // namespace game
