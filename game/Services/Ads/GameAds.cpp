/*
 * Decides whether an ad may be shown, pauses time around full-screen ads and forwards the request
 * to the active service. A show call checks its restrictions, sets the time scale to 0 and passes
 * on a completion from MakeCompletion, which restores the scale to 1 before informing the caller.
 * The pause works only between InitTimeScaleSceneManagement and DeinitTimeScaleSceneManagement,
 * when a handle is held; outside that span ads still run but time is not touched. Banner changes
 * also send a safe-area message so listeners can react.
 */
#include "game/Services/Ads/GameAds.h"

#include <fmt/format.h>

#include <typeinfo>

#include "game/Config/GameConfigWrapper.h"
#include "game/Core/Messenger/Messenger.h"
#include "game/Events/ScreenSafeAreaChangedMessage.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace game {

GameAds::GameAds() : maxReachedGlobalStageNumber_(PREF_KEY_MAX_REACHED_GLOBAL_STAGE, 1) {}

GameAds& GameAds::Instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("GameAds needs a running engine::Runtime");
    // The instance lives in a runtime service, so each runtime gets its own. It must be owned by a
    // shared_ptr, because MakeCompletion relies on weak_from_this.
    Holder& holder = rt->GetService<Holder>();
    if (!holder.instance) holder.instance = std::make_shared<GameAds>();
    return *holder.instance;
}

kit::IAdsService& GameAds::GetAdsService() {
    if (overrideService_) return *overrideService_;
    return kit::Ombrakit::Ads();
}

void GameAds::SetOverrideService(std::shared_ptr<kit::IAdsService> adsService) {
    // Null is refused before anything changes; ResetOverrideService is the way to drop an
    // override.
    if (!adsService) throw engine::ArgumentNullException("adsService");
    if (overrideService_) overrideService_->HideBanner();
    if (kit::Ombrakit::Initialized()) kit::Ombrakit::Ads().HideBanner();
    overrideService_ = std::move(adsService);
    // Applied to a reference to a polymorphic type, typeid yields the concrete class, so the log
    // names the actual service.
    const kit::IAdsService& service = *overrideService_;
    engine::Debug::Log(fmt::format("Ads: Override service set to \"{0}\"", kit::TypeName(typeid(service))));
}

void GameAds::ResetOverrideService() {
    overrideService_.reset();
    engine::Debug::Log("Ads: Override service has been reset.");
}

void GameAds::ShowBanner() {
    // A restricted call leaves the shown flag alone and sends no message.
    if (IsBannerRestricted()) return;
    GetAdsService().ShowBanner();
    bannerShown_ = true;
    Messenger::Send<ScreenSafeAreaChangedMessage>();
}

void GameAds::HideBanner() {
    GetAdsService().HideBanner();
    bannerShown_ = false;
    Messenger::Send<ScreenSafeAreaChangedMessage>();
}

void GameAds::ShowInterstitial(const std::string& interstitialId, Callback action) {
    ShowInterstitial(interstitialId, nullptr, std::move(action));
}

void GameAds::ShowInterstitial(const std::string& interstitialId, engine::Ref<engine::Object> requester,
                               Callback action) {
    if (IsInterstitialRestricted() || IsInterstitialDisabled(interstitialId)) {
        // A refused ad still answers, with false and before this call returns, so a caller waiting
        // to continue is not left hanging. Time was not paused yet, so there is nothing to resume.
        if (action) action(false);
        return;
    }
    // The pause must come before the request: DebugAdsService completes inside the call, and
    // pausing afterwards would overwrite the resume and leave the scale at 0.
    SetHandleTimeScale(0.f);
    GetAdsService().ShowInterstitial(interstitialId, MakeCompletion(std::move(requester), std::move(action)));
}

void GameAds::ShowRewardedAd(const std::string& rewardedAdId, Callback action) {
    ShowRewardedAd(rewardedAdId, nullptr, std::move(action));
}

void GameAds::ShowRewardedAd(const std::string& rewardedAdId, engine::Ref<engine::Object> requester,
                             Callback action) {
    // Rewarded ads skip the stage and configuration checks that interstitials pass through.
    SetHandleTimeScale(0.f);
    GetAdsService().ShowRewardedAd(rewardedAdId, MakeCompletion(std::move(requester), std::move(action)));
}

GameAds::Callback GameAds::MakeCompletion(engine::Ref<engine::Object> requester, Callback action) {
    // The ad service may call back after this runtime's facade is gone.
    std::weak_ptr<GameAds> self = weak_from_this();
    return [self, requester = std::move(requester), action = std::move(action)](bool result) {
        // Time resumes first, so it happens even when the requester is gone, and a callback that
        // opens another ad has its new pause left intact.
        if (auto facade = self.lock()) facade->SetHandleTimeScale(1.f);
        if (requester.WasDestroyed()) return;
        if (action) action(result);
    };
}

void GameAds::SetHandleTimeScale(float timeScale) {
    if (timeScaleHandle_) timeScaleHandle_->SetTimeScale(timeScale);
}

bool GameAds::IsRewardedAdReady() {
    return GetAdsService().IsRewardedAdReady();
}

void GameAds::TrackStageStarted(int globalStageNumber) {
    // Only a strictly higher number is stored: with 7 reached, starting stage 5 or 7 again writes
    // nothing.
    if (globalStageNumber > maxReachedGlobalStageNumber_.GetValue())
        maxReachedGlobalStageNumber_.SetValue(globalStageNumber);
}

void GameAds::InitTimeScaleSceneManagement() {
    timeScaleHandle_ = TimeScaleManager::Instance().ObtainHandle(this, "GameAds");
}

void GameAds::DeinitTimeScaleSceneManagement() {
    // After this, a completion that arrives late finds no handle and changes no time scale, unless
    // a new handle has been obtained meanwhile.
    if (timeScaleHandle_) timeScaleHandle_->TryFreeHandle();
    timeScaleHandle_.reset();
}

bool GameAds::IsBannerRestricted() {
    const int fromStage = GameConfigWrapper::GetConfig().adsShowBannerFromGlobalStage;
    // A threshold of 0 or less turns banners off altogether. With a threshold of 5, a highest
    // stage of 4 is restricted and 5 is allowed.
    return fromStage <= 0 || maxReachedGlobalStageNumber_.GetValue() < fromStage;
}

bool GameAds::IsInterstitialRestricted() {
    // Here a threshold of 0 does not switch ads off: a highest stage of 1 is not below 0, so
    // interstitials are allowed.
    return maxReachedGlobalStageNumber_.GetValue() <
           GameConfigWrapper::GetConfig().adsShowInterstitialFromGlobalStage;
}

bool GameAds::IsInterstitialDisabled(const std::string& interstitialId) {
    // The set is built on first use and kept, so later changes to the configured list do not reach
    // this instance.
    if (!disabledInterstitialIds_) {
        const auto& ids = GameConfigWrapper::GetConfig().adsDisabledInterstitialIds;
        disabledInterstitialIds_.emplace(ids.begin(), ids.end());
    }
    return disabledInterstitialIds_->contains(interstitialId);
}

}  // namespace game
