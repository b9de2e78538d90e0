/*
 * Bundles what the ads start-up is constructed from.
 */
#pragma once
#include "kit/Runtime/Config/AppRegistrySettings.h"
#include "kit/Runtime/OmbrakitBaseServices.h"
#include "kit/Runtime/Services/Ads/LazyAdsService.h"

namespace kit {

struct AdsServiceInitializerContext {
    OmbrakitBaseServices Services;
    // Not owned; must be set and outlive the initializer, which polls it.
    kit::LazyAdsService* LazyAdsService = nullptr;
    kit::AppMarketConfig AppMarketConfig;
};

}  // namespace kit
