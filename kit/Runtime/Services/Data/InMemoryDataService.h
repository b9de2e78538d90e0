#pragma once
// A data service over values held in memory, for development runs and tests: the versions and
// session facts are given, and the game section text can be set at any time (as a configuration
// applied later would be). Typed sections follow the kit's rules (CustomConfigTable).
#include <cstdint>
#include <optional>
#include <string>

#include "kit/Runtime/Services/Data/CustomConfigTable.h"
#include "kit/Runtime/Services/Data/IDataService.h"

namespace kit {

class InMemoryDataService : public IDataService {
public:
    struct Values {
        std::string initialConfigVersion;
        std::string currentConfigVersion;
        int32_t sessionSerialNumber = 1;
        bool isFirstGameStart = true;
        std::optional<std::string> gameSectionJson;  // none: no configuration applied
    };

    InMemoryDataService() = default;
    explicit InMemoryDataService(Values values) : values_(std::move(values)) {}

    const std::string& InitialConfigVersion() const override { return values_.initialConfigVersion; }
    const std::string& CurrentConfigVersion() const override { return values_.currentConfigVersion; }
    int32_t SessionSerialNumber() const override { return values_.sessionSerialNumber; }
    bool IsFirstGameStart() const override { return values_.isFirstGameStart; }

    kit::AdConfig AdConfig() const override { return remote_.adConfig(); }
    std::vector<CpaEvent> CpaEvents() const override { return remote_.cpaEvents(); }
    kit::SessionTracking SessionTracking() const override { return remote_.sessionTracking(); }
    kit::AnrWatchdogConfig AnrWatchdogConfig() const override { return remote_.anrWatchdog(); }
    kit::CmpConfig CmpConfig() const override { return remote_.cmp(); }
    int32_t GenerateNextSessionSerialNumber() override;

    // The kit's sections this service answers with (code defaults until set).
    RemoteGameConfig& Remote() { return remote_; }

    void SetGameSectionJson(std::optional<std::string> text) { values_.gameSectionJson = std::move(text); }

protected:
    std::shared_ptr<OmbrakitConfig> FindCustomConfig(std::type_index type,
                                                     const ConfigFactory& make) override;

private:
    Values values_;
    RemoteGameConfig remote_;
    CustomConfigTable customConfigs_;
};

}  // namespace kit
