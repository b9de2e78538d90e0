/*
 * Each frame hands at most one queued pointer event to the runtime, prints the screen if it is
 * due, then reads typed lines. Taps and drags are only queued here, so they start in a later
 * frame, behind whatever already waits. Redraw keeps the tappables of the screen it printed and
 * Command looks button numbers up among them, so a typed number means what the player last saw.
 */
#include "app/TerminalFrontEnd.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace app {

TerminalFrontEnd::TerminalFrontEnd(engine::Runtime& rt, std::FILE* out, int in)
    : rt_(rt), out_(out), in_(in) {
    std::fprintf(out_,
                 "Type a button number ('N K' taps it K times), 't X Y' to tap, 'd X1 Y1 X2 Y2' to drag, 'q' "
                 "to quit.\n");
}

void TerminalFrontEnd::AfterFrame() {
    if (!scheduled_.empty()) {
        rt_.GetInput().QueuePointer(scheduled_.front());
        scheduled_.pop_front();
    }
    Redraw(false);
    ReadInput();
}

void TerminalFrontEnd::Redraw(bool force) {
    const std::string& screen = renderer_.Render();
    const std::string& shape = renderer_.Shape();
    const double now = rt_.GetClock().unscaledTime;
    // Fed on forced redraws too, since the settle time counts from the first frame a shape is
    // seen.
    const bool settled = settled_.Holds(shape, now);
    const bool reshaped = shape != shownShape_;
    // With the shape unchanged, a score that moves 0.4 s after the last print waits another 0.6 s.
    const bool valuesChanged = !reshaped && screen != shown_ && now - shownAt_ >= REFRESH_SECONDS;
    if (!force && !(settled && (reshaped || valuesChanged))) return;
    shown_ = screen;
    shownShape_ = shape;
    shownAt_ = now;
    shownTaps_ = renderer_.Tappables();
    std::fprintf(out_, "\n%s> ", shown_.c_str());
    std::fflush(out_);
}

void TerminalFrontEnd::ReadInput() {
    pollfd fd{in_, POLLIN, 0};
    // The zero timeout keeps the frame from blocking when nothing is typed; a hang-up must also
    // reach read(), whose 0 then ends the session.
    while (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLIN | POLLHUP))) {
        char buf[256];
        const ssize_t n = ::read(in_, buf, sizeof buf);
        if (n <= 0) {
            quit_ = true;  // end of input
            return;
        }
        partial_.append(buf, static_cast<size_t>(n));
        size_t nl;
        // A read may end mid-line: "t 10" stays in partial_ until " 20" and its newline arrive.
        while ((nl = partial_.find('\n')) != std::string::npos) {
            std::string line = partial_.substr(0, nl);
            partial_.erase(0, nl + 1);
            const std::string reply = Command(line);
            if (!reply.empty()) std::fprintf(out_, "%s\n> ", reply.c_str());
            std::fflush(out_);
        }
    }
}

void TerminalFrontEnd::Schedule(engine::PointerPhase phase, engine::Vector2 p) {
    scheduled_.push_back({0, phase, p});
}

std::string TerminalFrontEnd::Command(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word)) return {};
    if (word == "q") {
        quit_ = true;
        return {};
    }
    if (word == "r") {
        Redraw(true);
        return {};
    }
    if (word == "p") {
        paused_ = !paused_;
        rt_.RaisePause(paused_);
        return paused_ ? "paused" : "resumed";
    }
    if (word == "f") {
        focused_ = !focused_;
        rt_.RaiseFocus(focused_);
        return focused_ ? "focus" : "focus lost";
    }
    if (word == "t") {
        float x, y;
        if (!(in >> x >> y)) return "usage: t X Y";
        Schedule(engine::PointerPhase::Down, {x, y});
        Schedule(engine::PointerPhase::Up, {x, y});
        return {};
    }
    if (word == "d") {
        float x1, y1, x2, y2;
        if (!(in >> x1 >> y1 >> x2 >> y2)) return "usage: d X1 Y1 X2 Y2";
        const engine::Vector2 a{x1, y1}, b{x2, y2};
        Schedule(engine::PointerPhase::Down, a);
        // From (0, 0) to (80, 0) this drags to x = 10, 20, up to 80, so the pointer is at the end
        // before it lifts; with Down and Up that takes ten frames. The cast avoids an integer
        // division that would give 0 until the last step.
        for (int i = 1; i <= DRAG_STEPS; ++i)
            Schedule(engine::PointerPhase::Drag,
                     engine::Vector2::Lerp(a, b, static_cast<float>(i) / DRAG_STEPS));
        Schedule(engine::PointerPhase::Up, b);
        return {};
    }
    char* end = nullptr;
    const long number = std::strtol(word.c_str(), &end, 10);
    // The whole word must be a number: "3x" falls through to the unknown command reply.
    if (*end == '\0') {
        for (auto& t : shownTaps_)
            if (t.number == number) {
                // "N K" taps it K times, one tap every two frames (a dance duel wants many).
                int times = 1;
                // A count too large for int fails to parse and taps once, whereas "5 500" parses
                // and is clamped to 200 taps.
                if (!(in >> times)) times = 1;
                times = std::clamp(times, 1, MAX_REPEAT);
                for (int i = 0; i < times; ++i) {
                    Schedule(engine::PointerPhase::Down, t.point);
                    Schedule(engine::PointerPhase::Up, t.point);
                }
                return {};
            }
        return "no button " + word;
    }
    return "unknown command: " + word;
}

}  // namespace app
