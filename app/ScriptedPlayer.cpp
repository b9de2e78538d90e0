/*
 * Decides, after each frame, what a player at the screen would press next. AfterFrame sends out
 * queued pointer events, then at intervals renders the screen as text, stores what can be learnt
 * from it and offers it to the handlers in order: prompt, duel, puzzle, and last Act for screens
 * that have settled. The first to claim the screen ends the look. Picks and marks are linked
 * across looks by pendingPick_, and lastActionAt_ spaces out presses and puzzle gestures alike.
 */
#include "app/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/ClueSense.h"
#include "app/ScriptedPromptPlayer.h"
#include "platform/engine/Debug.h"

namespace app {

namespace {
constexpr double LOOK_INTERVAL = 0.15;  // seconds of real time between two looks at the screen
constexpr double PUZZLE_GAP = 0.5;      // seconds after a puzzle gesture before the next
constexpr int DRAG_STEPS = 6;
// Differs from ScriptedDuelPlayer::POINTER_ID, so puzzle and duel events belong to different
// pointers.
constexpr int PUZZLE_POINTER_ID = 0;
// A premium option is named by its ad badge until the ad is watched.
constexpr const char* OFFER_LABEL = "\"Watch a video\"";
}  // namespace

// The front end player is also told whether play is open-ended, that is, whether levels is below
// 0.
ScriptedPlayer::ScriptedPlayer(engine::Runtime& rt, Options options)
    : rt_(rt),
      options_(options),
      random_(options.seed),
      duel_(rt, options.seed),
      frontEnd_(options.seed, options.levels < 0),
      puzzle_(options.seed),
      chapterMap_(rt) {}

// Each call consumes a draw from random_, so adding, removing or reordering calls changes the rest
// of a seeded run.
bool ScriptedPlayer::Chance(float p) {
    return std::uniform_real_distribution<float>(0.f, 1.f)(random_) < p;
}

// The number is the one the renderer gave the element, so t should come from the latest Render.
// Stamping the time here is what makes ACTION_GAP hold for the presses that follow.
void ScriptedPlayer::Press(const Tappable& t, const std::string& why) {
    engine::Debug::Log(fmt::format("[autoplay] {} : [{}] {} {}", why, t.number, t.kind, t.label));
    renderer_.QueueTap(t.number);
    lastActionAt_ = rt_.GetClock().unscaledTime;
}

void ScriptedPlayer::AfterFrame() {
    if (done_) return;
    // These run before the look limit below because queued events go out one a frame; behind it, a
    // drag would advance only once per look.
    duel_.Tick();
    chapterMap_.Tick();
    if (!gesture_.empty()) {
        rt_.GetInput().QueuePointer(gesture_.front());
        gesture_.erase(gesture_.begin());
    }
    const double now = rt_.GetClock().unscaledTime;
    if (now - lastLookAt_ < LOOK_INTERVAL) return;
    lastLookAt_ = now;
    const std::string screen = renderer_.Render();
    // Both memories are updated before any handler can return, so a mark or a clue is noted even
    // on a screen that a prompt, duel or puzzle then claims.
    RememberOutcome(screen);
    RememberClue(screen);
    // An ad or the consent prompt covers whatever runs beneath, a duel or a puzzle too.
    if (const auto prompt = ScriptedPromptPlayer::Pick(renderer_.Tappables()); prompt.target) {
        // Within the gap nothing is pressed, but the look still ends here, so nothing beneath the
        // prompt gets played.
        if (now - lastActionAt_ >= ACTION_GAP) Press(*prompt.target, prompt.why);
        settled_.Forget();
        return;
    }
    // A duel changes the screen every frame: it is played without waiting for it to settle.
    if (duel_.Act(screen, renderer_.Tappables(), renderer_)) {
        settled_.Forget();
        return;
    }
    if (PlayPuzzle(screen, now)) {
        settled_.Forget();
        return;
    }
    if (!settled_.Holds(renderer_.Shape(), now) || now - lastActionAt_ < ACTION_GAP) return;
    Act(screen, renderer_.Tappables());
}

// Returns true as long as a puzzle is on screen, even when it only waits, which keeps Act away
// from it.
bool ScriptedPlayer::PlayPuzzle(const std::string& screen, double now) {
    if (!PuzzlePlayer::Recognizes(screen)) {
        // What it learnt of one puzzle's items says nothing of the next puzzle's.
        if (inPuzzle_) puzzle_ = PuzzlePlayer(static_cast<uint32_t>(random_()));
        inPuzzle_ = false;
        return false;
    }
    inPuzzle_ = true;
    // The gap counts from when the last gesture was queued, and a long one must also have been
    // sent out in full.
    if (!gesture_.empty() || now - lastActionAt_ < PUZZLE_GAP) return true;
    const auto g = puzzle_.Next(screen, renderer_.Tappables());
    if (!g) return true;
    engine::Debug::Log(fmt::format("[autoplay] {}", g->what));
    // A drag becomes eight events: down at the start, six moves at 1/6, 2/6 and so on up to the
    // end point, and up there. A tap is just down and up at one point.
    gesture_.push_back({PUZZLE_POINTER_ID, engine::PointerPhase::Down, g->from});
    if (g->kind == PuzzlePlayer::Gesture::Kind::Drag)
        for (int i = 1; i <= DRAG_STEPS; ++i)
            gesture_.push_back({PUZZLE_POINTER_ID, engine::PointerPhase::Drag,
                                engine::Vector2::Lerp(g->from, g->to, static_cast<float>(i) / DRAG_STEPS)});
    gesture_.push_back({PUZZLE_POINTER_ID, engine::PointerPhase::Up,
                        g->kind == PuzzlePlayer::Gesture::Kind::Drag ? g->to : g->from});
    lastActionAt_ = now;
    return true;
}

// Ties the mark on screen to the option picked last. Clearing pendingPick_ afterwards keeps a mark
// that stays up from being counted and logged again at each look.
void ScriptedPlayer::RememberOutcome(const std::string& screen) {
    if (pendingPick_.empty()) return;
    const bool right = Contains(screen, "image correct");
    const bool wrong = Contains(screen, "image wrong");
    if (!right && !wrong) return;
    // A later result for the same label replaces the earlier one.
    knownOutcomes_[pendingPick_] = right;
    engine::Debug::Log(fmt::format("[autoplay] {} was {}", pendingPick_, right ? "right" : "wrong"));
    pendingPick_.clear();
}

void ScriptedPlayer::RememberClue(const std::string& screen) {
    for (size_t at = 0, end; at < screen.size(); at = end + 1) {
        // The last line may lack a newline; clamping to the size still reads it and then ends the
        // loop. When several lines give a clue the last one stays, and a screen without any leaves
        // the old clue in place.
        end = std::min(screen.find('\n', at), screen.size());
        if (std::string clue = ClueSense::ClueOn(screen.substr(at, end - at)); !clue.empty())
            clue_ = std::move(clue);
    }
}

// Needs at least one option, which Act checks: with an empty pool, size() - 1 would wrap around.
void ScriptedPlayer::PickOption(const std::vector<const Tappable*>& options, const Tappable* offer) {
    if (offer && Chance(options_.offerChance)) {
        // It shows no mark of its own; nothing is learnt from it.
        pendingPick_.clear();
        ++choices_;
        Press(*offer, "take the offer for an ad");
        return;
    }
    std::vector<const Tappable*> right, fitting, open;
    // Options known to be wrong enter none of the lists. With A known wrong, B known right and C
    // untried, right holds B and open holds C, so an informed pick takes B.
    for (const Tappable* t : options) {
        auto known = knownOutcomes_.find(t->label);
        if (known == knownOutcomes_.end()) {
            open.push_back(t);
            if (ClueSense::Fits(clue_, t->label)) fitting.push_back(t);
        } else if (known->second) {
            right.push_back(t);
        }
    }
    const std::vector<const Tappable*>* pool = &options;
    std::string why = "pick at random";
    // With wrongChance at 0.2, about one pick in five ignores the memory and draws from all
    // options. An informed pick does so too when each option is known to be wrong.
    if (!Chance(options_.wrongChance)) {
        if (!right.empty()) {
            pool = &right;
            why = "pick what was right before";
        } else if (!fitting.empty()) {
            pool = &fitting;
            why = "pick what fits \"" + clue_ + "\"";
        } else if (!open.empty()) {
            pool = &open;
            why = "pick one not tried";
        }
    }
    const Tappable* t = (*pool)[std::uniform_int_distribution<size_t>(0, pool->size() - 1)(random_)];
    // Set before the press so that RememberOutcome can file the coming mark under this label.
    pendingPick_ = t->label;
    ++choices_;
    Press(*t, why);
}

// Presses at most one thing per call. The order of the checks is the priority: whatever covers or
// interrupts the level comes before the level's own choices.
bool ScriptedPlayer::Act(const std::string& screen, const std::vector<Tappable>& taps) {
    if (chapterMap_.Act(screen, taps, renderer_)) {
        lastActionAt_ = rt_.GetClock().unscaledTime;
        return true;
    }
    std::vector<const Tappable*> usable, options;
    for (const Tappable& t : taps)
        if (t.interactable && t.reachable) usable.push_back(&t);
    if (usable.empty()) {
        // After the last level asked for, a screen with nothing to press is enough to finish.
        if (leavingLevel_ && completedLevels_ >= options_.levels && options_.levels >= 0) done_ = true;
        return false;
    }
    auto find = [&](auto pred) -> const Tappable* {
        for (const Tappable* t : usable)
            if (pred(*t)) return t;
        return nullptr;
    };

    // Notices and dialogs sit on top; answer them first.
    if (const Tappable* ok = find([](const Tappable& t) { return t.label == "\"OK\""; })) {
        Press(*ok, "close the notice");
        return true;
    }
    const FrontEndPlayer::Press press = [this](const Tappable& t, const std::string& why) { Press(t, why); };
    if (frontEnd_.ActInRecap(screen, usable, press)) return true;
    // A level can be counted in either of two branches here; both set leavingLevel_, so the dialog
    // is not counted twice while it lingers.
    if (Contains(screen, "\"Level complete!\"")) {
        // Pressed once; the dialog stays up while the next screen fades in.
        if (leavingLevel_) return false;
        if (frontEnd_.ActOnMysteryBox(screen, usable, press)) return true;
        const Tappable* next = find([](const Tappable& t) { return t.label == "\"Next\""; });
        if (frontEnd_.ActOnLevelCompleted(usable, next != nullptr, press)) {
            ++completedLevels_;
            engine::Debug::Log(fmt::format("[autoplay] level completed ({})", completedLevels_));
            leavingLevel_ = true;
            return true;
        }
        if (next) {
            ++completedLevels_;
            engine::Debug::Log(fmt::format("[autoplay] level completed ({})", completedLevels_));
            leavingLevel_ = true;
            Press(*next, "go on");
            return true;
        }
    }
    if (Contains(screen, "\"Keep going?\"")) {
        const Tappable* revive = find([](const Tappable& t) { return Contains(t.label, "Save"); });
        const Tappable* cancel = find([](const Tappable& t) { return t.label == "\"No thanks\""; });
        // Without a decline button the revive is taken whatever the draw says. The counters go up
        // before the press so that the logged totals include this answer.
        if (revive && (Chance(options_.reviveChance) || !cancel)) {
            ++revivesTaken_;
            Press(*revive,
                  fmt::format("take the revive ({} taken, {} declined)", revivesTaken_, revivesDeclined_));
            return true;
        }
        if (cancel) {
            ++revivesDeclined_;
            Press(*cancel,
                  fmt::format("decline the revive ({} taken, {} declined)", revivesTaken_, revivesDeclined_));
            return true;
        }
    }
    if (leavingLevel_) {
        // A new level's screen: the previous one is behind us.
        leavingLevel_ = false;
        // With levels at 3, the run ends on the first screen after the third completion rather
        // than on the dialog itself.
        if (options_.levels >= 0 && completedLevels_ >= options_.levels) {
            done_ = true;
            return false;
        }
    }
    if (frontEnd_.ActOnScreens(screen, usable, press)) return true;
    // Asked only after ActOnScreens found nothing to press, so remaining front end work comes
    // first.
    if (frontEnd_.Finished()) {
        engine::Debug::Log("[autoplay] finished: the end is reached and no fail is left unwatched");
        done_ = true;
        return false;
    }
    // Picture buttons of a stage's choice, and the premium one that asks for a video first.
    const Tappable* offer = nullptr;
    for (const Tappable* t : usable) {
        if (t->kind != "button") continue;
        // Picture options are told apart by a label that starts with an angle bracket. The offer
        // is kept separately and is considered only when such options are present.
        if (t->label.size() > 2 && t->label.front() == '<') options.push_back(t);
        if (t->label == OFFER_LABEL) offer = t;
    }
    if (!options.empty()) {
        PickOption(options, offer);
        return true;
    }
    if (const Tappable* tap =
            find([](const Tappable& t) { return t.kind == "tap" && t.label == "TapToPlayScreen"; })) {
        Press(*tap, "tap to play");
        return true;
    }
    // Nothing matched; the screen is looked at afresh on a later look.
    return false;
}

}  // namespace app
