#pragma once
// The scripted player's hands on the screens around the levels: the lobby (Play, the fail roster
// and the settings menu, whose switches it flips once), the end screen, the fail-recap screens
// (watch, now and then not; wait through the replay; Continue), the fail-recap buttons of the
// level-completed dialog and the mystery box it hands over. Like the rest of the scripted player
// it presses only what it sees. Playing to the end, it stops wandering once the end screen is
// reached: it goes for the missed fails until none is left, and then it is finished.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/ui/UiTextRenderer.h"

namespace app {

class FrontEndPlayer {
public:
    using Tappable = ui::UiTextRenderer::Tappable;
    using Press = std::function<void(const Tappable&, const std::string&)>;

    static constexpr float WATCH_CHANCE = 0.35f;       // a fail-recap button seen is taken
    static constexpr float DECLINE_CHANCE = 0.15f;     // the recap's start screen is declined
    static constexpr float VISIT_LOBBY_CHANCE = 0.1f;  // a level's lobby button is taken

    // toTheEnd: finish at the end of the content instead of playing on from the end screen.
    FrontEndPlayer(uint32_t seed, bool toTheEnd);

    // The fail-recap screens; true when it pressed something or the replay holds the screen.
    bool ActInRecap(const std::string& screen, const std::vector<const Tappable*>& usable,
                    const Press& press);
    // On the level-completed dialog: true when it asked for a fail recap instead of Next.
    bool ActOnLevelCompleted(const std::vector<const Tappable*>& usable, bool nextShown, const Press& press);
    // The mystery box a level's end hands over: opened, which costs an ad; its reward's Next is
    // the level-completed dialog's own way on. True when it pressed something.
    bool ActOnMysteryBox(const std::string& screen, const std::vector<const Tappable*>& usable,
                         const Press& press);
    // The lobby, the end screen, the settings menu and the lobby button of a level's start.
    bool ActOnScreens(const std::string& screen, const std::vector<const Tappable*>& usable,
                      const Press& press);

    int RecapsWatched() const { return recapsWatched_; }
    int SettingsToggled() const { return settingsToggled_; }
    // True once the end screen was reached and no unwatched fail was left (playing to the end).
    bool Finished() const { return finished_; }
    static bool IsRecapScreen(const std::string& screen);

private:
    bool Chance(float p) { return std::uniform_real_distribution<float>(0.f, 1.f)(random_) < p; }
    bool ActOnRoster(const std::vector<const Tappable*>& usable, const Press& press);
    bool ActOnSettings(const std::vector<const Tappable*>& usable, const Press& press);
    bool ActOnTheEnd(const std::vector<const Tappable*>& usable, const Press& press);
    bool AfterTheEnd() const { return toTheEnd_ && endReached_; }

    std::mt19937 random_;
    int recapsWatched_ = 0;
    int settingsToggled_ = 0;
    bool toTheEnd_;
    bool endReached_ = false;
    bool finished_ = false;
    bool rewardSeen_ = false;
    bool allWatched_ = false;  // after the end screen, a fail roster was seen without an unwatched fail
    bool lobbyVisited_ = false;
};

}  // namespace app
