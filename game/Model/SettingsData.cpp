/*
 * Ties each switch to its preference key, with true as the default.
 */
#include "game/Model/SettingsData.h"

namespace game {

SettingsData::SettingsData()
    : soundOn_(PREF_KEY_SOUND_ON, true),
      musicOn_(PREF_KEY_MUSIC_ON, true),
      vibratorOn_(PREF_KEY_VIBRATOR_ON, true) {}

}  // namespace game
