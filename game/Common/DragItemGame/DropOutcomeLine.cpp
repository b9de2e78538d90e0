#include "game/Common/DragItemGame/DropOutcomeLine.h"

#include <fmt/format.h>

namespace game {

void DropOutcomeLine::Show(const std::string& item, const std::string& target, bool discard, bool accepted) {
    const char* outcome = accepted ? "taken" : "refused";
    if (discard)
        line_ = fmt::format("threw away {}: {}", item, outcome);
    else
        line_ = fmt::format("dropped {} onto {}: {}", item, target.empty() ? "no target" : target, outcome);
}

}  // namespace game
