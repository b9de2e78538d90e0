#pragma once
// Log lines kept until the kit is initialized, in arrival order.
#include <chrono>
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
    void Add(ExceptionStorageEntry entry) { entries_.push_back(std::move(entry)); }
    // Takes out the entries of one level, in order; the others stay.
    std::vector<ExceptionStorageEntry> Take(engine::LogType type);
    void Clear() { entries_.clear(); }
    size_t Count() const { return entries_.size(); }

private:
    std::vector<ExceptionStorageEntry> entries_;
};

}  // namespace kit
