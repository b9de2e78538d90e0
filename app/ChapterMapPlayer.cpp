/*
 * Plays the chapter map from its printed text: Act reads the screen, then either taps by number or
 * queues a scroll gesture in pending_. Tick must run every frame to hand that gesture to the input
 * one event at a time, and Act presses nothing until the queue is empty. Act first spends its
 * CHAPTER_MOVES on a chapter button, scrolling until one can be tapped, and from then on picks
 * among the pins that ReadPins finds.
 */
#include "app/ChapterMapPlayer.h"

#include <fmt/format.h>

#include <regex>
#include <sstream>

#include "platform/engine/Debug.h"

namespace app {

namespace {
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
size_t Indent(const std::string& line) {
    const size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? line.size() : n;
}
}  // namespace

ChapterMapPlayer::ChapterMapPlayer(engine::Runtime& rt) : rt_(rt) {}

bool ChapterMapPlayer::Recognizes(const std::string& screen) {
    return Contains(screen, "scroll Map") && Contains(screen, "] tap LevelPin");
}

std::vector<ChapterMapPlayer::Pin> ChapterMapPlayer::ReadPins(const std::string& screen) {
    // Both patterns must match the whole line: "[7] tap LevelPin" after any indent gives tappable
    // number 7, and a line with nothing but "12" in its quotes gives level 12.
    static const std::regex pinLine(R"(^ *\[(\d+)\] tap LevelPin$)");
    static const std::regex numberLine("^ *\"(\\d+)\"$");
    std::vector<std::string> lines;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::vector<Pin> pins;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_match(lines[i], m, pinLine)) continue;
        Pin pin;
        pin.number = std::stoi(m[1]);
        // What the pin shows is written under it, indented deeper.
        for (size_t j = i + 1; j < lines.size() && Indent(lines[j]) > Indent(lines[i]); ++j) {
            // The loop ends at the first line indented no deeper than the pin's own, so the next
            // pin's lock or number is not taken for this one's.
            if (Contains(lines[j], "image pin_lock")) pin.locked = true;
            if (Contains(lines[j], "image pin_current")) pin.current = true;
            if (std::regex_match(lines[j], m, numberLine)) pin.level = std::stoi(m[1]);
        }
        pins.push_back(pin);
    }
    return pins;
}

void ChapterMapPlayer::Tick() {
    if (pending_.empty()) return;
    rt_.GetInput().QueuePointer(pending_.front());
    pending_.erase(pending_.begin());
}

void ChapterMapPlayer::Scroll() {
    // Alternately towards the top and the bottom, so that one end's indicator unfolds.
    const float dy = (scrolls_++ % 2 == 0) ? -SCROLL_DISTANCE : SCROLL_DISTANCE;
    // Down, six drags of 150 each and Up make eight events, so a gesture takes eight Ticks. With
    // dy at -900 the pointer's y runs from 960 to 60, with 900 from 960 to 1860.
    const engine::Vector2 a{100, 960};
    engine::Debug::Log(
        fmt::format("[autoplay] chapter map: scroll {}", dy < 0 ? "up the map" : "down the map"));
    pending_.push_back({POINTER_ID, engine::PointerPhase::Down, a});
    for (int i = 1; i <= 6; ++i)
        pending_.push_back(
            {POINTER_ID, engine::PointerPhase::Drag, {a.x, a.y + dy * static_cast<float>(i) / 6}});
    pending_.push_back({POINTER_ID, engine::PointerPhase::Up, {a.x, a.y + dy}});
}

bool ChapterMapPlayer::Act(const std::string& screen, const std::vector<ui::UiTextRenderer::Tappable>& taps,
                           const ui::UiTextRenderer& renderer) {
    if (!Recognizes(screen)) return false;
    // The map still holds the screen while a gesture runs or input is off, so the answer is true
    // though nothing is pressed.
    if (!pending_.empty() || Contains(screen, "(input off)")) return true;
    auto find = [&](const std::string& label) -> const ui::UiTextRenderer::Tappable* {
        for (const auto& t : taps)
            if (t.label == label && t.interactable && t.reachable) return &t;
        return nullptr;
    };
    if (moves_ < CHAPTER_MOVES) {
        for (const char* label : {"\"Next chapter\"", "\"Previous chapter\""})
            if (const auto* t = find(label)) {
                ++moves_;
                engine::Debug::Log(fmt::format("[autoplay] chapter map: [{}] {}", t->number, t->label));
                renderer.QueueTap(t->number);
                return true;
            }
        Scroll();
        return true;
    }
    // The current level's pin, else the highest one open to play.
    const Pin* best = nullptr;
    // best points into this vector, so it must stay alive until the tap is queued.
    const auto pins = ReadPins(screen);
    for (const Pin& p : pins) {
        if (p.locked) continue;
        // A current pin replaces whatever was chosen before, and a higher level cannot displace
        // it. With levels 3, 5 and 4 open and none current, 5 wins; were 3 current, 3 would.
        if (!best || p.current || (!best->current && p.level > best->level)) best = &p;
    }
    if (!best) {
        Scroll();
        return true;
    }
    startedLevel_ = best->level;
    engine::Debug::Log(
        fmt::format("[autoplay] chapter map: start level {} from its pin [{}]", best->level, best->number));
    renderer.QueueTap(best->number);
    return true;
}

}  // namespace app
