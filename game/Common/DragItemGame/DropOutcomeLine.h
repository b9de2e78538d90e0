#pragma once
// What became of the last drop of a puzzle, for the text screen (where the wrong-drop shake and
// the correct-drop burst do not show): "dropped Key onto Lock: taken", "dropped Coin onto no
// target: refused", "dropped Tape onto Tape0 (closed): refused" (a target no step waits for yet),
// "threw away AppleCore: taken". It shows from the release until the next press.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/ITextDescribed.h"

namespace game {

class DropOutcomeLine : public engine::Behaviour, public ui::ITextDescribed {
public:
    static constexpr const char* TYPE_NAME = "DropOutcomeLine";

    enum class Outcome { Taken, Refused, TargetClosed };

    // `target` empty: the drop landed on no target; `discard`: it hit the item's throw-away target.
    void Show(const std::string& item, const std::string& target, bool discard, Outcome outcome);
    void Clear() { line_.clear(); }
    std::string TextLine() const override { return line_; }

private:
    std::string line_;
};

}  // namespace game
