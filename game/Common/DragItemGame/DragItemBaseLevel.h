#pragma once
// The component at the root of every drag-item puzzle template; a story stage whose win is a
// puzzle names its template through this component.
#include <string>

#include "platform/engine/Component.h"

namespace game {

class DragItemBaseLevel : public engine::Behaviour {
  public:
    static constexpr const char* TYPE_NAME = "DragItemBaseLevel";
    static constexpr const char* TASK_TEXT_NOT_DEFINED = "<not_defined>";

    std::string taskText = TASK_TEXT_NOT_DEFINED;

    void Serialize(engine::Fields& f) override;
};

}  // namespace game
