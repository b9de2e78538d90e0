/*
 * Builds the one-line text about the latest drop and keeps it until the next Show or Clear.
 */
#include "game/Common/DragItemGame/DropOutcomeLine.h"

#include <fmt/format.h>

namespace game {

void DropOutcomeLine::Show(const std::string& item, const std::string& target, bool discard,
                           Outcome outcome) {
    // TargetClosed also reads "refused"; the " (closed)" mark is added only to the dropped form.
    const char* result = outcome == Outcome::Taken ? "taken" : "refused";
    if (discard)
        line_ = fmt::format("threw away {}: {}", item, result);
    else
        line_ = fmt::format("dropped {} onto {}{}: {}", item, target.empty() ? "no target" : target,
                            outcome == Outcome::TargetClosed ? " (closed)" : "", result);
}

}  // namespace game
