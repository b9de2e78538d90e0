#include "app/PuzzlePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace app {

using engine::Vector2;

namespace {

// Reads one screen line of the form "<kind>[ (<state>)] <name> (<x>, <y>)" left to right.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {
        while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\t')) rest_.remove_prefix(1);
    }
    bool Literal(std::string_view s) {
        if (rest_.substr(0, s.size()) != s) return false;
        rest_.remove_prefix(s.size());
        return true;
    }
    // A run of characters up to the next space; empty when none.
    std::string_view Word() {
        size_t n = 0;
        while (n < rest_.size() && rest_[n] != ' ') ++n;
        std::string_view w = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return w;
    }
    std::optional<float> Integer() {
        size_t n = rest_.substr(0, 1) == "-" ? 1 : 0;
        const size_t digitsFrom = n;
        while (n < rest_.size() && n - digitsFrom < 9 && rest_[n] >= '0' && rest_[n] <= '9') ++n;
        if (n == digitsFrom || (n < rest_.size() && rest_[n] >= '0' && rest_[n] <= '9')) return std::nullopt;
        long v = 0;
        for (size_t i = digitsFrom; i < n; ++i) v = v * 10 + (rest_[i] - '0');
        rest_.remove_prefix(n);
        return static_cast<float>(digitsFrom ? -v : v);
    }
    bool AtEnd() const { return rest_.empty() || rest_ == "\r"; }

private:
    std::string_view rest_;
};

// The seen element of a line of that kind, or none when the line is something else.
std::optional<PuzzlePlayer::Seen> ReadLine(std::string_view line, std::string_view kind) {
    LineReader r(line);
    if (!r.Literal(kind) || !r.Literal(" ")) return std::nullopt;
    PuzzlePlayer::Seen seen;
    // Fixed items cannot be picked, closed targets take nothing yet.
    seen.usable = !r.Literal("(fixed) ") && !r.Literal("(closed) ");
    seen.name = std::string(r.Word());
    if (seen.name.empty() || !r.Literal(" (")) return std::nullopt;
    const auto x = r.Integer();
    if (!x || !r.Literal(", ")) return std::nullopt;
    const auto y = r.Integer();
    if (!y || !r.Literal(")") || !r.AtEnd()) return std::nullopt;
    seen.at = {*x, *y};
    return seen;
}

}  // namespace

bool PuzzlePlayer::Recognizes(const std::string& screen) {
    return !Parse(screen, "item").empty() || !Parse(screen, "target").empty() ||
           screen.find("button \"Continue\"") != std::string::npos;
}

std::vector<PuzzlePlayer::Seen> PuzzlePlayer::Parse(const std::string& screen, const std::string& kind) {
    std::vector<Seen> out;
    std::string_view rest(screen);
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        if (auto seen = ReadLine(rest.substr(0, end), kind)) out.push_back(std::move(*seen));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return out;
}

std::optional<PuzzlePlayer::Gesture> PuzzlePlayer::TapLabel(
    const std::vector<ui::UiTextRenderer::Tappable>& taps, const std::string& prefix) {
    for (const auto& t : taps)
        if (t.interactable && t.reachable && t.label.rfind(fmt::format("\"{}", prefix), 0) == 0)
            return Gesture{Gesture::Kind::Tap, t.point, t.point, fmt::format("tap {}", prefix)};
    return std::nullopt;
}

void PuzzlePlayer::Observe(const std::string& screen, const std::vector<Seen>& items) {
    if (lastItem_.empty()) return;
    const bool gone =
        std::none_of(items.begin(), items.end(), [&](const Seen& s) { return s.name == lastItem_; });
    // A tool the puzzle keeps stays in place: the screen's drop line tells that it was taken.
    const std::string taken = lastKind_ == Last::Discard
                                  ? fmt::format(" threw away {}: taken\n", lastItem_)
                                  : fmt::format(" dropped {} onto {}: taken\n", lastItem_, lastTarget_);
    if (gone || (lastKind_ != Last::Miss && screen.find(taken) != std::string::npos)) {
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

std::optional<PuzzlePlayer::Gesture> PuzzlePlayer::Next(
    const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps) {
    if (auto g = TapLabel(taps, "Continue")) return g;
    const std::vector<Seen> shown = Parse(screen, "item");
    Observe(screen, shown);
    auto usable = [](std::vector<Seen> all) {
        all.erase(std::remove_if(all.begin(), all.end(), [](const Seen& s) { return !s.usable; }), all.end());
        return all;
    };
    const std::vector<Seen> items = usable(shown);
    const std::vector<Seen> targets = usable(Parse(screen, "target"));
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
        return Gesture{Gesture::Kind::Drag, item->at, onto(target->at),
                       fmt::format("drag {} onto {}", item->name, target->name)};
    }
    for (const Seen& item : items) {
        if (discardTried_.count(item.name)) continue;
        lastItem_ = item.name;
        lastKind_ = Last::Discard;
        // Far from its place, towards the nearer side of the screen.
        const float dx = item.at.x < 540 ? -420.f : 420.f;
        return Gesture{Gesture::Kind::Drag,
                       item.at,
                       {item.at.x + dx, item.at.y - 400},
                       fmt::format("throw away {}", item.name)};
    }
    // Everything refused: ask for a hint (free or for an ad) and try all over again.
    tried_.clear();
    discardTried_.clear();
    if (++stuck_ % 2 == 1)
        if (auto g = TapLabel(taps, "Hint")) return g;
    return Next(screen, taps);
}

}  // namespace app
