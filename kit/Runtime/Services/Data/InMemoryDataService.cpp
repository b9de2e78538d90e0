/*
 * Hands typed section lookups to the table along with the text held at that moment, and advances
 * the session number inside the held values.
 */
#include "kit/Runtime/Services/Data/InMemoryDataService.h"

#include "kit/Runtime/Services/Data/DataKeys.h"

namespace kit {

std::shared_ptr<OmbrakitConfig> InMemoryDataService::FindCustomConfig(std::type_index type,
                                                                      const ConfigFactory& make) {
    // An empty optional becomes a null pointer; a text that is present but empty still passes a
    // valid one.
    return customConfigs_.Get(type, make, values_.gameSectionJson ? &*values_.gameSectionJson : nullptr);
}

int32_t InMemoryDataService::GenerateNextSessionSerialNumber() {
    values_.sessionSerialNumber = DataKeys::NextSessionNumber(values_.sessionSerialNumber);
    return values_.sessionSerialNumber;
}

}  // namespace kit
