#include "game/Common/DragItemGame/DragItemBaseLevel.h"

#include "platform/engine/Fields.h"

namespace game {

void DragItemBaseLevel::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("taskText", taskText);
}

}  // namespace game
