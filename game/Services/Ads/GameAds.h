#pragma once
// The one door through which the game shows ads. Banners and interstitials are gated by the
// highest global stage number reached and by the configuration; while an interstitial or a
// rewarded ad is up the current level scene's time is paused through the facade's handle.
// Requests go to the override service when one is set (the debug menus), else to the kit's ads
// front.
//
// A request can name its requester: when the requester is destroyed before the ad closes, its
// callback is dropped (time is still resumed).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "game/Common/TimeScaleManager.h"
#include "game/Core/Prefs/PlayerPrefsNonNegativeIntValue.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "platform/engine/Object.h"

namespace game {

class GameAds : public std::enable_shared_from_this<GameAds> {
public:
    static constexpr const char* INT_LEVEL_START = "ad_int_level_start";
    static constexpr const char* INT_LEVEL_FINISH = "ad_int_level_finish";
    static constexpr const char* INT_STAGE_CHOICE = "ad_int_stage_choice";
    static constexpr const char* INT_STAGE_COMPLETED = "ad_int_stage_completed";
    static constexpr const char* INT_DANCE_INTRO_END = "ad_int_dance_intro_end";
    static constexpr const char* INT_FAIL_RECAP_START = "ad_int_fail_recap_start";
    static constexpr const char* INT_FAIL_RECAP_FINISH = "ad_int_fail_recap_finish";
    static constexpr const char* INT_DIG_STAGE_FINISH = "ad_int_dig_stage_finish";
    static constexpr const char* RWD_STAGE_REVIVE = "ad_rwd_stage_revive";
    static constexpr const char* RWD_MYSTERY_BOX_OPEN = "ad_rwd_myster_box_open";
    static constexpr const char* RWD_PREMIUM_FAKE_OPTION_CHOICE = "ad_rwd_premium_fake_option_choice";
    static constexpr const char* RWD_PREMIUM_REGULAR_OPTION_CHOICE = "ad_rwd_premium_regular_option_choice";
    static constexpr const char* RWD_DRAG_ITEM_GAME_HINT = "ad_rwd_drag_item_game_hint";

    static constexpr const char* PREF_KEY_MAX_REACHED_GLOBAL_STAGE = "GameAds.MaxReachedGlobalStageNumber";

    using Callback = std::function<void(bool)>;

    GameAds();

    // The facade of this process, made on first use.
    static GameAds& Instance();

    kit::IAdsService& GetAdsService();
    // Hides the banner on the previous override and (once the kit is initialized) on the kit's
    // service before routing every later call to `adsService`.
    void SetOverrideService(std::shared_ptr<kit::IAdsService> adsService);
    void ResetOverrideService();
    kit::IAdsService* GetOverrideService() const { return overrideService_.get(); }
    bool IsBannerShown() const { return bannerShown_; }

    void ShowBanner();
    void HideBanner();
    void ShowInterstitial(const std::string& interstitialId, Callback action = {});
    void ShowInterstitial(const std::string& interstitialId, engine::Ref<engine::Object> requester,
                          Callback action);
    void ShowRewardedAd(const std::string& rewardedAdId, Callback action = {});
    void ShowRewardedAd(const std::string& rewardedAdId, engine::Ref<engine::Object> requester,
                        Callback action);
    bool IsRewardedAdReady();

    // Raises the highest global stage number reached; never lowers it.
    void TrackStageStarted(int globalStageNumber);
    int GetMaxReachedGlobalStageNumber() const { return maxReachedGlobalStageNumber_.GetValue(); }

    void InitTimeScaleSceneManagement();
    void DeinitTimeScaleSceneManagement();

    bool IsBannerRestricted();
    bool IsInterstitialRestricted();
    bool IsInterstitialDisabled(const std::string& interstitialId);

private:
    struct Holder {
        std::shared_ptr<GameAds> instance;
    };

    // The completion of a full-screen ad: resume the handle held at that moment, then tell the
    // requester unless it is gone.
    Callback MakeCompletion(engine::Ref<engine::Object> requester, Callback action);
    void SetHandleTimeScale(float timeScale);

    PlayerPrefsNonNegativeIntValue maxReachedGlobalStageNumber_;
    std::optional<std::unordered_set<std::string>> disabledInterstitialIds_;
    std::shared_ptr<kit::IAdsService> overrideService_;
    std::shared_ptr<TimeScaleManager::Handle> timeScaleHandle_;
    bool bannerShown_ = false;
};

}  // namespace game
