/*
 * Static shorthand for the runtime's bus: each call fetches it through Global and forwards, so no
 * bus reference is held here.
 */
#pragma once
// The process-wide message bus (one per runtime).
#include "game/Core/Messenger/MessageBus.h"

namespace game {

class Messenger {
public:
    static MessageBus& Global();

    template <typename T>
    static void Subscribe(IMessageListener<T>* listener) {
        Global().Subscribe<T>(listener);
    }
    template <typename T>
    static void Unsubscribe(IMessageListener<T>* listener) {
        Global().Unsubscribe<T>(listener);
    }
    template <typename T>
    static void Send(const T& message) {
        Global().Send<T>(message);
    }
    // T must be default constructible, since the bus builds the message itself and reuses it.
    template <typename T>
    static void Send() {
        Global().Send<T>();
    }
    // Drops the listeners of every subscriber, not just the caller's.
    static void Clear() { Global().Clear(); }
};

}  // namespace game
