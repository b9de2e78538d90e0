#pragma once
// Multicast event: handlers are called in subscription order. A Subscription ends the
// handler's registration when it is destroyed, so a subscriber that owns its Subscription can
// never be called after it is gone. Subscribing or unsubscribing during a call is safe.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& o) noexcept : cancel_(std::move(o.cancel_)) { o.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            cancel_ = std::move(o.cancel_);
            o.cancel_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (cancel_) {
            auto c = std::move(cancel_);
            cancel_ = nullptr;
            c();
        }
    }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The handler stays registered as long as the returned Subscription lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        const long id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) s->Remove(id);
        });
    }

    // A handler that lives as long as the event itself.
    void AddListener(Handler handler) {
        state_->entries.push_back({++state_->nextId, std::make_shared<Handler>(std::move(handler))});
    }

    void RemoveAllListeners() { state_->entries.clear(); }
    size_t Count() const { return state_->entries.size(); }

    void Invoke(Args... args) const {
        // Walk by id so that handlers may (un)subscribe during the call; handlers added during
        // the call are not called this time. Entries stay sorted by id.
        auto keep = state_;
        const long maxId = keep->nextId;
        long lastId = 0;
        for (;;) {
            auto& es = keep->entries;
            auto it = std::upper_bound(es.begin(), es.end(), lastId,
                                       [](long id, const Entry& e) { return id < e.id; });
            if (it == es.end() || it->id > maxId) break;
            lastId = it->id;
            std::shared_ptr<Handler> h = it->handler;  // the entry may be removed while it runs
            (*h)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        long id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        long nextId = 0;
        void Remove(long id) {
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->id == id) {
                    entries.erase(it);
                    return;
                }
        }
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
