/*
 * Looks the bus up in the current runtime on every call.
 */
#include "game/Core/Messenger/Messenger.h"

#include "platform/engine/Runtime.h"

namespace game {

MessageBus& Messenger::Global() {
    return engine::Runtime::Current()->GetService<MessageBus>();
}

}  // namespace game
