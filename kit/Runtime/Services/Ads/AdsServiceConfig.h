/*
 * Holds the log origin that the ads start-up and loaders share.
 */
#pragma once

namespace kit {

struct AdsServiceConfig {
    static constexpr const char* LoggerOrigin = "AdsService";
};

}  // namespace kit
