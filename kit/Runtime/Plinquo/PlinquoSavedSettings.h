#pragma once
// What the platform client keeps across starts, in "PlinquoSettings.json" under the data folder:
// one compact JSON object, members in this order.
#include <cstdint>
#include <optional>
#include <string>

namespace kit {

struct PlinquoSavedSettings {
    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    int32_t level = 0;
    int32_t stage = 0;
    bool trackingPopupShown = false;

    std::string ToJson() const;
    // None for the JSON null; raises std::exception for a text that is no such record.
    static std::optional<PlinquoSavedSettings> FromJson(const std::string& text);
};

}  // namespace kit
