#pragma once
// What the boot hands to the analytics set-up and to the ads start-up.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace kit {

class ILoggerService;
class IBuildInfoService;
class IDataService;
class IAnalyticsService;
class IAdsService;
class IThreadingService;
class IOmbrakitExtension;

struct OmbrakitBaseServices {
    ILoggerService* Logger = nullptr;
    IBuildInfoService* BuildInfo = nullptr;
    IDataService* Data = nullptr;
    IAnalyticsService* Analytics = nullptr;  // the lazy front
    IAdsService* Ads = nullptr;              // the lazy front
    IThreadingService* Threading = nullptr;
    IOmbrakitExtension* Extension = nullptr;  // none when the scene set none
    // The component behind Extension: the scene may end before the boot does.
    engine::Ref<engine::Component> ExtensionObject;

    // Extension while its component lives, else none.
    IOmbrakitExtension* LiveExtension() const { return ExtensionObject ? Extension : nullptr; }
};

}  // namespace kit
