/*
 * Maps a notification's title and body under the member names.
 */
#include "game/Config/NotificationData.h"

#include "platform/engine/Fields.h"

namespace game {

void NotificationData::Serialize(engine::Fields& f) {
    f("header", header);
    f("text", text);
}

}  // namespace game
