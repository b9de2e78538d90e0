#pragma once
// A skeleton drawn in the UI (on a rect transform), with its own material and tint colour.
#include "platform/engine/Math.h"
#include "platform/skeleton/Material.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace skeleton {

class SkeletonGraphic : public SkeletonComponent {
public:
    static constexpr const char* TYPE_NAME = "SkeletonGraphic";

    Material material;
    engine::Color color = engine::Color::White();
    bool raycastTarget = false;

    void Serialize(engine::Fields& f) override;
};

}  // namespace skeleton
