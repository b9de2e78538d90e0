#pragma once
// The data service of a running game: first start, the configuration version of the first start
// and the current one, and the session number, fixed when built (each build counts one session
// and saves it); the kit's sections and typed sections read live through the resolver.
#include <memory>

#include "kit/Runtime/Services/Data/IConfigResolver.h"
#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

class DataService : public IDataService {
public:
    explicit DataService(std::shared_ptr<IConfigResolver> configResolver);

    const std::string& InitialConfigVersion() const override { return initialConfigVersion_; }
    const std::string& CurrentConfigVersion() const override { return currentConfigVersion_; }
    int32_t SessionSerialNumber() const override { return sessionSerialNumber_; }
    bool IsFirstGameStart() const override { return isFirstGameStart_; }

    kit::AdConfig AdConfig() const override { return configResolver_->RemoteConfig().adConfig(); }
    std::vector<CpaEvent> CpaEvents() const override { return configResolver_->RemoteConfig().cpaEvents(); }
    kit::SessionTracking SessionTracking() const override {
        return configResolver_->RemoteConfig().sessionTracking();
    }
    kit::AnrWatchdogConfig AnrWatchdogConfig() const override {
        return configResolver_->RemoteConfig().anrWatchdog();
    }
    kit::CmpConfig CmpConfig() const override { return configResolver_->RemoteConfig().cmp(); }
    int32_t GenerateNextSessionSerialNumber() override;

protected:
    std::shared_ptr<OmbrakitConfig> FindCustomConfig(std::type_index type,
                                                     const ConfigFactory& make) override {
        return configResolver_->GetCustomConfig(type, make);
    }

private:
    std::shared_ptr<IConfigResolver> configResolver_;
    bool isFirstGameStart_ = false;
    std::string initialConfigVersion_;
    std::string currentConfigVersion_;
    int32_t sessionSerialNumber_ = 0;
};

}  // namespace kit
