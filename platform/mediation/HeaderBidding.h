#pragma once
// Runtime service standing in for the header-bidding SDK: its start and options, and the bid
// requests it sends (BidRequest). A request wins a bid with the settings' bid rate, after their
// latency. Every call is recorded.
#include <memory>
#include <string>
#include <vector>

#include "platform/mediation/BidRequest.h"

namespace mediation {

enum class AdNetwork { Mediation };
enum class MraidPolicy { Default, Custom };

class HeaderBidding {
public:
    HeaderBidding() = default;
    HeaderBidding(const HeaderBidding&) = delete;
    HeaderBidding& operator=(const HeaderBidding&) = delete;

    // The running runtime's SDK. Needs a runtime.
    static HeaderBidding& Current();

    void Initialize(const std::string& appId);
    bool IsInitialized() const { return !appId_.empty(); }
    const std::string& AppId() const { return appId_; }
    void EnableLogging(bool value);
    void EnableTesting(bool value);
    bool LoggingEnabled() const { return logging_; }
    bool TestingEnabled() const { return testing_; }
    void SetAdNetworkInfo(AdNetwork network);
    void SetMraidSupportedVersions(const std::vector<std::string>& versions);
    void SetMraidPolicy(MraidPolicy policy);
    const std::vector<std::string>& MraidVersions() const { return mraidVersions_; }

    // BidRequest::LoadAd sends through here.
    void Send(const std::shared_ptr<BidRequest>& request);

    const std::vector<std::string>& Calls() const { return calls_; }

private:
    std::string appId_;
    bool logging_ = false;
    bool testing_ = false;
    std::vector<std::string> mraidVersions_;
    int responses_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace mediation
