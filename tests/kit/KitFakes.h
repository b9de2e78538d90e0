#pragma once
// Recording stand-ins for the services behind the kit's fronts.
#include <memory>
#include <string>
#include <vector>

#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Analytics/AnalyticsHandlerRegistry.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Utils/TypeName.h"

namespace kittest {

// Every call as a line, e.g. "ShowInterstitial ad_int_x"; show requests answer `answer` at once.
class RecordingAdsService : public kit::IAdsService {
public:
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowMrec() override { calls.push_back("ShowMrec"); }
    void HideMrec() override { calls.push_back("HideMrec"); }
    void ShowInterstitial(const std::string& id, ShowCallback cb) override {
        Show("ShowInterstitial", id, cb);
    }
    void ShowInterstitialForced(const std::string& id, ShowCallback cb) override {
        Show("ShowInterstitialForced", id, cb);
    }
    bool IsInterstitialReady() override { return Ask("IsInterstitialReady"); }
    bool IsInterstitialReadyForShow() override { return Ask("IsInterstitialReadyForShow"); }
    void ShowRewardedAd(const std::string& id, ShowCallback cb) override { Show("ShowRewardedAd", id, cb); }
    bool IsRewardedAdReady() override { return Ask("IsRewardedAdReady"); }

    std::vector<std::string> calls;
    bool answer = true;

private:
    void Show(const char* op, const std::string& id, ShowCallback& cb) {
        calls.push_back(std::string(op) + " " + id);
        if (cb) cb(answer);
    }
    bool Ask(const char* op) {
        calls.push_back(op);
        return answer;
    }
};

// An analytics service over the kit's handler table: what a real service does with a call once
// the kit is initialized, minus its queue and side effects. Records the type each call came in as.
class TableAnalyticsService : public kit::IAnalyticsService {
public:
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler> h) override {
        registry.Register(h);
        log->push_back("register " + kit::TypeName(h->EventType()));
    }
    void Track(kit::AnalyticsEventCall call) override {
        log->push_back("track " + kit::TypeName(call.Type()) + " " + call.Event().ToString());
        registry.Dispatch(call, context, {});
    }

    kit::AnalyticsHandlerRegistry registry;
    kit::AnalyticsGameContext context;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

}  // namespace kittest
