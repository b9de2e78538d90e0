#pragma once
// The clock. Each frame advances real time by the frame's delta and game time by delta times the
// time scale. Tests and headless runs drive it virtually; interactive play feeds wall-clock deltas.
#include <cstdint>

namespace engine {

class Clock {
public:
    void Advance(float dt);  // start of a frame
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;          // game time (scaled)
    double unscaledTime = 0;  // real time since start, as frames saw it
    float smoothDeltaTime = 0;
    int64_t frameCount = 0;
    float timeScale = 1;
};

// Static view of the running runtime's clock, in the engine's float units.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float smoothDeltaTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are refused (clamped to 0)
};

}  // namespace engine
