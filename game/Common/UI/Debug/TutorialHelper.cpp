/*
 * Deletes the three stored tutorial keys and then saves once, so the deletions are written out
 * together.
 */
#include "game/Common/UI/Debug/TutorialHelper.h"

#include "platform/engine/PlayerPrefs.h"

namespace game {

void TutorialHelper::ResetAllTutorials() {
    engine::PlayerPrefs::DeleteKey(PREF_FIRST_BUTTON_PRESS);
    engine::PlayerPrefs::DeleteKey(PREF_DIG_FIRST_INTERACTION);
    engine::PlayerPrefs::DeleteKey(PREF_DIG_HINT_BUTTON_FIRST_PRESS);
    engine::PlayerPrefs::Save();
}

}  // namespace game
