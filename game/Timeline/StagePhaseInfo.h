/*
 * Holds the times, type and option data of a phase in one record shared by all kinds. The fields
 * are public, and it is the factories' pointers to const that keep a finished record unchanged.
 * Which fields carry meaning depends on the phase type and, for a success, on the option type.
 */
#pragma once
// One phase of a level's stage registry, immutable once built: where it sits on the level
// timeline and what the option button leading to it shows.
#include <cstdint>
#include <memory>

#include "game/Timeline/StagePhaseType.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace game {

class DragItemBaseLevel;
class StagePhaseSpecialHandler;

class StagePhaseInfo {
public:
    // The numbers jump from 3 to 100, so they don't suit an array index; StagePhaseDef's hash
    // mixes them in as they are.
    enum class SuccessOptionType {
        Primary = 0,
        RegularPremium = 1,
        FakePremium = 2,
        PrimaryDuplicate = 3,
        DragItemGame = 100
    };

    double startTime = 0;
    double endTime = 0;
    StagePhaseType phaseType = StagePhaseType::StageIntro;
    engine::Ref<ui::Sprite> optionSprite;
    // Set by CreateIntro only.
    bool forbidIntroFastForward = false;
    SuccessOptionType successOptionType = SuccessOptionType::Primary;
    int32_t optionButtonOrderIndex = -1;  // -1: no wish
    // Set by CreateSuccess only, so a drag-item success leaves it empty.
    engine::Ref<StagePhaseSpecialHandler> specialHandler;
    // Goes with the DragItemGame option type; the other factories leave it empty.
    engine::Ref<DragItemBaseLevel> digLevel;

    // A phase from 12.5 to 20 gives 7.5; an end before the start would give a negative length.
    double Duration() const { return endTime - startTime; }

    static std::shared_ptr<const StagePhaseInfo> CreateIntro(double start, double end,
                                                             bool forbidIntroFastForward);
    static std::shared_ptr<const StagePhaseInfo> CreateFail(double start, double end,
                                                            ui::Sprite* optionSprite, int32_t orderIndex);
    static std::shared_ptr<const StagePhaseInfo> CreateSuccess(double start, double end,
                                                               ui::Sprite* optionSprite, int32_t orderIndex,
                                                               SuccessOptionType successType,
                                                               StagePhaseSpecialHandler* specialHandler);
    static std::shared_ptr<const StagePhaseInfo> CreateDragItemGameSuccess(double start, double end,
                                                                           DragItemBaseLevel* digLevel);
};

const char* ToString(StagePhaseInfo::SuccessOptionType type);

}  // namespace game
