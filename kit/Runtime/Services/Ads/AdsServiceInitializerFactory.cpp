/*
 * Keeps an optional maker in the running engine runtime and consults it whenever an ads start-up
 * is created. Without a runtime both setting and creating throw.
 */
#include "kit/Runtime/Services/Ads/AdsServiceInitializerFactory.h"

#include "kit/Runtime/Services/Ads/AdsServiceInitializer.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
struct FactoryState {
    AdsServiceInitializerFactory::Maker maker;
};

FactoryState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt)
        throw engine::InvalidOperationException(
            "AdsServiceInitializerFactory needs a running engine::Runtime");
    return rt->GetService<FactoryState>();
}
}  // namespace

std::unique_ptr<IAdsServiceInitializer> AdsServiceInitializerFactory::Create(
    const AdsServiceInitializerContext& context) {
    // An empty function tests as false, so SetMaker(nullptr) brings back the default. A new maker
    // affects later calls only.
    if (auto& maker = State().maker) return maker(context);
    return std::make_unique<AdsServiceInitializer>(context);
}

void AdsServiceInitializerFactory::SetMaker(Maker maker) {
    State().maker = std::move(maker);
}

}  // namespace kit
