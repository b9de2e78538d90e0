/*
 * Binds the template's assigned references to their serialized names, derives the timeline and the
 * level id from them and the object, and swaps the audio tracks on Awake.
 */
#include "game/Common/Levels/LevelConfiguration.h"

#include "game/Config/GameConfigWrapper.h"
#include "game/Timeline/SimpleAudioTrackTimelineSwapper.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace game {

void LevelConfiguration::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("playableDirector", playableDirector);
    f("levelStateSignalReceiver", levelStateSignalReceiver);
    f("playableCharacter", playableCharacter);
    f("levelTheme", levelTheme);
    f("levelThumbnail", levelThumbnail);
    f("forceUiCharacterSkin", forceUiCharacterSkin);
}

timeline::TimelineAsset* LevelConfiguration::Timeline() const {
    return playableDirector ? playableDirector->playableAsset() : nullptr;
}

std::string LevelConfiguration::EvalLevelUniqueId() const {
    // Renaming the root object changes the id, so anything stored under the old name no longer
    // matches.
    return gameObject()->name();
}

void LevelConfiguration::Awake() {
    // With the setting off or no director assigned, the timeline's tracks are left untouched.
    if (GameConfigWrapper::GetConfig().enableLevelSfx && playableDirector)
        SimpleAudioTrackTimelineSwapper::SwapTracks(*playableDirector, nullptr);
}

}  // namespace game
