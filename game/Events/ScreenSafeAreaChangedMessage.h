#pragma once
#include "game/Core/Messenger/IMessage.h"

namespace game {

// The banner was shown or hidden: whatever pads itself around the safe area recomputes.
class ScreenSafeAreaChangedMessage : public IMessage {};

}  // namespace game
