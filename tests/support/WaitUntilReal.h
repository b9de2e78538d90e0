#pragma once
// Waits on the wall clock, without stepping frames, until another thread makes pred true; false
// when realSeconds passed first. The bound only ends a test that would hang: nothing is decided by
// how long the wait takes.
#include <chrono>
#include <functional>
#include <thread>

namespace test {

inline bool WaitUntilReal(const std::function<bool()>& pred, double realSeconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= deadline) return pred();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
