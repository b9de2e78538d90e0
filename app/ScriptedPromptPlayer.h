#pragma once
// What the scripted player does at the screens that stand in the way of play: it agrees to the
// game's consent prompt and closes an ad on screen, as a person would, by pressing what it sees.
#include <string>
#include <vector>

#include "platform/ui/UiTextRenderer.h"

namespace app {

class ScriptedPromptPlayer {
public:
    using Tappable = ui::UiTextRenderer::Tappable;
    struct Press {
        const Tappable* target = nullptr;
        const char* why = "";
    };

    // The press this screen asks for, or none (target null) when it shows neither.
    static Press Pick(const std::vector<Tappable>& taps);
};

}  // namespace app
