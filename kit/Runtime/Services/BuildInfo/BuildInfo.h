#pragma once
#include <string>

namespace kit::Services::BuildInfo {

// The identity of the build, from the resource text asset "OmbrakitBuildInfo".
struct BuildInfo {
    std::string Id;
    std::string GitRef;
};

}  // namespace kit::Services::BuildInfo
