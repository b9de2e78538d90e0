/*
 * Simulates a header-bidding SDK that answers bid requests by chance. Calls are logged as text
 * first and checked afterwards, so refused calls show up in the log too. A non-empty app id is
 * what marks the SDK as started, and Send needs it. Each accepted request has its outcome drawn at
 * once and delivered through the simulation's queue after the set latency.
 */
#include "platform/mediation/HeaderBidding.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/mediation/MediationSimulation.h"

namespace mediation {

HeaderBidding& HeaderBidding::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("The ad SDKs need a running runtime.");
    MediationSimulation::Current();
    return rt->GetService<HeaderBidding>();
}

void HeaderBidding::Initialize(const std::string& appId) {
    calls_.push_back("Initialize(" + appId + ")");
    // Thrown before appId_ is touched, so an empty id leaves an earlier successful start in place.
    if (appId.empty()) throw engine::ArgumentException("The header-bidding SDK needs an app id.", "appId");
    appId_ = appId;
}

void HeaderBidding::EnableLogging(bool value) {
    calls_.push_back(fmt::format("EnableLogging({})", value));
    logging_ = value;
}

void HeaderBidding::EnableTesting(bool value) {
    calls_.push_back(fmt::format("EnableTesting({})", value));
    testing_ = value;
}

void HeaderBidding::SetAdNetworkInfo(AdNetwork) {
    // The parameter is unnamed because the enum has a single value, which the text spells out.
    calls_.push_back("SetAdNetworkInfo(Mediation)");
}

void HeaderBidding::SetMraidSupportedVersions(const std::vector<std::string>& versions) {
    calls_.push_back(fmt::format("SetMraidSupportedVersions({})", fmt::join(versions, ",")));
    mraidVersions_ = versions;
}

void HeaderBidding::SetMraidPolicy(MraidPolicy policy) {
    calls_.push_back(policy == MraidPolicy::Custom ? "SetMraidPolicy(Custom)" : "SetMraidPolicy(Default)");
}

void HeaderBidding::Send(const std::shared_ptr<BidRequest>& request) {
    // A 320 by 50 banner for slot "s1" is logged as "LoadAd(Banner, 320x50, s1)".
    calls_.push_back(fmt::format("LoadAd({}, {}x{}, {})", ToString(request->GetKind()), request->Width(),
                                 request->Height(), request->SlotId()));
    auto& sim = MediationSimulation::Current();
    const HeaderBiddingSettings& s = sim.Settings().headerBidding;
    if (!IsInitialized())
        throw engine::InvalidOperationException("The header-bidding SDK is not initialized.");
    if (s.sendThrows) throw engine::InvalidOperationException("The bid request could not be sent.");
    // Both refusals above come before this draw, so a request that throws does not shift the
    // outcomes of later ones.
    const bool wins = sim.Chance(MediationSimulation::Stream::HeaderBidding, s.bidRate);
    // Counts lost bids as well as won ones: if the first request loses and the second wins, the
    // winner's id is "bid-2".
    const int n = ++responses_;
    // The callback holds the shared pointer, which keeps the request alive until it is answered.
    // The price point is copied now, so a later change of settings does not alter this answer.
    sim.After(s.latency, [request, wins, n, pricePoint = s.pricePoint] {
        if (wins)
            request->onSuccess(BidResponse{request->SlotId(), pricePoint, fmt::format("bid-{}", n)});
        else
            request->onFailure(BidError{BidError::NO_BID, "No bid", request->SlotId()});
    });
}

}  // namespace mediation
