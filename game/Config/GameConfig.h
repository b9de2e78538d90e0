#pragma once
// The game's tuning record: the game section of the remote configuration mapped by field name
// over these code defaults. Read-only for the game once resolved (GameConfigWrapper), except the
// dance tuning, which the dance debug tools edit in memory.
#include <optional>
#include <string>
#include <vector>

#include "game/Config/DanceGameConfig.h"
#include "game/Config/MysteryBoxModelConfig.h"
#include "game/Config/NotificationData.h"
#include "kit/Runtime/Config/OmbrakitConfig.h"

namespace game {

class GameConfig : public kit::OmbrakitConfig {
public:
    void Serialize(engine::Fields& f) override;

    // Interstitials are refused while the highest global stage reached is below this.
    int adsShowInterstitialFromGlobalStage = 4;
    // 0: no banner; else the banner shows from this global stage on.
    int adsShowBannerFromGlobalStage = 0;
    std::vector<std::string> adsDisabledInterstitialIds;
    std::vector<std::string> disabledLevels;  // level unique ids
    std::vector<int> disabledGlobalStages;    // 1-based
    std::vector<std::string> levelSequenceOverride;
    int showRateUsAtLevel = 2;  // 1-based; 0 or less: never
    int freeReviveMaxLevel = 2;
    int levelCompRewardSoftCcy = 0;
    std::optional<MysteryBoxModelConfig> mysteryBoxConfig;
    bool enableLevelSfx = true;
    int failRecapShowFromLevel = 0;  // 1-based; 0 or less: only after the final level
    bool speedUpLongIntros = true;
    std::vector<NotificationData> localNotifications;  // empty: local notifications off
    int localNotifReqPermAtLevel = 0;                  // 1-based; 0 or less: at every game start
    bool enablePremiumFakeOptions = true;
    float reviveMaxIntroDuration = 1.5f;  // seconds; 0 or less: the whole intro
    std::optional<std::string> skinDefaultZb;
    std::optional<std::string> skinDefaultGj;
    bool use12YearConsent = true;
    bool useAfterChoiceInterPlacements = false;
    DanceGameConfig danceGameConfig;
    int impressionMaxTrackingDays = 7;
    std::vector<std::string> impressionEvents = {"imp_d1_2",  "imp_d1_5",  "imp_d1_10", "imp_d1_20",
                                                 "imp_d1_30", "imp_d2_10", "imp_d3_10", "imp_d2_20",
                                                 "imp_d3_20", "imp_d5_50", "imp_d7_50", "ltv_d1_15"};
};

}  // namespace game
