/*
 * Puts one bid in front of a slot's first mediation request. The Initialize methods build the bid
 * request and subscribe to its answer; the first create or load then sends the bid, and the answer
 * handler stores the result on the mediation ad unit and makes the mediation call that was held
 * back. Later creates and loads skip the bid and go straight to mediation. A slot without a
 * request, because bidding is off, its id is empty or building it failed, behaves as if this layer
 * were not there.
 */
#include "kit/Runtime/Services/Ads/AmazonAdsLoader.h"

#include <exception>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Ads/AdsServiceConfig.h"
#include "kit/Runtime/Services/Logger/ILoggerService.h"
#include "platform/mediation/BidRequest.h"
#include "platform/mediation/HeaderBidding.h"
#include "platform/mediation/MediationSdk.h"

namespace kit {

namespace {
const std::string O = AdsServiceConfig::LoggerOrigin;

// Code 3 with the message "timeout" for "Banner" gives "APS Banner failed [3:timeout]".
std::string Failed(const char* what, const mediation::BidError& e) {
    return std::string("APS ") + what + " failed [" + std::to_string(e.code) + ":" + e.message + "]";
}
}  // namespace

AmazonAdsLoader::AmazonAdsLoader(std::shared_ptr<ApplovinMaxAdsLoader> mediationLoader,
                                 OmbrakitBaseServices services, std::shared_ptr<ApplovinMaxConfig> config)
    : mediation_(std::move(mediationLoader)), services_(services), config_(std::move(config)) {
    InitializeAmazon();
}

// Called from the constructor, so an exception is logged here rather than passed on; otherwise it
// would stop InitAdsService from building the rest of the chain.
void AmazonAdsLoader::InitializeAmazon() {
    if (!AmazonEnabled()) return;
    try {
        auto& aps = mediation::HeaderBidding::Current();
        aps.Initialize(config_->AmazonAppId());
        if (Plinquo::debugDevice()) {
            aps.EnableLogging(true);
            aps.EnableTesting(true);
        }
        aps.SetAdNetworkInfo(mediation::AdNetwork::Mediation);
        aps.SetMraidSupportedVersions({"1.0", "2.0", "3.0"});
        aps.SetMraidPolicy(mediation::MraidPolicy::Custom);
    } catch (const std::exception& e) {
        services_.Logger->LogError(O, "Amazon initialization failure", &e);
    }
}

// Takes the builder as a member pointer so that one catch serves the different slots. A builder
// that throws leaves slot.request as it was, null on a first call, and the slot then runs without
// a bid.
void AmazonAdsLoader::Prepare(Slot& slot, const char* what,
                              std::shared_ptr<mediation::BidRequest> (AmazonAdsLoader::*make)()) {
    if (!AmazonEnabled()) return;
    try {
        slot.request = (this->*make)();
    } catch (const std::exception& e) {
        services_.Logger->LogError(O, std::string("Unable to create ") + what + " ad request", &e);
    }
}

// The tablet size needs both a tablet and a tablet slot id. A tablet with only the mobile id set
// asks for 320x50 with that id; with both ids set it asks for 728x90 with the tablet one.
std::shared_ptr<mediation::BidRequest> AmazonAdsLoader::MakeBannerRequest() {
    std::string slot = config_->ADUnitAmazonBannerMobile();
    int w = AmazonPhoneBannerWidth, h = AmazonPhoneBannerHeight;
    if (mediation::MediationSdk::Current().IsTablet() && !config_->ADUnitAmazonBannerTablet().empty()) {
        slot = config_->ADUnitAmazonBannerTablet();
        w = AmazonTabletBannerWidth;
        h = AmazonTabletBannerHeight;
    }
    // Null means no bid for this slot; InitializeBanner then subscribes to nothing and
    // CreateBanner goes straight to mediation.
    if (slot.empty()) return nullptr;
    return mediation::BidRequest::CreateBanner(w, h, slot);
}

std::shared_ptr<mediation::BidRequest> AmazonAdsLoader::MakeMrecRequest() {
    if (config_->ADUnitAmazonMrec().empty()) return nullptr;
    return mediation::BidRequest::CreateBanner(AmazonMrecWidth, AmazonMrecHeight,
                                               config_->ADUnitAmazonMrec());
}

std::shared_ptr<mediation::BidRequest> AmazonAdsLoader::MakeInterstitialRequest() {
    const std::string& slot = config_->ADUnitAmazonInterstitial();
    if (slot.empty()) return nullptr;
    // The config picks the format: a video bid carries the 320x480 size, a static one only the
    // slot id.
    if (config_->AmazonVideoInterstitialEnabled())
        return mediation::BidRequest::CreateVideo(AmazonVideoWidth, AmazonVideoHeight, slot);
    return mediation::BidRequest::CreateInterstitial(slot);
}

std::shared_ptr<mediation::BidRequest> AmazonAdsLoader::MakeRewardedRequest() {
    if (config_->ADUnitAmazonRewarded().empty()) return nullptr;
    return mediation::BidRequest::CreateVideo(AmazonVideoWidth, AmazonVideoHeight,
                                              config_->ADUnitAmazonRewarded());
}

void AmazonAdsLoader::InitializeBanner() {
    Prepare(banner_, "Banner", &AmazonAdsLoader::MakeBannerRequest);
    if (!banner_.request) return;
    // The handlers hold the loader weakly. The loader owns the request through its slot, so a
    // strong capture could keep both alive for good.
    std::weak_ptr<AmazonAdsLoader> weak = weak_from_this();
    banner_.onSuccess = banner_.request->onSuccess.Subscribe([weak](const mediation::BidResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        self->services_.Logger->Log(O, "APS Banner success [" + r.pricePoint + "]");
        self->mediation_->SetBannerLocalExtraParameter(AmazonAdResponseKey, r);
        // Calls the mediation loader directly, not this class's CreateBanner. The parameter is set
        // first so that the ad unit has it when it is created.
        self->mediation_->CreateBanner();
    });
    banner_.onFailure = banner_.request->onFailure.Subscribe([weak](const mediation::BidError& e) {
        auto self = weak.lock();
        if (!self) return;
        self->services_.Logger->LogWarning(O, Failed("Banner", e));
        // A failed bid does not cost the slot its ad: the error is passed along and the banner is
        // created all the same.
        self->mediation_->SetBannerLocalExtraParameter(AmazonAdErrorKey, e);
        self->mediation_->CreateBanner();
    });
}

void AmazonAdsLoader::InitializeMrec() {
    Prepare(mrec_, "MREC", &AmazonAdsLoader::MakeMrecRequest);
    if (!mrec_.request) return;
    std::weak_ptr<AmazonAdsLoader> weak = weak_from_this();
    mrec_.onSuccess = mrec_.request->onSuccess.Subscribe([weak](const mediation::BidResponse& r) {
        if (auto self = weak.lock()) {
            self->mediation_->SetMRecLocalExtraParameter(AmazonAdResponseKey, r);
            self->mediation_->CreateMrec();
        }
    });
    mrec_.onFailure = mrec_.request->onFailure.Subscribe([weak](const mediation::BidError& e) {
        if (auto self = weak.lock()) {
            self->mediation_->SetMRecLocalExtraParameter(AmazonAdErrorKey, e);
            self->mediation_->CreateMrec();
        }
    });
}

void AmazonAdsLoader::InitializeInterstitial() {
    Prepare(interstitial_, "Interstitial", &AmazonAdsLoader::MakeInterstitialRequest);
    if (interstitial_.request) {
        // Points at a string literal, so the handlers can keep the bare pointer after this method
        // returns.
        const char* kind = interstitial_.request->GetKind() == mediation::BidRequest::Kind::Video
                               ? "Video Interstitial"
                               : "Static Interstitial";
        std::weak_ptr<AmazonAdsLoader> weak = weak_from_this();
        interstitial_.onSuccess =
            interstitial_.request->onSuccess.Subscribe([weak, kind](const mediation::BidResponse& r) {
                auto self = weak.lock();
                if (!self) return;
                // Cleared before the mediation load below, so from here on IsLoadingInterstitial
                // reports the mediation loader's state alone.
                self->isLoadingInterstitial_ = false;
                self->services_.Logger->Log(O,
                                            std::string("APS ") + kind + " success [" + r.pricePoint + "]");
                self->mediation_->SetInterstitialLocalExtraParameter(AmazonAdResponseKey, r);
                self->mediation_->LoadInterstitial();
            });
        interstitial_.onFailure =
            interstitial_.request->onFailure.Subscribe([weak, kind](const mediation::BidError& e) {
                auto self = weak.lock();
                if (!self) return;
                self->isLoadingInterstitial_ = false;
                self->services_.Logger->LogWarning(O, Failed(kind, e));
                self->mediation_->SetInterstitialLocalExtraParameter(AmazonAdErrorKey, e);
                self->mediation_->LoadInterstitial();
            });
    }
    // Runs with or without a bid request, since the mediation loader needs its own set-up in
    // either case.
    mediation_->InitializeInterstitial();
}

void AmazonAdsLoader::InitializeRewarded() {
    Prepare(rewarded_, "Rewarded", &AmazonAdsLoader::MakeRewardedRequest);
    if (rewarded_.request) {
        std::weak_ptr<AmazonAdsLoader> weak = weak_from_this();
        rewarded_.onSuccess = rewarded_.request->onSuccess.Subscribe([weak](const mediation::BidResponse& r) {
            auto self = weak.lock();
            if (!self) return;
            // The bid phase is over; the load started below is tracked by the mediation loader.
            self->isLoadingRewarded_ = false;
            self->services_.Logger->Log(O, "APS Rewarded success [" + r.pricePoint + "]");
            self->mediation_->SetRewardedAdLocalExtraParameter(AmazonAdResponseKey, r);
            self->mediation_->LoadRewarded();
        });
        rewarded_.onFailure = rewarded_.request->onFailure.Subscribe([weak](const mediation::BidError& e) {
            auto self = weak.lock();
            if (!self) return;
            self->isLoadingRewarded_ = false;
            self->services_.Logger->LogWarning(O, Failed("Rewarded", e));
            self->mediation_->SetRewardedAdLocalExtraParameter(AmazonAdErrorKey, e);
            self->mediation_->LoadRewarded();
        });
    }
    mediation_->InitializeRewarded();
}

// Returns None when there is nothing to send, either because the slot has no request or because
// its bid already went out. Sent means the answer handler will continue, so the caller must not
// call mediation itself; Raised means LoadAd threw and no answer should be waited for.
AmazonAdsLoader::Send AmazonAdsLoader::SendOnce(Slot& slot, bool* loadingFlag, const char* what) {
    if (!slot.request || slot.requested) return Send::None;
    // Raised before LoadAd, because an answer arriving inside that call clears the flag; setting
    // it afterwards would leave the slot marked as loading.
    if (loadingFlag) *loadingFlag = true;
    try {
        slot.request->LoadAd();
        slot.requested = true;
        return Send::Sent;
    } catch (const std::exception& e) {
        // Not marked as sent: the next load of the slot tries the bid again.
        if (loadingFlag) *loadingFlag = false;
        services_.Logger->LogWarning(
            O, std::string("Unable to send ") + what + " ad request [" + e.what() + "]");
        return Send::Raised;
    }
}

void AmazonAdsLoader::CreateBanner() {
    // None and Raised both create the banner at once, without a bid. Only Sent holds the creation
    // back until the answer arrives.
    if (SendOnce(banner_, nullptr, "Banner") != Send::Sent) mediation_->CreateBanner();
}

void AmazonAdsLoader::CreateMrec() {
    if (SendOnce(mrec_, nullptr, "MREC") != Send::Sent) mediation_->CreateMrec();
}

// A full-screen slot whose bid could not be sent counts as a failed load, so the back-off brings
// the next attempt instead of leaving the slot unloadable.
void AmazonAdsLoader::LoadInterstitial() {
    // A first load sends the bid and returns; its handler starts the mediation load. A second load
    // finds the bid already sent, gets None and loads from mediation directly.
    switch (SendOnce(interstitial_, &isLoadingInterstitial_, "Interstitial")) {
        case Send::Sent:
            return;
        case Send::None:
            mediation_->LoadInterstitial();
            return;
        case Send::Raised:
            mediation_->OnInterstitialLoadFailed();
            return;
    }
}

void AmazonAdsLoader::LoadRewarded() {
    // If LoadAd throws, the failure is reported to the mediation loader and requested stays false,
    // so the next load that comes through here gets Raised, Sent or an answer anew.
    switch (SendOnce(rewarded_, &isLoadingRewarded_, "Rewarded")) {
        case Send::Sent:
            return;
        case Send::None:
            mediation_->LoadRewarded();
            return;
        case Send::Raised:
            mediation_->OnRewardedLoadFailed();
            return;
    }
}

}  // namespace kit
