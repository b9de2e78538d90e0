#pragma once
// Names one phase of a dance level's timeline: each stage has an intro and a duel, the level ends
// with one winning outro.
#include <cstddef>
#include <string>

namespace game {

enum class DancePhaseType { StageIntro = 0, StageDuel = 10, OutroWin = 20 };
// The value's name, or its number when it has none.
std::string ToString(DancePhaseType type);

struct DancePhaseDef {
    DancePhaseType phaseType = DancePhaseType::StageIntro;
    int stageIndex = 0;

    static const DancePhaseDef empty;

    DancePhaseDef() = default;
    DancePhaseDef(DancePhaseType type, int stage) : phaseType(type), stageIndex(stage) {}

    bool IsEmpty() const { return *this == empty; }
    bool operator==(const DancePhaseDef& o) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
};

}  // namespace game
