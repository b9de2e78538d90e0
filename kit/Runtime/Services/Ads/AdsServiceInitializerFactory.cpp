#include "kit/Runtime/Services/Ads/AdsServiceInitializerFactory.h"

#include "kit/Runtime/Services/Ads/NoMediationAdsService.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
struct FactoryState {
    AdsServiceInitializerFactory::Maker maker;
};

FactoryState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("AdsServiceInitializerFactory needs a running engine::Runtime");
    return rt->GetService<FactoryState>();
}

class NoMediationInitializer : public IAdsServiceInitializer {
public:
    explicit NoMediationInitializer(LazyAdsService* front) : front_(front) {}
    engine::Routine Initialize() override { return Run(front_); }

private:
    static engine::Routine Run(LazyAdsService* front) {
        if (front) front->Initialize(std::make_shared<NoMediationAdsService>());
        co_return;
    }
    LazyAdsService* front_;
};
}  // namespace

std::unique_ptr<IAdsServiceInitializer> AdsServiceInitializerFactory::Create(const AdsServiceInitializerContext& context) {
    if (auto& maker = State().maker) return maker(context);
    return std::make_unique<NoMediationInitializer>(context.LazyAdsService);
}

void AdsServiceInitializerFactory::SetMaker(Maker maker) { State().maker = std::move(maker); }

}  // namespace kit
