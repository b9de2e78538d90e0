#pragma once
// Typed publish and subscribe. Messages are routed by the type named at the call, not by the
// message object's own class. Listeners of a type are called in the order they subscribed.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "game/Core/Messenger/IMessage.h"
#include "game/Core/Messenger/IMessageListener.h"

namespace game {

class MessageBus {
public:
    // No duplicate check: a listener subscribed twice is called twice.
    template <typename T>
    void Subscribe(IMessageListener<T>* listener) {
        static_assert(std::is_base_of_v<IMessage, T>);
        auto& slot = listeners_[typeid(T)];
        if (!slot) slot = std::make_shared<List>();
        // The newest goes to the front; delivery walks from the back, oldest first.
        slot->insert(slot->begin(), listener);
    }

    // Removes the first (most recently subscribed) entry of that listener; unknown ones are ignored.
    template <typename T>
    void Unsubscribe(IMessageListener<T>* listener) {
        auto it = listeners_.find(typeid(T));
        if (it == listeners_.end()) return;
        auto& list = *it->second;
        for (auto e = list.begin(); e != list.end(); ++e)
            if (*e == listener) {
                list.erase(e);
                return;
            }
    }

    // A listener's exception is logged and ends this delivery; it never reaches the sender.
    template <typename T>
    void Send(const T& message) {
        static_assert(std::is_base_of_v<IMessage, T>);
        auto it = listeners_.find(typeid(T));
        if (it == listeners_.end()) return;
        Deliver(it->second, [&message](void* listener) {
            static_cast<IMessageListener<T>*>(listener)->OnMessage(message);
        });
    }

    // Sends the one instance of T that the bus keeps for sends without a message.
    template <typename T>
    void Send() {
        static_assert(std::is_default_constructible_v<T>);
        auto& cached = cachedMessages_[typeid(T)];
        if (!cached) cached = std::make_shared<T>();
        // Held here as well: a listener may clear the bus during the delivery.
        std::shared_ptr<void> keep = cached;
        Send<T>(*static_cast<const T*>(keep.get()));
    }

    // Every subscription and cached message; a delivery under way finishes over its own list.
    void Clear();

    // Entries of T's list (test and debug aid).
    template <typename T>
    int ListenerCount() const {
        auto it = listeners_.find(typeid(T));
        return it == listeners_.end() ? 0 : static_cast<int>(it->second->size());
    }

private:
    // Listeners are kept untyped; each list holds IMessageListener<T>* of its key's T only.
    using List = std::vector<void*>;

    template <typename F>
    static void Deliver(std::shared_ptr<List> list, F&& call) {
        // The live list is read at each step, by position, from the back: an entry unsubscribed
        // meanwhile is never touched, and the list itself is kept alive by `list`.
        for (size_t i = list->size(); i-- > 0;) {
            if (!Step(*list, i, call)) return;
        }
    }

    template <typename F>
    static bool Step(List& list, size_t i, F& call) {
        if (i >= list.size()) {
            LogMissingPosition(i, list.size());
            return false;
        }
        try {
            call(list[i]);
        } catch (const std::exception& e) {
            LogListenerFailure(e);
            return false;
        } catch (...) {
            LogUnknownFailure();
            return false;
        }
        return true;
    }

    static void LogMissingPosition(size_t index, size_t count);
    static void LogListenerFailure(const std::exception& e);
    static void LogUnknownFailure();

    std::unordered_map<std::type_index, std::shared_ptr<List>> listeners_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> cachedMessages_;
};

}  // namespace game
