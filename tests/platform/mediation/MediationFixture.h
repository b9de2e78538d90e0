/*
 * Gives mediation tests one object that applies settings, drives the clock and collects callbacks.
 * The constructor passes the settings to the simulation and subscribes to the four ad formats, and
 * from then on events land in the journal as the world runs. Tests call Start before loading,
 * unless they want to see what happens without it.
 */
#pragma once
// A world with the simulated ad SDKs under chosen settings, and a journal of every mediation
// callback as text ("loaded ad-int", "revenue ad-int level_end 0.0100", ...).
#include <fmt/format.h>

#include <string>
#include <vector>

#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationSimulation.h"
#include "tests/support/World.h"

namespace test {

class MediationFixture {
public:
    // The world is a member and so exists before this body runs. Subscribing here, before any test
    // code, means that not even a load made ahead of Start is missed.
    explicit MediationFixture(mediation::MediationSettings settings = Quick()) {
        mediation::MediationSimulation::Current().SetSettings(std::move(settings));
        auto& sdk = mediation::MediationSdk::Current();
        Listen("", sdk.interstitial);
        Listen("rewarded ", sdk.rewarded);
        Listen("banner ", sdk.banner);
        Listen("mrec ", sdk.mrec);
    }

    // Settings without chance: everything fills, quickly.
    static mediation::MediationSettings Quick() {
        mediation::MediationSettings s;
        s.seed = 7;
        s.initLatency = 0.5f;
        for (auto* f : {&s.interstitial, &s.rewarded, &s.banner, &s.mrec}) {
            f->fillRate = 1;
            f->loadLatency = 1;
            // Equal bounds fix the revenue, so the journal can be compared with the exact text
            // 0.0100.
            f->revenueMin = f->revenueMax = 0.01;
        }
        s.closeAfter = 5;
        return s;
    }

    mediation::MediationSdk& Sdk() { return mediation::MediationSdk::Current(); }
    // Starts the SDK and runs until it answered.
    void Start() {
        Sdk().Initialize();
        // One second is enough for the 0.5 seconds of start latency in Quick. Settings with a
        // longer latency need more time than this.
        world.RunFor(1);
    }

    World world;
    std::vector<std::string> journal;

private:
    // The listeners capture this, so the fixture must stay at one address while they are
    // subscribed. The prefix is copied because the argument is a temporary.
    void Listen(const std::string& prefix, mediation::AdCallbacks& cb) {
        using namespace mediation;
        subs_.push_back(cb.onAdLoaded.Subscribe([this, prefix](const std::string& u, const AdInfo&) {
            journal.push_back(prefix + "loaded " + u);
        }));
        subs_.push_back(cb.onAdLoadFailed.Subscribe([this, prefix](const std::string& u, const ErrorInfo& e) {
            journal.push_back(fmt::format("{}load failed {} {}", prefix, u, e.code));
        }));
        subs_.push_back(cb.onAdDisplayed.Subscribe([this, prefix](const std::string& u, const AdInfo&) {
            journal.push_back(prefix + "displayed " + u);
        }));
        subs_.push_back(cb.onAdDisplayFailed.Subscribe(
            [this, prefix](const std::string& u, const ErrorInfo& e, const AdInfo&) {
                journal.push_back(fmt::format("{}display failed {} {}", prefix, u, e.code));
            }));
        subs_.push_back(cb.onAdHidden.Subscribe([this, prefix](const std::string& u, const AdInfo&) {
            journal.push_back(prefix + "hidden " + u);
        }));
        subs_.push_back(cb.onAdRevenuePaid.Subscribe([this, prefix](const std::string& u, const AdInfo& a) {
            // Banners and MRECs have no placement, which leaves two spaces in a row in their
            // entries, as in "banner revenue ban  0.0100".
            journal.push_back(fmt::format("{}revenue {} {} {:.4f}", prefix, u, a.placement, a.revenue));
        }));
        subs_.push_back(cb.onAdReceivedReward.Subscribe(
            [this, prefix](const std::string& u, const Reward& r, const AdInfo&) {
                journal.push_back(fmt::format("{}reward {} {} {}", prefix, u, r.label, r.amount));
            }));
    }
    // Declared last and so destroyed first, while the journal and the world that the listeners
    // depend on still exist.
    std::vector<engine::Subscription> subs_;
};

}  // namespace test
