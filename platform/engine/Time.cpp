/*
 * Advances the frame clock and gives static read access to the current runtime's copy of it.
 * Advance derives the frame's values once, and the getters return them unchanged until the next
 * frame, so a runtime must exist before they are called.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Runtime.h"

namespace engine {

void Clock::Advance(float dt) {
    if (dt < 0) dt = 0;
    unscaledDeltaTime = dt;
    deltaTime = dt * timeScale;
    unscaledTime += dt;
    time += static_cast<double>(deltaTime);
    // Smoothed like a low-pass filter over the scaled delta.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
    // Counted last, because the smoothing takes the first delta as it is while the count is 0.
    // Later frames move a fifth of the way: 0.02 towards 0.03 gives 0.022.
    ++frameCount;
}

static Clock& C() {
    return Runtime::Current()->GetClock();
}

float Time::deltaTime() {
    return C().deltaTime;
}
float Time::unscaledDeltaTime() {
    return C().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(C().time);
}
float Time::unscaledTime() {
    return static_cast<float>(C().unscaledTime);
}
// Equal to unscaledTime, so it stands still within a frame.
float Time::realtimeSinceStartup() {
    return static_cast<float>(C().unscaledTime);
}
double Time::timeAsDouble() {
    return C().time;
}
double Time::unscaledTimeAsDouble() {
    return C().unscaledTime;
}
float Time::smoothDeltaTime() {
    return C().smoothDeltaTime;
}
int Time::frameCount() {
    return static_cast<int>(C().frameCount);
}
float Time::timeScale() {
    return C().timeScale;
}
// Takes effect at the next Advance; the current deltaTime stays as it was.
void Time::SetTimeScale(float scale) {
    C().timeScale = scale < 0 ? 0 : scale;
}

}  // namespace engine
