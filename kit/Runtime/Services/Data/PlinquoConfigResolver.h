#pragma once
// The resolver over the platform client: its current kit sections, the version of its applied
// configuration, and typed sections parsed from its game section text (kept per type once parsed).
#include "kit/Runtime/Services/Data/CustomConfigTable.h"
#include "kit/Runtime/Services/Data/IConfigResolver.h"

namespace kit {

class PlinquoConfigResolver : public IConfigResolver {
public:
    std::shared_ptr<OmbrakitConfig> GetCustomConfig(std::type_index type,
                                                    const IDataService::ConfigFactory& make) override;
    const RemoteGameConfig& RemoteConfig() const override;
    std::string Version() const override;

private:
    CustomConfigTable customConfigs_;
};

}  // namespace kit
