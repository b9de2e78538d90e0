/*
 * Declares a level in which a map piece, its target and its animation track share one index from 0
 * to 5, with the marker as a separate last step. Serialize has to fill in the references before
 * PrepareScript reads them.
 */
#pragma once
// A six-piece metro map jigsaw with a decoy piece that fits nowhere, then the route marked on it.
#include "game/Common/DragItemGame/DragItemBehaviorTreeLevel.h"
#include "game/Common/DragItemGame/DragTarget.h"
#include "game/Common/DragItemGame/DraggableItem.h"
#include "platform/audio/AudioClip.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace game {

class DigLevelTokyoMetroMap : public DragItemBehaviorTreeLevel {
public:
    static constexpr const char* TYPE_NAME = "DigLevelTokyoMetroMap";
    // PrepareScript computes a piece's track as TRACK_MAP_0 + k, so these six values must stay
    // consecutive and TRACK_MARKER must stay outside their range.
    static constexpr int TRACK_MAP_0 = 0;
    static constexpr int TRACK_MAP_1 = 1;
    static constexpr int TRACK_MAP_2 = 2;
    static constexpr int TRACK_MAP_3 = 3;
    static constexpr int TRACK_MAP_4 = 4;
    static constexpr int TRACK_MAP_5 = 5;
    static constexpr int TRACK_MARKER = 6;

    engine::Ref<skeleton::SkeletonGraphic> skelGraphic;
    engine::Ref<DraggableItem> itemMapFake, itemMapP0, itemMapP1, itemMapP2, itemMapP3, itemMapP4, itemMapP5,
        itemMarker;
    engine::Ref<DragTarget> targetMap, targetP0, targetP1, targetP2, targetP3, targetP4, targetP5;
    engine::Ref<audio::AudioClip> sfxPop, sfxItemPut0, sfxItemPut1, sfxPencil;

    void Serialize(engine::Fields& f) override;

protected:
    bt::TaskPtr PrepareScript() override;
};

}  // namespace game
