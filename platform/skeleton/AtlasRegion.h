#pragma once
// One packed picture of a texture atlas: where it lies on its page, in pixels.
#include <string>

namespace skeleton {

struct AtlasRegion {
    std::string name;
    std::string page;  // the texture the region is cut from
    int x = 0, y = 0, width = 0, height = 0;
};

}  // namespace skeleton
