// The client's conversion data and its pass-throughs to the kit's other services.
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/engine/Routine.h"

namespace kit {

namespace {
// Gives the value of the first listed key that is present, even if that value is empty. With only
// "adset" and "adset_id" in the data, the creative lookup below takes "adset".
std::string ValueOr(const std::map<std::string, std::string>& data, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (auto it = data.find(key); it != data.end()) return it->second;
    return "Unknown";
}
}  // namespace

void Plinquo::SendConversionData(std::map<std::string, std::string> conversionData, std::string json) {
    ClientState& s = Client();
    // The routine is started on the client instance; without one the data is dropped, not queued.
    if (!s.instance) return;
    s.instance->StartRoutine(ConversionDataRoutine(std::move(conversionData), std::move(json)));
}

// Both arguments are taken by value because the routine may sleep for many frames after its caller
// has returned.
engine::Routine Plinquo::ConversionDataRoutine(std::map<std::string, std::string> data, std::string json) {
    while (CurrentState() != State::Initialized) co_await engine::NextFrame{};
    // The raw data goes out first, and only once the client is initialized; until then the loop
    // above checks again each frame.
    SendEvent("conversion_data", json);
    ClientState& s = Client();
    auto status = data.find("af_status");
    // An "Organic" status fills all three fields with that word. A missing status takes the other
    // branch, where a field absent from the data becomes "Unknown".
    if (status != data.end() && status->second == "Organic") {
        s.source = s.campaign = s.creative = "Organic";
    } else {
        s.source = ValueOr(data, {"media_source"});
        s.campaign = ValueOr(data, {"campaign"});
        s.creative = ValueOr(data, {"af_adset", "adset", "adset_id"});
    }
    // The saved copy must be filled before the ToJson call below, which reports it. The client's
    // own source and campaign also go out with later events of PlinquoPlatformManager.
    s.plinquoSavedSettings.source = s.source;
    s.plinquoSavedSettings.campaign = s.campaign;
    s.plinquoSavedSettings.creative = s.creative;
    SendEvent("conversion_data_saved", s.plinquoSavedSettings.ToJson());
}

std::string Plinquo::GetLocalizedText(const std::string& key, const std::optional<std::string>& val1,
                                      const std::optional<std::string>& val2,
                                      const std::optional<std::string>& val3,
                                      const std::optional<std::string>& val4,
                                      const std::optional<std::string>& val5) {
    return PlinquoLocalization::GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void Plinquo::OverrideLanguage(PlinquoLanguages language) {
    PlinquoLocalization::OverrideLanguage(language);
}

void Plinquo::ShowRatePopup() {
    Ombrakit::AppStore().ShowRateUsDialog(*this);
}

bool Plinquo::RewardedAvailable() {
    return Ombrakit::Ads().IsRewardedAdReady();
}

void Plinquo::ShowRewarded(const std::string& placementId, std::function<void(bool)> callback) {
    Ombrakit::Ads().ShowRewardedAd(placementId, std::move(callback));
}

bool Plinquo::InterstitialAvailable() {
    return Ombrakit::Ads().IsInterstitialReadyForShow();
}

void Plinquo::ShowInterstitial(const std::string& placementId, std::function<void()> action) {
    // The flag handed to this callback is ignored, so the action runs for either value; an empty
    // action is allowed.
    Ombrakit::Ads().ShowInterstitial(placementId, [action = std::move(action)](bool) {
        if (action) action();
    });
}

void Plinquo::ShowBanner() {
    Ombrakit::Ads().ShowBanner();
}

}  // namespace kit
