/*
 * Supplies the origin tag for the store service's log lines.
 */
#pragma once

namespace kit {

class AppStoreServiceConfig {
public:
    static constexpr const char* LoggerOrigin = "AppStoreService";
};

}  // namespace kit
