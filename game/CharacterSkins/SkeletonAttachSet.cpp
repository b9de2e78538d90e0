/*
 * Ties the attach set's fields to their stored keys and turns a skeleton type into text for error
 * messages.
 */
#include "game/CharacterSkins/SkeletonAttachSet.h"

#include "platform/engine/Fields.h"

namespace game {

void SkeletonAttachSet::AttachEntry::Serialize(engine::Fields& f) {
    f("regionName", regionName);
    f("texturePaths", texturePaths);
}

void SkeletonAttachSet::Serialize(engine::Fields& f) {
    f("skeletonType", skeletonType);
    f("atlas", atlas);
    f("attachList", attachList);
}

std::string ToString(SkeletonAttachSet::SkeletonType type) {
    switch (type) {
        case SkeletonAttachSet::SkeletonType::Zumbleroo:
            return "Zumbleroo";
        case SkeletonAttachSet::SkeletonType::GlimmerjayFront:
            return "GlimmerjayFront";
        case SkeletonAttachSet::SkeletonType::GlimmerjayBack:
            return "GlimmerjayBack";
    }
    // Reached only by a value outside the enum: 5 becomes "5", so an error text can still name it.
    return std::to_string(static_cast<int>(type));
}

}  // namespace game
