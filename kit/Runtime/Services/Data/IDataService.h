#pragma once
// The kit's data service: configuration versions, session facts, and typed sections of the game
// section of the remote configuration.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "kit/Runtime/Config/OmbrakitConfig.h"
#include "kit/Runtime/Config/RemoteGameConfig.h"

namespace kit {

class IDataService {
public:
    using ConfigFactory = std::function<std::shared_ptr<OmbrakitConfig>()>;

    virtual ~IDataService() = default;

    virtual const std::string& InitialConfigVersion() const = 0;
    virtual const std::string& CurrentConfigVersion() const = 0;
    virtual int32_t SessionSerialNumber() const = 0;
    virtual bool IsFirstGameStart() const = 0;

    // The kit's current sections, read afresh on every call so that a configuration applied
    // later shows.
    virtual kit::AdConfig AdConfig() const = 0;
    virtual std::vector<CpaEvent> CpaEvents() const = 0;
    virtual kit::SessionTracking SessionTracking() const = 0;
    virtual kit::AnrWatchdogConfig AnrWatchdogConfig() const = 0;
    virtual kit::CmpConfig CmpConfig() const = 0;

    // Counts one more session, as a process start does, and returns the new number.
    virtual int32_t GenerateNextSessionSerialNumber() = 0;

    // The section T read from the game section text, built on the first call that finds a text
    // and the same object on every later call; null while there is no game section text.
    template <std::derived_from<OmbrakitConfig> T>
    std::shared_ptr<T> GetCustomConfig() {
        return std::dynamic_pointer_cast<T>(
            FindCustomConfig(typeid(T), [] { return std::make_shared<T>(); }));
    }

protected:
    // GetCustomConfig with the type bound in: `make` gives a T holding its code defaults.
    virtual std::shared_ptr<OmbrakitConfig> FindCustomConfig(std::type_index type,
                                                             const ConfigFactory& make) = 0;
};

}  // namespace kit
