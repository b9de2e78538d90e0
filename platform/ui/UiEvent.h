#pragma once
// The event of a UI control (a button's onClick, a toggle's onValueChanged): listeners are
// called in the order they were added and can be removed by the id AddListener gave, or held
// as a Subscription that ends with its owner. Adding or removing during a call is safe;
// listeners added during a call are not called by it.
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"

namespace ui {

template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = long;

    UiEvent() = default;
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    ListenerId AddListener(Handler handler) {
        const ListenerId id = ++nextId_;
        listeners_.emplace_back(id, event_.Subscribe(std::move(handler)));
        return id;
    }
    // False when no listener has that id (already removed).
    bool RemoveListener(ListenerId id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return true;
            }
        return false;
    }
    [[nodiscard]] engine::Subscription Subscribe(Handler handler) {
        return event_.Subscribe(std::move(handler));
    }
    void RemoveAllListeners() {
        listeners_.clear();
        event_.RemoveAllListeners();
    }
    size_t Count() const { return event_.Count(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }

private:
    engine::Event<Args...> event_;
    std::vector<std::pair<ListenerId, engine::Subscription>> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace ui
