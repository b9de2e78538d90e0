#pragma once
// The base of the game's modal dialogs. Each dialog removes its own object when hidden.
#include "platform/engine/Component.h"

namespace game {

class BaseGameDialog : public engine::Behaviour {
  public:
    virtual void Hide() = 0;
};

}  // namespace game
