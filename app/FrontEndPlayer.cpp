/*
 * Chooses and presses buttons on the screens outside the levels, recognizing each screen by texts
 * printed on it. The caller passes the buttons it may use and a press callback; a false result
 * means nothing was pressed. ActOnScreens sends the settings, roster and end screens to their own
 * methods and handles the lobby itself. The methods share one random generator and the flags of
 * what has been seen: when playing to the end, the end screen sets endReached_, after which the
 * roster, the end screen and the lobby set finished_ once they offer no unwatched fail.
 */
#include "app/FrontEndPlayer.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace app {

namespace {
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

const FrontEndPlayer::Tappable* Find(const std::vector<const FrontEndPlayer::Tappable*>& usable,
                                     const std::string& label) {
    for (const auto* t : usable)
        if (t->label == label) return t;
    return nullptr;
}
}  // namespace

// Equal seeds repeat the same choices on the same screens. The xor keeps this sequence apart from
// that of a generator seeded with the plain value.
FrontEndPlayer::FrontEndPlayer(uint32_t seed, bool toTheEnd)
    : random_(seed ^ 0x5eedf00du), toTheEnd_(toTheEnd) {}

bool FrontEndPlayer::IsRecapScreen(const std::string& screen) {
    return Contains(screen, "\"Watch the fail?\"") || Contains(screen, "image (ProgressBar)") ||
           Contains(screen, "\"What a fail!\"");
}

bool FrontEndPlayer::ActInRecap(const std::string& screen, const std::vector<const Tappable*>& usable,
                                const Press& press) {
    if (Contains(screen, "\"Watch the fail?\"")) {
        const Tappable* decline = Find(usable, "\"Not now\"");
        const Tappable* watch = Find(usable, "\"Watch\"");
        if (!watch) watch = Find(usable, "\"Watch (ad)\"");
        // Without a watch button declining is certain and no random number is drawn; otherwise it
        // happens 15 times in 100. With neither button usable the result below is still true, as
        // the recap holds the screen.
        if (decline && (!watch || Chance(DECLINE_CHANCE))) {
            press(*decline, "decline the fail recap");
            return true;
        }
        if (watch) {
            ++recapsWatched_;
            press(*watch, "watch the fail");
            return true;
        }
        return true;
    }
    if (Contains(screen, "\"What a fail!\"")) {
        if (const Tappable* next = Find(usable, "\"Go on\"")) press(*next, "leave the fail recap");
        return true;
    }
    // The replay presses its own choice; the player only watches.
    return Contains(screen, "image (ProgressBar)");
}

bool FrontEndPlayer::ActOnLevelCompleted(const std::vector<const Tappable*>& usable, bool nextShown,
                                         const Press& press) {
    const Tappable* teaser = Find(usable, "\"Watch a funny fail\"");
    if (teaser) {
        press(*teaser, "watch the teased fail");
        return true;
    }
    const Tappable* button = nullptr;
    for (const auto* t : usable)
        if (Contains(t->label, "\"Watch fails")) button = t;
    // Without Next on screen the button is pressed with no draw; beside Next it is taken with a
    // chance of 0.35.
    if (button && (!nextShown || Chance(WATCH_CHANCE))) {
        press(*button, "watch a random fail");
        return true;
    }
    return false;
}

bool FrontEndPlayer::ActOnMysteryBox(const std::string& screen, const std::vector<const Tappable*>& usable,
                                     const Press& press) {
    // The reward's Next is pressed with the level-completed dialog's; the reward is only noted.
    const auto reward = screen.find("\"New skin!\"\n");
    // The flag is cleared once the text has gone, so a reward that stays up over many calls is
    // logged once and a later one is logged again.
    if (reward == std::string::npos) {
        rewardSeen_ = false;
    } else if (!rewardSeen_) {
        rewardSeen_ = true;
        // sizeof counts the closing null, hence the minus one; from is then the start of the line
        // under the title, which holds the name.
        const auto from = reward + sizeof("\"New skin!\"\n") - 1;
        const std::string name = screen.substr(from, screen.find('\n', from) - from);
        engine::Debug::Log("[autoplay] got a new skin: " + name.substr(name.find_first_not_of(' ')));
    }
    if (!Contains(screen, "\"Mystery box!\"")) return false;
    const Tappable* open = Find(usable, "\"Open (watch ad)\"");
    if (!open) return false;
    press(*open, "open the mystery box");
    return true;
}

bool FrontEndPlayer::ActOnRoster(const std::vector<const Tappable*>& usable, const Press& press) {
    std::vector<const Tappable*> fresh;
    for (const auto* t : usable)
        if (Contains(t->label, "new fail")) fresh.push_back(t);
    // Once every level is done the roster lists them all, and a watched fail stays watched: a
    // roster seen all watched then stays so.
    if (fresh.empty() && endReached_) allWatched_ = true;
    // Playing to the end, a roster with no new fail finishes the run as it stands, without closing
    // the dialog.
    if (AfterTheEnd() && fresh.empty()) {
        finished_ = true;
        return false;
    }
    // After the end a new fail is replayed without a draw. Before it the chance is 0.5 + 0.35 =
    // 0.85, and otherwise the roster is closed.
    if (!fresh.empty() && (AfterTheEnd() || Chance(0.5f + WATCH_CHANCE))) {
        press(*fresh[std::uniform_int_distribution<size_t>(0, fresh.size() - 1)(random_)],
              "replay a missed fail");
        return true;
    }
    if (const Tappable* close = Find(usable, "\"Close\"")) {
        press(*close, "close the fail roster");
        return true;
    }
    return false;
}

