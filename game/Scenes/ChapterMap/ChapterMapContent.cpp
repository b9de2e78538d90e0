/*
 * Serializes the base fields first, then the three references the chapter map scene reads.
 */
#include "game/Scenes/ChapterMap/ChapterMapContent.h"

#include "platform/engine/Fields.h"

namespace game {

void ChapterMapContent::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("levelPath", levelPath)("titleSprite", titleSprite)("mapTransport", mapTransport);
}

}  // namespace game
