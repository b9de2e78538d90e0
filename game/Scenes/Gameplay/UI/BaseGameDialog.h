#pragma once
// Base of the game's modal dialogs: a screen component that can be told to go away.
#include "platform/engine/Component.h"

namespace game {

class BaseGameDialog : public engine::Behaviour {
public:
    virtual void Hide() = 0;
};

}  // namespace game
