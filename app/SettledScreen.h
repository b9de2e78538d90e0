#pragma once
// Whether the screen holds still: its shape (the text screen with its numbers left out) has
// stayed the same for the settle time. A screen whose values animate (a fill, a countdown, a
// score) settles as soon as its buttons, texts and images stay.
#include <string>

namespace app {

class SettledScreen {
public:
    explicit SettledScreen(double settleSeconds) : settleSeconds_(settleSeconds) {}

    // Feeds the shape seen at `now`; true once it has held for the settle time.
    bool Holds(const std::string& shape, double now);
    // Starts over: the next shape fed waits the whole settle time.
    void Forget() { seen_ = false; }

private:
    double settleSeconds_;
    std::string shape_;
    double since_ = 0;
    bool seen_ = false;
};

}  // namespace app
