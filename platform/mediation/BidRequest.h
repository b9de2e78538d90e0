#pragma once
// One header-bidding request for one slot: a banner (any size), a video (full-screen) or a
// static interstitial. LoadAd sends it; the answer comes later on the main thread through
// onSuccess (a bid with its price point) or onFailure (an error), never both.
#include <memory>
#include <string>

#include "platform/engine/Event.h"

namespace mediation {

struct BidResponse {
    std::string slotId;
    std::string pricePoint;  // e.g. "t1p2"
    std::string responseId;
};

struct BidError {
    static constexpr int NO_BID = 204;
    int code = 0;
    std::string message;
    std::string slotId;
};

class BidRequest : public std::enable_shared_from_this<BidRequest> {
public:
    enum class Kind { Banner, Video, Interstitial };

    // An empty slot id raises engine::ArgumentException; sizes must be positive.
    static std::shared_ptr<BidRequest> CreateBanner(int width, int height, std::string slotId);
    static std::shared_ptr<BidRequest> CreateVideo(int width, int height, std::string slotId);
    static std::shared_ptr<BidRequest> CreateInterstitial(std::string slotId);

    Kind GetKind() const { return kind_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& SlotId() const { return slotId_; }
    int Sends() const { return sends_; }

    // Raises engine::InvalidOperationException when the header-bidding SDK has not started, or
    // when the settings make sending fail.
    void LoadAd();

    engine::Event<const BidResponse&> onSuccess;
    engine::Event<const BidError&> onFailure;

    // Use the Create functions: a request is always held by a shared pointer.
    BidRequest(Kind kind, int width, int height, std::string slotId);

private:
    Kind kind_;
    int width_;
    int height_;
    std::string slotId_;
    int sends_ = 0;
};

const char* ToString(BidRequest::Kind k);

}  // namespace mediation
