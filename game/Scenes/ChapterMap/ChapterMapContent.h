#pragma once
// The root of one chapter map template: its level path, title picture and vehicle.
#include "game/Scenes/ChapterMap/ChapterMapTransport.h"
#include "game/Scenes/ChapterMap/LevelPathController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Sprite.h"

namespace game {

class ChapterMapContent : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ChapterMapContent";

    engine::Ref<LevelPathController> levelPath;
    engine::Ref<ui::Sprite> titleSprite;
    engine::Ref<ChapterMapTransport> mapTransport;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
