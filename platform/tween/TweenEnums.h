#pragma once
// Small option kinds of tweens.

namespace tween {

// What a tween does at the end of each loop but the last.
enum class LoopType {
    Restart,  // jumps back to its start
    Yoyo,     // plays the next loop backwards
};
const char* ToString(LoopType type);

// Which clock advances a tween.
enum class UpdateType {
    GameTime,  // the scaled frame delta: stops while the time scale is 0
    RealTime,  // the unscaled frame delta: runs on while the game is paused
};
const char* ToString(UpdateType type);

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Fast,           // the shorter way round, never more than 180 degrees
    FastBeyond360,  // straight from the start angle to the end angle, however far
};
const char* ToString(RotateMode mode);

}  // namespace tween
