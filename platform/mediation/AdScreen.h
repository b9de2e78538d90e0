#pragma once
// The full-screen ad as the player sees it: an overlay above every other canvas naming the ad
// ("[interstitial ad_int_stage_completed]") with a "Close ad" button, which closes it as the
// player's close does. It covers the screen, so nothing under it takes a tap while it is up.
#include <functional>
#include <string>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace mediation {

struct ShowingAd;

class AdScreen {
public:
    static constexpr const char* OBJECT_NAME = "AdScreen";
    static constexpr const char* CLOSE_LABEL = "Close ad";
    static constexpr int SORTING_ORDER = 30000;

    // The line that names the ad on screen: "[interstitial ad_int_stage_completed]".
    static std::string Describe(const ShowingAd& ad);

    // Opens the overlay for the ad; onClose runs when the player presses its button.
    void Open(const ShowingAd& ad, std::function<void()> onClose);
    void Close();
    bool IsOpen() const { return static_cast<bool>(root_); }

private:
    engine::Ref<engine::GameObject> root_;
};

}  // namespace mediation
