/*
 * Maps the game's whole configuration record, first the kit's inherited part and then the game's
 * own members, each under a key equal to its member name. Nested records such as the dance tuning,
 * the mystery boxes and the notifications bring a Serialize of their own, so their keys are set in
 * their own classes.
 */
#include "game/Config/GameConfig.h"

#include "kit/Runtime/Config/NullableField.h"
#include "platform/engine/Fields.h"

namespace game {

void GameConfig::Serialize(engine::Fields& f) {
    // This override replaces the kit's version, so without this call the inherited kit settings
    // would not be mapped.
    kit::OmbrakitConfig::Serialize(f);
    f("adsShowInterstitialFromGlobalStage", adsShowInterstitialFromGlobalStage);
    f("adsShowBannerFromGlobalStage", adsShowBannerFromGlobalStage);
    f("adsDisabledInterstitialIds", adsDisabledInterstitialIds);
    f("disabledLevels", disabledLevels);
    f("disabledGlobalStages", disabledGlobalStages);
    f("levelSequenceOverride", levelSequenceOverride);
    f("showRateUsAtLevel", showRateUsAtLevel);
    f("freeReviveMaxLevel", freeReviveMaxLevel);
    f("levelCompRewardSoftCcy", levelCompRewardSoftCcy);
    // The std::optional members go through NullableField; the others are handed to the visitor
    // directly.
    kit::NullableField(f, "mysteryBoxConfig", mysteryBoxConfig);
    f("enableLevelSfx", enableLevelSfx);
    f("failRecapShowFromLevel", failRecapShowFromLevel);
    f("speedUpLongIntros", speedUpLongIntros);
    f("localNotifications", localNotifications);
    f("localNotifReqPermAtLevel", localNotifReqPermAtLevel);
    f("enablePremiumFakeOptions", enablePremiumFakeOptions);
    f("reviveMaxIntroDuration", reviveMaxIntroDuration);
    kit::NullableField(f, "skinDefaultZb", skinDefaultZb);
    kit::NullableField(f, "skinDefaultGj", skinDefaultGj);
    f("use12YearConsent", use12YearConsent);
    f("useAfterChoiceInterPlacements", useAfterChoiceInterPlacements);
    f("danceGameConfig", danceGameConfig);
    f("impressionMaxTrackingDays", impressionMaxTrackingDays);
    f("impressionEvents", impressionEvents);
}

}  // namespace game
