#pragma once
// Makes the ads start-up for the boot: the mediation start-up with consent, unless a test set a
// maker of its own.
#include <functional>
#include <memory>

#include "kit/Runtime/Services/Ads/AdsServiceInitializerContext.h"
#include "kit/Runtime/Services/Ads/IAdsServiceInitializer.h"

namespace kit {

class AdsServiceInitializerFactory {
public:
    using Maker = std::function<std::unique_ptr<IAdsServiceInitializer>(const AdsServiceInitializerContext&)>;

    static std::unique_ptr<IAdsServiceInitializer> Create(const AdsServiceInitializerContext& context);
    // For the running runtime; null restores the default.
    static void SetMaker(Maker maker);
};

}  // namespace kit
