#pragma once
// The listener's global switches: pause (sources that do not ignore it hold still) and the master
// volume. Held by the running runtime's AudioSystem.

namespace audio {

class AudioListener {
public:
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float v);  // clamped to 0..1
};

}  // namespace audio
