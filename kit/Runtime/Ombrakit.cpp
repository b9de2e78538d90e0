#include "kit/Runtime/Ombrakit.h"

#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

Ombrakit::Statics& Ombrakit::State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("Ombrakit needs a running engine::Runtime");
    return rt->GetService<Statics>();
}

bool Ombrakit::Initialized() {
    engine::Runtime* rt = engine::Runtime::Current();
    Statics* s = rt ? rt->FindService<Statics>() : nullptr;
    return s && s->initialized;
}

IDataService& Ombrakit::Data() {
    Statics& s = State();
    if (!s.dataService) throw engine::InvalidOperationException(NOT_INITIALIZED);
    return *s.dataService;
}

IAdsService& Ombrakit::Ads() { return State().adsService; }

IAnalyticsService& Ombrakit::Analytics() { return State().analyticsService; }

IAppStoreService& Ombrakit::AppStore() {
    Statics& s = State();
    if (!s.initialized || !s.appStoreService) throw engine::InvalidOperationException(NOT_INITIALIZED);
    return *s.appStoreService;
}

void Ombrakit::SetDataService(std::shared_ptr<IDataService> service) {
    if (!service) throw engine::ArgumentNullException("service");
    State().dataService = std::move(service);
}

void Ombrakit::SetAnalyticsService(std::shared_ptr<IAnalyticsService> service) {
    State().analyticsService.Initialize(std::move(service));
}

void Ombrakit::SetAdsService(std::shared_ptr<IAdsService> service) {
    State().adsService.Initialize(std::move(service));
}

void Ombrakit::SetAppStoreService(std::shared_ptr<IAppStoreService> service) {
    if (!service) throw engine::ArgumentNullException("service");
    State().appStoreService = std::move(service);
}

void Ombrakit::MarkInitialized() { State().initialized = true; }

LazyAdsService& Ombrakit::LazyAds() { return State().adsService; }

LazyAnalyticsService& Ombrakit::LazyAnalytics() { return State().analyticsService; }

}  // namespace kit
