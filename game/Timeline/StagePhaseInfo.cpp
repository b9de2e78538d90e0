/*
 * Builds the registry's phase records, one factory for each kind of phase. They share a helper
 * that fills in the times and type, then set only the fields their kind uses and leave the others
 * at the defaults. The result is returned as a pointer to const, which is what closes the record
 * to further changes.
 */
#include "game/Timeline/StagePhaseInfo.h"

#include "game/Common/DragItemGame/DragItemBaseLevel.h"
#include "game/Common/Levels/StagePhaseSpecialHandler.h"

namespace game {

namespace {
// Returns a non-const record so that the factories can finish it; the times are stored as given,
// with no check of their order.
std::shared_ptr<StagePhaseInfo> Make(double start, double end, StagePhaseType type) {
    auto info = std::make_shared<StagePhaseInfo>();
    info->startTime = start;
    info->endTime = end;
    info->phaseType = type;
    return info;
}
}  // namespace

// An intro has no option button, so its sprite stays unset and its order index stays -1.
std::shared_ptr<const StagePhaseInfo> StagePhaseInfo::CreateIntro(double start, double end,
                                                                  bool forbidIntroFastForward) {
    auto info = Make(start, end, StagePhaseType::StageIntro);
    info->forbidIntroFastForward = forbidIntroFastForward;
    return info;
}

// The success option type stays Primary, which matches the default in StagePhaseDef.
std::shared_ptr<const StagePhaseInfo> StagePhaseInfo::CreateFail(double start, double end,
                                                                 ui::Sprite* optionSprite,
                                                                 int32_t orderIndex) {
    auto info = Make(start, end, StagePhaseType::StageFail);
    info->optionSprite = optionSprite;
    info->optionButtonOrderIndex = orderIndex;
    return info;
}

// The caller picks the option type, so one success clip can yield several records with the same
// times but different buttons.
std::shared_ptr<const StagePhaseInfo> StagePhaseInfo::CreateSuccess(
    double start, double end, ui::Sprite* optionSprite, int32_t orderIndex, SuccessOptionType successType,
    StagePhaseSpecialHandler* specialHandler) {
    auto info = Make(start, end, StagePhaseType::StageSuccess);
    info->optionSprite = optionSprite;
    info->optionButtonOrderIndex = orderIndex;
    info->successOptionType = successType;
    info->specialHandler = specialHandler;
    return info;
}

// Takes no sprite, order index or special handler: the level object is what this kind of success
// carries.
std::shared_ptr<const StagePhaseInfo> StagePhaseInfo::CreateDragItemGameSuccess(double start, double end,
                                                                                DragItemBaseLevel* digLevel) {
    auto info = Make(start, end, StagePhaseType::StageSuccess);
    info->successOptionType = SuccessOptionType::DragItemGame;
    info->digLevel = digLevel;
    return info;
}

const char* ToString(StagePhaseInfo::SuccessOptionType type) {
    switch (type) {
        case StagePhaseInfo::SuccessOptionType::Primary:
            return "Primary";
        case StagePhaseInfo::SuccessOptionType::RegularPremium:
            return "RegularPremium";
        case StagePhaseInfo::SuccessOptionType::FakePremium:
            return "FakePremium";
        case StagePhaseInfo::SuccessOptionType::PrimaryDuplicate:
            return "PrimaryDuplicate";
        case StagePhaseInfo::SuccessOptionType::DragItemGame:
            return "DragItemGame";
    }
    // Reached only by a number outside the enum, such as 4. Having no default case lets compilers
    // warn when a new enumerator is left out above.
    return "Unknown";
}

}  // namespace game
