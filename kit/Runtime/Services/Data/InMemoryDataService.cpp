#include "kit/Runtime/Services/Data/InMemoryDataService.h"

namespace kit {

std::shared_ptr<OmbrakitConfig> InMemoryDataService::FindCustomConfig(std::type_index type,
                                                                      const ConfigFactory& make) {
    return customConfigs_.Get(type, make, values_.gameSectionJson ? &*values_.gameSectionJson : nullptr);
}

}  // namespace kit
