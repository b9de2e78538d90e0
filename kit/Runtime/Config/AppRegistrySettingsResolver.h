#pragma once
// Loads the build settings: the resource text asset "OmbrakitSettings", then, member by member
// over it, the build's own settings kept outside the repository (where tokens and keys live):
// the file "OmbrakitSettings.json" in the data folder, then the file named by the environment
// variable OMBRAKIT_SETTINGS. Logs "App Registry Settings [v{0}] loaded"; raises "Failed to load
// App Registry Settings : not found" when there is no asset, and names the asset when its text is
// no JSON object. A member of the wrong type, and a file that cannot be used, are logged and
// skipped: the layers below stand for them.
#include <string>

#include "kit/Runtime/Config/AppRegistrySettings.h"

namespace kit {

class AppRegistrySettingsResolver {
public:
    static constexpr const char* ResourceName = "OmbrakitSettings";
    static constexpr const char* LoggerOrigin = "OmbrakitSettings";
    static constexpr const char* DataFileName = "OmbrakitSettings.json";
    static constexpr const char* EnvironmentVariable = "OMBRAKIT_SETTINGS";
    static constexpr const char* NOT_FOUND = "Failed to load App Registry Settings : not found";

    static AppRegistrySettings Load();
};

}  // namespace kit