bool FrontEndPlayer::ActOnSettings(const std::vector<const Tappable*>& usable, const Press& press) {
    // The counter goes up only below, so a player flips one switch in its life. Afterwards, or
    // when the picked switch is not on offer, the menu is just closed; in the latter case the next
    // visit picks anew.
    if (settingsToggled_ == 0) {
        // A switch's label ends in its state: "Music on", "Sound off".
        static const char* const switches[] = {"\"Music ", "\"Sound ", "\"Vibration "};
        const std::string pick = switches[std::uniform_int_distribution<int>(0, 2)(random_)];
        const auto it = std::find_if(usable.begin(), usable.end(),
                                     [&](const Tappable* t) { return t->label.rfind(pick, 0) == 0; });
        if (const Tappable* t = it == usable.end() ? nullptr : *it) {
            ++settingsToggled_;
            press(*t, "flip a setting");
            return true;
        }
    }
    if (const Tappable* close = Find(usable, "\"Close\"")) {
        press(*close, "close the settings");
        return true;
    }
    return false;
}

bool FrontEndPlayer::ActOnTheEnd(const std::vector<const Tappable*>& usable, const Press& press) {
    // Set before the buttons are looked at, since AfterTheEnd and the roster's allWatched_ depend
    // on it.
    endReached_ = true;
    // Shown only while the fail recap is open to the player; playing to the end, it is the last
    // thing left to do here.
    const Tappable* watch = allWatched_ ? nullptr : Find(usable, "\"Watch missed fails\"");
    if (watch && (toTheEnd_ || Chance(0.5f + WATCH_CHANCE))) {
        press(*watch, "look at the missed fails");
        return true;
    }
    // Getting here when playing to the end means that there was no missed fail to go for, so the
    // run is over without a press.
    if (toTheEnd_) {
        finished_ = true;
        return false;
    }
    // The toss is made only when "Play again" is usable; a lost toss or a missing button leads on
    // to the lobby.
    if (const Tappable* again = Find(usable, "\"Play again\""); again && Chance(0.5f)) {
        press(*again, "play again from the first level");
        return true;
    }
    if (const Tappable* lobby = Find(usable, "\"To lobby\"")) {
        press(*lobby, "go to the lobby");
        return true;
    }
    return false;
}

bool FrontEndPlayer::ActOnScreens(const std::string& screen, const std::vector<const Tappable*>& usable,
                                  const Press& press) {
    // The dialogs are tested before the lobby, so a text that holds both a dialog and the lobby's
    // Level button is handled as the dialog.
    if (Contains(screen, "\"Settings\"") && Contains(screen, "\"Vibration "))
        return ActOnSettings(usable, press);
    if (Contains(screen, "\"Missed fails\"")) return ActOnRoster(usable, press);
    if (Contains(screen, "\"The End\"")) return ActOnTheEnd(usable, press);
    if (Contains(screen, "button \"Level ")) {
        lobbyVisited_ = true;
        if (AfterTheEnd()) {
            // The fail roster is all that is left to see; its button counts the unwatched fails.
            const Tappable* roster = nullptr;
            for (const auto* t : usable)
                if (Contains(t->label, "\"Watch fails")) roster = t;
            // A label that is exactly "Watch fails" in its quotes carries no count, so nothing is
            // left to watch and the run finishes.
            if (roster && roster->label != "\"Watch fails\"") {
                press(*roster, "open the fail roster");
                return true;
            }
            finished_ = true;
            return false;
        }
        // Until one switch is flipped; a menu lost to a scene change is opened again next time.
        if (settingsToggled_ == 0)
            if (const Tappable* settings = Find(usable, "BtnSettings")) {
                press(*settings, "open the settings");
                return true;
            }
        // The draw comes last in the condition, so random numbers are spent only when the button
        // is there. A lost draw falls through to the Level button.
        for (const auto* t : usable)
            if (!allWatched_ && Contains(t->label, "\"Watch fails") && Chance(WATCH_CHANCE)) {
                press(*t, "open the fail roster");
                return true;
            }
        for (const auto* t : usable)
            if (Contains(t->label, "\"Level ")) {
                press(*t, "play");
                return true;
            }
        return false;
    }
    // A level's start screen offers the lobby to players who completed a level before.
    if (!lobbyVisited_ && Contains(screen, "TapToPlayScreen"))
        if (const Tappable* lobby = Find(usable, "\"Lobby\""); lobby && Chance(VISIT_LOBBY_CHANCE)) {
            // Set here as well as in the lobby branch, so this detour is taken once at most, and
            // not after the lobby was seen by another route.
            lobbyVisited_ = true;
            press(*lobby, "visit the lobby");
            return true;
        }
    return false;
}

}  // namespace app
