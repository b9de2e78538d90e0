/*
 * Declares a loader layer that keeps only the state of its own bids and forwards the rest to the
 * mediation loader it wraps. Retry state, reload events and the shared context live in that inner
 * loader, so callers see one consistent set whichever layer they talk to. Loading is the one state
 * both layers add to.
 */
#pragma once
// Header bidding in front of the mediation loader: when an Amazon app id is set, one bid request
// per slot runs before that slot's first mediation load or creation, and its answer (or error)
// goes to the slot's mediation ad unit as a local extra parameter.
#include <memory>

#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxAdsLoader.h"
#include "kit/Runtime/Services/Ads/ApplovinMaxConfig.h"
#include "kit/Runtime/Services/Ads/IAdsLoader.h"
#include "platform/engine/Event.h"

namespace mediation {
// A forward declaration is enough for the shared pointers below; the source file includes the full
// type.
class BidRequest;
}

namespace kit {

// Must be owned by a shared_ptr before the Initialize methods run: they call weak_from_this, and
// without an owner the bid handlers would find no loader and do nothing.
class AmazonAdsLoader : public IAdsLoader, public std::enable_shared_from_this<AmazonAdsLoader> {
public:
    static constexpr int AmazonVideoWidth = 320;
    static constexpr int AmazonVideoHeight = 480;
    static constexpr int AmazonPhoneBannerWidth = 320;
    static constexpr int AmazonPhoneBannerHeight = 50;
    static constexpr int AmazonTabletBannerWidth = 728;
    static constexpr int AmazonTabletBannerHeight = 90;
    static constexpr int AmazonMrecWidth = 300;
    static constexpr int AmazonMrecHeight = 250;
    // The mediation ad unit gets the bid answer under this key, or the error under the next one.
    static constexpr const char* AmazonAdResponseKey = "amazon_ad_response";
    static constexpr const char* AmazonAdErrorKey = "amazon_ad_error";

    AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> mediationLoader, OmbrakitBaseServices services,
                    std::shared_ptr<ApplovinMaxConfig> config);

    // Hands out the inner loader's record, so both layers read and write the same retry counts and
    // callbacks.
    AdsLoaderContext& Context() override { return mediation_->Context(); }

    void InitializeBanner() override;
    void InitializeMrec() override;
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void CreateBanner() override;
    void CreateMrec() override;

    void LoadInterstitial() override;
    // Covers both phases: the flag is true while the bid is out, and the mediation loader reports
    // the load that follows it.
    bool IsLoadingInterstitial() const override {
        return isLoadingInterstitial_ || mediation_->IsLoadingInterstitial();
    }
    bool IsWaitingToStartLoadInterstitial() const override {
        return mediation_->IsWaitingToStartLoadInterstitial();
    }
    void LoadRewarded() override;
    bool IsLoadingRewarded() const override { return isLoadingRewarded_ || mediation_->IsLoadingRewarded(); }
    bool IsWaitingToStartLoadRewarded() const override { return mediation_->IsWaitingToStartLoadRewarded(); }

    void InvokeInterstitialReload() override { mediation_->InvokeInterstitialReload(); }
    void InvokeRewardedReload() override { mediation_->InvokeRewardedReload(); }

    // The returned id belongs to the mediation loader's event, so removal has to go to the same
    // loader.
    AdsLoaderEvent::Id AddOnInterstitialReloadRequired(std::function<void()> h) override {
        return mediation_->AddOnInterstitialReloadRequired(std::move(h));
    }
    void RemoveOnInterstitialReloadRequired(AdsLoaderEvent::Id id) override {
        mediation_->RemoveOnInterstitialReloadRequired(id);
    }
    AdsLoaderEvent::Id AddOnRewardedReloadRequired(std::function<void()> h) override {
        return mediation_->AddOnRewardedReloadRequired(std::move(h));
    }
    void RemoveOnRewardedReloadRequired(AdsLoaderEvent::Id id) override {
        mediation_->RemoveOnRewardedReloadRequired(id);
    }

    // Depends on the app id alone; an empty one turns bidding off and the slots go straight to
    // mediation.
    bool AmazonEnabled() const { return !config_->AmazonAppId().empty(); }

private:
    // A null request means the slot has no bid. The subscriptions are stored beside the request
    // they listen to.
    struct Slot {
        std::shared_ptr<mediation::BidRequest> request;
        // Set once LoadAd has returned without throwing; from then on SendOnce answers None for
        // this slot.
        bool requested = false;
        engine::Subscription onSuccess;
        engine::Subscription onFailure;
    };
    void InitializeAmazon();
    enum class Send { None, Sent, Raised };
    // Sends the slot's bid once.
    Send SendOnce(Slot& slot, bool* loadingFlag, const char* what);
    void Prepare(Slot& slot, const char* what,
                 std::shared_ptr<mediation::BidRequest> (AmazonAdsLoader::*make)());
    std::shared_ptr<mediation::BidRequest> MakeBannerRequest();
    std::shared_ptr<mediation::BidRequest> MakeMrecRequest();
    std::shared_ptr<mediation::BidRequest> MakeInterstitialRequest();
    std::shared_ptr<mediation::BidRequest> MakeRewardedRequest();

    std::shared_ptr<ApplovinMaxAdsLoader> mediation_;
    OmbrakitBaseServices services_;
    std::shared_ptr<ApplovinMaxConfig> config_;
    Slot banner_, mrec_, interstitial_, rewarded_;
    // True only during the bid phase. Banner and MREC have no such flag and pass null to SendOnce.
    bool isLoadingInterstitial_ = false;
    bool isLoadingRewarded_ = false;
};

}  // namespace kit
