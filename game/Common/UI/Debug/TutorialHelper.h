#pragma once
// The tutorial flags of the game, and their reset for testers.
namespace game {

class TutorialHelper {
public:
    static constexpr const char* PREF_FIRST_BUTTON_PRESS = "Tutorial.FirstButtonPress";
    static constexpr const char* PREF_DIG_FIRST_INTERACTION = "Tutorial.DragItemGame.FirstInteraction";
    static constexpr const char* PREF_DIG_HINT_BUTTON_FIRST_PRESS =
        "Tutorial.DragItemGame.HintButtonFirstPress";

    // Forgets every flag, so each tutorial shows again; saved like every other write.
    static void ResetAllTutorials();
};

}  // namespace game
