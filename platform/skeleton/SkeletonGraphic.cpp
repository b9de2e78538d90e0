/*
 * Passes the material, colour and raycast flag to the field visitor after the base component's
 * fields.
 */
#include "platform/skeleton/SkeletonGraphic.h"

#include "platform/engine/Fields.h"

namespace skeleton {

void SkeletonGraphic::Serialize(engine::Fields& f) {
    SkeletonComponent::Serialize(f);
    f("material", material);
    f("color", color);
    f("raycastTarget", raycastTarget);
}

}  // namespace skeleton
