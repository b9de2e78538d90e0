#pragma once
// A lock-free queue of actions for many producer threads and one consumer (the main thread):
// first in, first out. A producer never blocks; an item whose push is still under way when the
// consumer looks is taken by its next look.
#include <atomic>
#include <cstddef>
#include <functional>

namespace kit {

template <typename Item>
class ExecutionQueue {
public:
    ExecutionQueue() : head_(new Node), tail_(head_.load()) {}
    ~ExecutionQueue() {
        Item item;
        while (TryDequeue(item)) {
        }
        delete tail_;
    }
    ExecutionQueue(const ExecutionQueue&) = delete;
    ExecutionQueue& operator=(const ExecutionQueue&) = delete;

    // Any thread.
    void Enqueue(Item item) {
        Node* node = new Node;
        node->item = std::move(item);
        count_.fetch_add(1, std::memory_order_relaxed);
        Node* prev = head_.exchange(node, std::memory_order_acq_rel);
        prev->next.store(node, std::memory_order_release);
    }

    // The consumer thread only.
    bool TryDequeue(Item& out) {
        Node* tail = tail_;
        Node* next = tail->next.load(std::memory_order_acquire);
        if (!next) return false;
        out = std::move(next->item);
        next->item = Item();
        tail_ = next;  // the taken node stays as the new stub
        delete tail;
        count_.fetch_sub(1, std::memory_order_relaxed);
        return true;
    }

    // Items queued and not yet taken; an estimate while producers run.
    size_t Count() const { return count_.load(std::memory_order_relaxed); }

private:
    struct Node {
        std::atomic<Node*> next{nullptr};
        Item item;
    };
    std::atomic<Node*> head_;  // the newest node; producers swap it
    Node* tail_;               // the stub before the oldest item; consumer only
    std::atomic<size_t> count_{0};
};

}  // namespace kit
