#pragma once
// The player's sound, music and vibration switches, on unless switched off.
#include <functional>

#include "game/Core/Prefs/PlayerPrefsBoolValue.h"

namespace game {

class SettingsData {
public:
    static constexpr const char* PREF_KEY_SOUND_ON = "SettingsData.SoundOn";
    static constexpr const char* PREF_KEY_MUSIC_ON = "SettingsData.MusicOn";
    static constexpr const char* PREF_KEY_VIBRATOR_ON = "SettingsData.VibratorOn";

    using ChangeCallback = std::function<void(const bool&)>;

    SettingsData();

    bool IsSoundOn() const { return soundOn_.GetValue(); }
    bool IsMusicOn() const { return musicOn_.GetValue(); }
    bool IsVibratorOn() const { return vibratorOn_.GetValue(); }

    // Each stores the negated switch, saves, and raises its change callback.
    void ToggleSound() { soundOn_.SetValue(!soundOn_.GetValue()); }
    void ToggleMusic() { musicOn_.SetValue(!musicOn_.GetValue()); }
    void ToggleVibrator() { vibratorOn_.SetValue(!vibratorOn_.GetValue()); }

    // The switch's change callback, to read and replace: a subscriber wraps the current one
    // together with its own.
    ChangeCallback& OnSoundChanged() { return soundOn_.OnChange; }
    ChangeCallback& OnMusicChanged() { return musicOn_.OnChange; }
    ChangeCallback& OnVibratorChanged() { return vibratorOn_.OnChange; }

private:
    PlayerPrefsBoolValue soundOn_;
    PlayerPrefsBoolValue musicOn_;
    PlayerPrefsBoolValue vibratorOn_;
};

}  // namespace game
