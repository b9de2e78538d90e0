/*
 * Checks and holds the data of one bid request and passes it to the HeaderBidding service when it
 * is loaded. The service raises the request's events later.
 */
#include "platform/mediation/BidRequest.h"

#include "platform/engine/Errors.h"
#include "platform/mediation/HeaderBidding.h"

namespace mediation {

const char* ToString(BidRequest::Kind k) {
    switch (k) {
        case BidRequest::Kind::Banner:
            return "Banner";
        case BidRequest::Kind::Video:
            return "Video";
        case BidRequest::Kind::Interstitial:
            return "Interstitial";
    }
    return "Banner";
}

BidRequest::BidRequest(Kind kind, int width, int height, std::string slotId)
    : kind_(kind), width_(width), height_(height), slotId_(std::move(slotId)) {
    if (slotId_.empty()) throw engine::ArgumentException("A bid request needs a slot id.", "slotId");
    // Interstitials skip the size check because CreateInterstitial passes 0 by 0. The slot id is
    // required for every kind.
    if (kind_ != Kind::Interstitial && (width_ <= 0 || height_ <= 0))
        throw engine::ArgumentException("A bid request needs a positive size.", "width");
}

std::shared_ptr<BidRequest> BidRequest::CreateBanner(int width, int height, std::string slotId) {
    return std::make_shared<BidRequest>(Kind::Banner, width, height, std::move(slotId));
}

std::shared_ptr<BidRequest> BidRequest::CreateVideo(int width, int height, std::string slotId) {
    return std::make_shared<BidRequest>(Kind::Video, width, height, std::move(slotId));
}

std::shared_ptr<BidRequest> BidRequest::CreateInterstitial(std::string slotId) {
    return std::make_shared<BidRequest>(Kind::Interstitial, 0, 0, std::move(slotId));
}

// Needs a request owned by a shared pointer, or shared_from_this throws. The same request may be
// sent again, and each send gets its own answer.
void BidRequest::LoadAd() {
    // The answer keeps the request alive, whoever else holds it.
    HeaderBidding::Current().Send(shared_from_this());
    // Reached only when Send did not throw, so refused sends are not counted.
    ++sends_;
}

}  // namespace mediation
