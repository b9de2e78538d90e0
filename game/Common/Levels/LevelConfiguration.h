#pragma once
// The component at the root of a story level template: the level's timeline player, its signal
// receiver, whose level it is and how it looks in the interface.
#include <string>

#include "game/CharacterSkins/CharacterSkinDef.h"
#include "game/Model/Levels/LevelTheme.h"
#include "game/Model/PlayableCharacterDef.h"
#include "game/Timeline/LevelStateSignalReceiver.h"
#include "platform/engine/Component.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/Sprite.h"

namespace timeline {
class TimelineAsset;
}

namespace game {

class LevelConfiguration : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "LevelConfiguration";

    engine::Ref<timeline::PlayableDirector> playableDirector;
    engine::Ref<game::LevelStateSignalReceiver> levelStateSignalReceiver;
    engine::Ref<PlayableCharacterDef> playableCharacter;
    game::LevelTheme levelTheme = game::LevelTheme::NewYork;
    engine::Ref<ui::Sprite> levelThumbnail;
    engine::Ref<CharacterSkinDef> forceUiCharacterSkin;  // null: the player's own skin

    void Serialize(engine::Fields& f) override;

    timeline::PlayableDirector* PlayableDirector() const { return playableDirector.Get(); }
    // The player's timeline; null when it has none.
    timeline::TimelineAsset* Timeline() const;
    game::LevelStateSignalReceiver* LevelStateSignalReceiver() const {
        return levelStateSignalReceiver.Get();
    }
    PlayableCharacterDef* PlayableCharacter() const { return playableCharacter.Get(); }
    game::LevelTheme LevelTheme() const { return levelTheme; }
    ui::Sprite* LevelThumbnail() const { return levelThumbnail.Get(); }
    CharacterSkinDef* ForceUiCharacterSkin() const { return forceUiCharacterSkin.Get(); }
    // The level's unique id: the name of the template's root.
    std::string EvalLevelUniqueId() const;

protected:
    // With level sound effects on, the level's audio tracks get their simple-audio twins.
    void Awake() override;
};

}  // namespace game
