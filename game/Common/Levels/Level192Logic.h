#pragma once
// The level hook that leaves a stain on the second character's top unless the player owns the
// zebra-stripes outfit.
#include "platform/engine/Component.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace game {

class Level192Logic : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "Level192Logic";
    static constexpr const char* SKIN_ID = "GjZebraStripes";
    static constexpr const char* DIRTY_SLOT = "outfit/body_above_boobs_dirty";
    static constexpr const char* DIRTY_ATTACHMENT = "body3";

    engine::Ref<skeleton::SkeletonComponent> jaySkel;

    void Serialize(engine::Fields& f) override;

protected:
    void Start() override;
};

}  // namespace game
