/*
 * Passes each request to the current service, a no-op one at first. Full-screen requests made
 * before the switch are refused at once and not kept for replay.
 */
#include "kit/Runtime/Services/Ads/LazyAdsService.h"

#include "platform/engine/Errors.h"

namespace kit {

LazyAdsService::LazyAdsService() : current_(std::make_shared<NoopAdsService>()) {}

void LazyAdsService::ShowInterstitial(const std::string& placementId, ShowCallback callback) {
    current_->ShowInterstitial(placementId, std::move(callback));
}

void LazyAdsService::ShowInterstitialForced(const std::string& placementId, ShowCallback callback) {
    current_->ShowInterstitialForced(placementId, std::move(callback));
}

void LazyAdsService::ShowRewardedAd(const std::string& placementId, ShowCallback callback) {
    current_->ShowRewardedAd(placementId, std::move(callback));
}

// Judged by the type alone: a service other than the no-op one counts as initialized, even if it
// can't show ads.
bool LazyAdsService::IsInitialized() const {
    return dynamic_cast<NoopAdsService*>(current_.get()) == nullptr;
}

void LazyAdsService::Initialize(std::shared_ptr<IAdsService> service) {
    // Checked before current_ is moved from, so a null argument leaves the old service working.
    if (!service) throw engine::ArgumentNullException("service");
    // The no-op is kept alive until its state has been replayed.
    std::shared_ptr<IAdsService> previous = std::move(current_);
    current_ = std::move(service);
    if (auto* noop = dynamic_cast<NoopAdsService*>(previous.get())) {
        if (noop->BannerShown) current_->ShowBanner();
        if (noop->MrecShown) current_->ShowMrec();
    }
}

}  // namespace kit
