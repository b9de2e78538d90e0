#pragma once
// A skeleton in the world: placed by its object's transform, posed by its animation state.
#include "platform/skeleton/SkeletonComponent.h"

namespace skeleton {

class SkeletonAnimation : public SkeletonComponent {
public:
    static constexpr const char* TYPE_NAME = "SkeletonAnimation";
};

}  // namespace skeleton
