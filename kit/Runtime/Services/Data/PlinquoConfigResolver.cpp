/*
 * Answers each call from the platform client's current state; the typed sections in the table are
 * the one thing this class holds itself.
 */
#include "kit/Runtime/Services/Data/PlinquoConfigResolver.h"

#include "kit/Runtime/Plinquo/Plinquo.h"

namespace kit {

std::shared_ptr<OmbrakitConfig> PlinquoConfigResolver::GetCustomConfig(
    std::type_index type, const IDataService::ConfigFactory& make) {
    const std::optional<std::string>& json = Plinquo::remoteConfigJson();
    // With no applied text the pointer is null; otherwise it points straight at the string.
    return customConfigs_.Get(type, make, json ? &*json : nullptr);
}

const RemoteGameConfig& PlinquoConfigResolver::RemoteConfig() const {
    return Plinquo::remoteConfig();
}

std::string PlinquoConfigResolver::Version() const {
    return Plinquo::remoteConfigVersion();
}

}  // namespace kit
