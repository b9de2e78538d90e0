#pragma once
#include <type_traits>

#include "game/Core/Messenger/IMessage.h"

namespace game {

// Receives the messages of type T that are sent on a bus it subscribed to.
template <typename T>
class IMessageListener {
    static_assert(std::is_base_of_v<IMessage, T>, "messages derive from IMessage");

public:
    virtual ~IMessageListener() = default;
    virtual void OnMessage(const T& message) = 0;
};

}  // namespace game
