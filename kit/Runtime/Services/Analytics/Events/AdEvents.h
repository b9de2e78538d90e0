#pragma once
// The ad events: raised by the ads start-up, the mediation listener and the ads service. The ad
// and error records are the mediation SDK's own, copied in.
#include <string>
#include <vector>

#include "kit/Runtime/Services/Analytics/IAnalyticsEvent.h"
#include "kit/Runtime/Services/Analytics/Models/AdType.h"
#include "platform/mediation/AdInfo.h"

namespace kit {

// An ad was loaded.
class AdLoadedEvent : public IAnalyticsEvent {
public:
    AdLoadedEvent(AdType type, std::string adUnitId, mediation::AdInfo adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), AdInfo(std::move(adInfo)) {}
    AdType AdvertisementType;
    std::string AdUnitId;
    mediation::AdInfo AdInfo;
};

// An impression was paid for.
class AdRevenuePaidEvent : public IAnalyticsEvent {
public:
    AdRevenuePaidEvent(AdType type, std::string adUnitId, mediation::AdInfo adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), AdInfo(std::move(adInfo)) {}
    AdType AdvertisementType;
    std::string AdUnitId;
    mediation::AdInfo AdInfo;
};

// An impression; nothing raises it and no handler serves it.
class AdImpressionEvent : public IAnalyticsEvent {
public:
    AdImpressionEvent(AdType type, std::string adUnitId, mediation::AdInfo adInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), AdInfo(std::move(adInfo)) {}
    AdType AdvertisementType;
    std::string AdUnitId;
    mediation::AdInfo AdInfo;
};

// An ad failed to load.
class AdLoadFailedEvent : public IAnalyticsEvent {
public:
    AdLoadFailedEvent(AdType type, std::string adUnitId, mediation::ErrorInfo errorInfo)
        : AdvertisementType(type), AdUnitId(std::move(adUnitId)), ErrorInfo(std::move(errorInfo)) {}
    AdType AdvertisementType;
    std::string AdUnitId;
    mediation::ErrorInfo ErrorInfo;
};

// A full-screen ad was wanted at a placement but none was ready.
class AdNoFillEvent : public IAnalyticsEvent {
public:
    AdNoFillEvent(AdType type, std::string placementId)
        : AdvertisementType(type), PlacementId(std::move(placementId)) {}
    AdType AdvertisementType;
    std::string PlacementId;
};

// A full-screen ad was requested at a placement.
class AdRequestEvent : public IAnalyticsEvent {
public:
    AdRequestEvent(AdType type, std::string placementId)
        : AdvertisementType(type), PlacementId(std::move(placementId)) {}
    AdType AdvertisementType;
    std::string PlacementId;
};

// A ready full-screen ad is being shown at a placement.
class AdStartEvent : public IAnalyticsEvent {
public:
    AdStartEvent(AdType type, std::string placementId)
        : AdvertisementType(type), PlacementId(std::move(placementId)) {}
    AdType AdvertisementType;
    std::string PlacementId;
};

// A full-screen ad was hidden; for a rewarded ad Success means a reward was received.
class AdShownEvent : public IAnalyticsEvent {
public:
    AdShownEvent(AdType type, std::string placementId, bool success)
        : AdvertisementType(type), PlacementId(std::move(placementId)), Success(success) {}
    AdType AdvertisementType;
    std::string PlacementId;
    bool Success;
};

// A rewarded ad granted its reward.
class AdRewardReceivedEvent : public IAnalyticsEvent {
public:
    AdRewardReceivedEvent(AdType type, std::string placementId, std::string adUnitId,
                          mediation::AdInfo adInfo)
        : AdvertisementType(type),
          PlacementId(std::move(placementId)),
          AdUnitId(std::move(adUnitId)),
          AdInfo(std::move(adInfo)) {}
    AdType AdvertisementType;
    std::string PlacementId;
    std::string AdUnitId;
    mediation::AdInfo AdInfo;
};

// The mediation SDK has started, with the networks it mediates.
class ApplovinMaxInitStatusEvent : public IAnalyticsEvent {
public:
    explicit ApplovinMaxInitStatusEvent(std::vector<mediation::MediatedNetworkInfo> networks)
        : availableMediatedNetworks(std::move(networks)) {}
    std::vector<mediation::MediatedNetworkInfo> availableMediatedNetworks;
};

}  // namespace kit
