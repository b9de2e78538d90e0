#pragma once
// Connects the data service to the platform client's configuration.
#include <memory>
#include <string>
#include <typeindex>

#include "kit/Runtime/Config/RemoteGameConfig.h"
#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

class IConfigResolver {
public:
    virtual ~IConfigResolver() = default;
    virtual std::shared_ptr<OmbrakitConfig> GetCustomConfig(std::type_index type,
                                                            const IDataService::ConfigFactory& make) = 0;
    virtual const RemoteGameConfig& RemoteConfig() const = 0;
    // The applied platform configuration's version; empty when none was applied.
    virtual std::string Version() const = 0;
};

}  // namespace kit
