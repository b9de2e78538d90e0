#pragma once
// A world for the ads stack: the simulated consent and mediation SDKs of a fresh runtime, a data
// service whose kit sections a test sets, analytics that only records, and the ads start-up run
// on a host object as the boot runs it.
#include <memory>
#include <string>
#include <vector>

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Ads/AdsServiceInitializer.h"
#include "kit/Runtime/Services/Analytics/IAnalyticsService.h"
#include "kit/Runtime/Services/Data/InMemoryDataService.h"
#include "kit/Runtime/Services/Utils/TypeName.h"
#include "platform/consent/ConsentService.h"
#include "platform/engine/GameObject.h"
#include "platform/mediation/MediationSdk.h"
#include "platform/mediation/MediationSimulation.h"
#include "tests/support/World.h"

namespace adstest {

// Keeps every tracked event with the type it was tracked as.
class RecordingAnalytics : public kit::IAnalyticsService {
public:
    void RegisterEventHandler(std::shared_ptr<kit::IAnalyticsEventHandler>) override {}
    void Track(kit::AnalyticsEventCall call) override {
        names.push_back(kit::TypeName(call.Type()));
        calls.push_back(std::move(call));
    }
    template <typename T>
    std::vector<const T*> Of() const {
        std::vector<const T*> out;
        for (const auto& c : calls)
            if (const auto* e = dynamic_cast<const T*>(&c.Event())) out.push_back(e);
        return out;
    }
    // The names, in order, of those among `wanted`.
    std::vector<std::string> Only(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (const auto& n : names)
            for (const auto& w : wanted)
                if (n == w) out.push_back(n);
        return out;
    }
    std::vector<std::string> names;
    std::vector<kit::AnalyticsEventCall> calls;
};

// The game's prompt as the kit sees it: shown on request, agreed to a few frames later.
class PromptExtension : public engine::Behaviour, public kit::IOmbrakitExtension {
public:
    engine::Routine OnPreInit() override { return {}; }
    engine::Routine ShowDefaultConsentDialog() override {
        ++prompts;
        return AgreeLater(this);
    }
    int prompts = 0;

private:
    static engine::Routine AgreeLater(engine::Ref<PromptExtension> self) {
        for (int i = 0; i < 3 && self; ++i) co_await engine::NextFrame{};
    }
};

class StartUpHost : public engine::Behaviour {};

struct AdsWorld {
    test::World world;
    std::shared_ptr<kit::InMemoryDataService> data = std::make_shared<kit::InMemoryDataService>();
    RecordingAnalytics analytics;
    kit::LazyAdsService front;
    PromptExtension* extension = nullptr;
    kit::AppMarketConfig market;
    std::unique_ptr<kit::AdsServiceInitializer> initializer;
    bool done = false;

    explicit AdsWorld(bool withExtension = true, test::WorldOptions options = {})
        : world(std::move(options)) {
        if (withExtension) extension = engine::GameObject::Create("Loader")->AddComponent<PromptExtension>();
        market.applovin = {"", "banner-unit", "inter-unit", "rewarded-unit", "mrec-unit"};
        Plinquo::Client().deviceIDFA = "38400000-8cf0-11bd-b23e-10b96e40000d";
    }
    using Plinquo = kit::Plinquo;

    kit::AdConfig& Ads() {
        adConfig_ = data->AdConfig();
        return adConfig_;
    }
    void ApplyAds(const kit::AdConfig& ads) { data->Remote().setAdConfig(ads); }
    void SetCmp(bool enabled, bool forEmptyIdfa) { data->Remote().setCmp({enabled, forEmptyIdfa}); }
    mediation::MediationSettings Mediation() const {
        return mediation::MediationSimulation::Current().Settings();
    }
    void SetMediation(const mediation::MediationSettings& s) {
        mediation::MediationSimulation::Current().SetSettings(s);
    }
    consent::ConsentService& Consent() { return consent::ConsentService::Current(); }
    mediation::MediationSdk& Sdk() { return mediation::MediationSdk::Current(); }

    kit::OmbrakitBaseServices Services() {
        kit::OmbrakitBaseServices s{&kit::Ombrakit::Logger(),    nullptr,   data.get(), &analytics, &front,
                                    &kit::Ombrakit::Threading(), extension, {}};
        if (extension) s.ExtensionObject = extension;
        return s;
    }

    void Start() {
        initializer = std::make_unique<kit::AdsServiceInitializer>(
            kit::AdsServiceInitializerContext{Services(), &front, market});
        engine::GameObject::Create("Host")->AddComponent<StartUpHost>()->StartRoutine(Run(this));
    }
    // Runs the start-up to its end; false when it did not end within `seconds`.
    bool StartAndFinish(float seconds = 20.f) {
        Start();
        return world.RunUntil([this] { return done; }, seconds);
    }

    // The captured lines that carry `origin`, in order.
    std::vector<std::string> LinesOf(const std::string& origin = "[AdsService] ") const {
        std::vector<std::string> out;
        for (const auto& l : world.Logs())
            if (l.rfind(origin, 0) == 0) out.push_back(l);
        return out;
    }

private:
    static engine::Routine Run(AdsWorld* w) {
        co_await w->initializer->Initialize();
        w->done = true;
    }
    kit::AdConfig adConfig_;
};

}  // namespace adstest
