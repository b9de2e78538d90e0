/*
 * Finds two known buttons by exact label, quotation marks included, and picks one that can be
 * pressed now.
 */
#include "app/ScriptedPromptPlayer.h"

namespace app {

namespace {
// The result points into `taps`, so it is good only while that vector lives unchanged.
const ScriptedPromptPlayer::Tappable* Find(const std::vector<ScriptedPromptPlayer::Tappable>& taps,
                                           const char* label) {
    for (const auto& t : taps)
        if (t.kind == "button" && t.label == label && t.interactable && t.reachable) return &t;
    return nullptr;
}
}  // namespace

ScriptedPromptPlayer::Press ScriptedPromptPlayer::Pick(const std::vector<Tappable>& taps) {
    // An ad covers everything else, so it is closed first.
    if (const Tappable* t = Find(taps, "\"Close ad\"")) return {t, "close the ad"};
    if (const Tappable* t = Find(taps, "\"I agree\"")) return {t, "agree to the consent prompt"};
    return {};
}

}  // namespace app
