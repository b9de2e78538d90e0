#pragma once
// Shared pieces of the service facade tests: the kit as its boot leaves it, over the fixture game
// section, and an ads service whose full-screen ads stay up until the test closes them.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Services/Ads/IAdsService.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "tests/support/World.h"

namespace servicestest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Data service over tests/data/game/services/game_section.json (or the given text), marked
// initialized.
inline void BootKit(std::optional<std::string> gameSection = std::nullopt) {
    if (!gameSection) gameSection = ReadFile(test::World::DataPath("game/services/game_section.json"));
    kit::Ombrakit::SetDataService(std::make_shared<kit::InMemoryDataService>(
        kit::InMemoryDataService::Values{"cfg-1", "cfg-7", 1, true, std::move(gameSection)}));
    kit::Ombrakit::MarkInitialized();
}

// Two empty scenes: "Gameplay" (build index 0) and "Lobby" (1).
inline test::WorldOptions Mode(bool development = true) {
    test::WorldOptions options;
    options.contentDir = test::World::DataPath("game/services/content");
    options.developmentMode = development;
    return options;
}

// Records every call; full-screen ads stay open until Close answers them.
class HeldAdsService : public kit::IAdsService {
public:
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowMrec() override { calls.push_back("ShowMrec"); }
    void HideMrec() override { calls.push_back("HideMrec"); }
    void ShowInterstitial(const std::string& id, ShowCallback cb) override {
        Hold("ShowInterstitial " + id, cb);
    }
    void ShowInterstitialForced(const std::string& id, ShowCallback cb) override {
        Hold("ShowInterstitialForced " + id, cb);
    }
    bool IsInterstitialReady() override { return true; }
    bool IsInterstitialReadyForShow() override { return true; }
    void ShowRewardedAd(const std::string& id, ShowCallback cb) override { Hold("ShowRewardedAd " + id, cb); }
    bool IsRewardedAdReady() override { return rewardedReady; }

    // Closes the oldest open ad with `result`.
    void Close(bool result) {
        ShowCallback cb = std::move(open.front());
        open.erase(open.begin());
        if (cb) cb(result);
    }

    std::vector<std::string> calls;
    std::vector<ShowCallback> open;
    bool rewardedReady = false;

private:
    void Hold(std::string call, ShowCallback& cb) {
        calls.push_back(std::move(call));
        open.push_back(std::move(cb));
    }
};

}  // namespace servicestest
