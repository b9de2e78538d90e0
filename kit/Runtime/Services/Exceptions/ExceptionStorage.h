#pragma once
// Log lines kept until the kit is initialized, in arrival order. The boot can wait for a long time
// (the consent prompt open, a slow server), so only the newest lines are kept, up to a count and
// a size in bytes; the older ones are dropped and counted.
#include <chrono>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace kit {

struct ExceptionStorageEntry {
    std::string Condition;
    std::string Stacktrace;
    engine::LogType Type;
    std::chrono::system_clock::time_point Time;  // UTC
};

class ExceptionStorage {
public:
    static constexpr size_t MAX_ENTRIES = 200;
    static constexpr size_t MAX_BYTES = 256 * 1024;  // texts of the kept lines together

    void Add(ExceptionStorageEntry entry);
    // Takes out the entries of one level, in order; the others stay.
    std::vector<ExceptionStorageEntry> Take(engine::LogType type);
    // Empties the store and forgets the drop count.
    void Clear();
    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }
    // Lines dropped to keep within the bounds since the last Clear.
    size_t Dropped() const { return dropped_; }

private:
    static size_t SizeOf(const ExceptionStorageEntry& e) { return e.Condition.size() + e.Stacktrace.size(); }

    std::deque<ExceptionStorageEntry> entries_;
    size_t bytes_ = 0;
    size_t dropped_ = 0;
};

}  // namespace kit
