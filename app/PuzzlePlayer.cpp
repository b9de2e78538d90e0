#include "app/PuzzlePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <utility>

namespace app {

using engine::Vector2;

bool PuzzlePlayer::Recognizes(const std::string& screen) {
    return !Parse(screen, "item").empty() || !Parse(screen, "target").empty() ||
           screen.find("button \"Continue\"") != std::string::npos;
}

std::vector<PuzzlePlayer::Seen> PuzzlePlayer::Parse(const std::string& screen, const std::string& kind) {
    static const std::regex line("^\\s*(item|target)(?: \\(fixed\\))? (\\S+) \\((-?\\d+), (-?\\d+)\\)$");
    std::vector<Seen> out;
    std::istringstream in(screen);
    for (std::string l; std::getline(in, l);) {
        std::smatch m;
        if (std::regex_match(l, m, line) && m[1] == kind)
            out.push_back({m[2], {std::stof(m[3]), std::stof(m[4])}});
    }
    return out;
}

std::optional<PuzzlePlayer::Gesture> PuzzlePlayer::TapLabel(const std::vector<ui::UiTextRenderer::Tappable>& taps,
                                                            const std::string& prefix) {
    for (const auto& t : taps)
        if (t.interactable && t.reachable && t.label.rfind(fmt::format("\"{}", prefix), 0) == 0)
            return Gesture{Gesture::Kind::Tap, t.point, t.point, fmt::format("tap {}", prefix)};
    return std::nullopt;
}

void PuzzlePlayer::Observe(const std::vector<Seen>& items) {
    if (lastItem_.empty()) return;
    const bool gone = std::none_of(items.begin(), items.end(), [&](const Seen& s) { return s.name == lastItem_; });
    if (gone) {
        // It went: every refusal learnt so far may have changed with the puzzle.
        tried_.clear();
        discardTried_.clear();
        stuck_ = 0;
    } else if (lastKind_ == Last::Discard) {
        discardTried_.insert(lastItem_);
    } else if (lastKind_ == Last::Target) {
        tried_[lastItem_].insert(lastTarget_);
    }
    lastItem_.clear();
}

std::optional<PuzzlePlayer::Gesture> PuzzlePlayer::Next(const std::string& screen,
                                                        const std::vector<ui::UiTextRenderer::Tappable>& taps) {
    if (auto g = TapLabel(taps, "Continue")) return g;
    const std::vector<Seen> items = Parse(screen, "item");
    const std::vector<Seen> targets = Parse(screen, "target");
    Observe(items);
    if (items.empty()) return std::nullopt;

    // The proxy floats above the finger: release with the finger on the target's lower half.
    auto onto = [](Vector2 t) { return Vector2{t.x, t.y - 60}; };
    std::uniform_real_distribution<double> chance(0, 1);
    if (chance(rng_) < mistakeChance_) {
        const Seen& item = items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng_)];
        lastItem_ = item.name;
        lastKind_ = Last::Miss;
        // A tap: the proxy lands beside the item, on nothing that takes it.
        return Gesture{Gesture::Kind::Drag, item.at, item.at, fmt::format("miss with {}", item.name)};
    }
    // Any pair not refused yet, in no fixed order: a puzzle that gives its items back after a
    // wrong combination (coins over the price) needs another order on the next round.
    std::vector<std::pair<const Seen*, const Seen*>> open;
    for (const Seen& item : items)
        for (const Seen& target : targets)
            if (!tried_[item.name].count(target.name)) open.emplace_back(&item, &target);
    if (!open.empty()) {
        const auto [item, target] = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)];
        lastItem_ = item->name;
        lastTarget_ = target->name;
        lastKind_ = Last::Target;
        return Gesture{Gesture::Kind::Drag, item->at, onto(target->at), fmt::format("drag {} onto {}", item->name, target->name)};
    }
    for (const Seen& item : items) {
        if (discardTried_.count(item.name)) continue;
        lastItem_ = item.name;
        lastKind_ = Last::Discard;
        // Far from its place, towards the nearer side of the screen.
        const float dx = item.at.x < 540 ? -420.f : 420.f;
        return Gesture{Gesture::Kind::Drag, item.at, {item.at.x + dx, item.at.y - 400}, fmt::format("throw away {}", item.name)};
    }
    // Everything refused: ask for a hint (free or for an ad) and try all over again.
    tried_.clear();
    discardTried_.clear();
    if (++stuck_ % 2 == 1)
        if (auto g = TapLabel(taps, "Hint")) return g;
    return Next(screen, taps);
}

}  // namespace app
