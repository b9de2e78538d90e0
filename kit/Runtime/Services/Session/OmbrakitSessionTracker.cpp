/*
 * Remembers when the app went to the background and, on the next focus, checks that note before it
 * reads the session section and counts the read. Focus loss and pause both write the same field,
 * so the later one wins.
 */
#include "kit/Runtime/Services/Session/OmbrakitSessionTracker.h"

#include <chrono>
#include <ctime>

#include "kit/Runtime/Ombrakit.h"

namespace kit {

namespace {
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t DAYS_TO_UNIX_EPOCH = 719162;
}  // namespace

float OmbrakitSessionTracker::NowSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The zone offset is added to UTC: two hours east adds 7200 seconds.
    const int64_t localUnix = static_cast<int64_t>(now) + local.tm_gmtoff;
    return static_cast<float>(localUnix + DAYS_TO_UNIX_EPOCH * 86400);
}

void OmbrakitSessionTracker::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        pausedOnTime_ = NowSeconds();
        return;
    }
    // A focus with no noted pause before it, or before Init, counts nothing.
    if (Ombrakit::Initialized() && pausedOnTime_ > 0 && dataService_) {
        (void)NowSeconds();
        (void)dataService_->SessionTracking();
        ++sectionReads_;
    }
    pausedOnTime_ = 0;
}

void OmbrakitSessionTracker::OnApplicationPause(bool paused) {
    if (paused) pausedOnTime_ = NowSeconds();
}

}  // namespace kit
