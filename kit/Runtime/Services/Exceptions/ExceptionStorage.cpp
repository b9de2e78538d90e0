/*
 * Keeps a byte total in step with the queue: adding raises it, evicting or taking lowers it.
 */
#include "kit/Runtime/Services/Exceptions/ExceptionStorage.h"

namespace kit {

void ExceptionStorage::Add(ExceptionStorageEntry entry) {
    bytes_ += SizeOf(entry);
    entries_.push_back(std::move(entry));
    // An entry larger than MAX_BYTES evicts everything, itself included, so emptiness is checked
    // first. A 201st small entry drops just the oldest.
    while (!entries_.empty() && (entries_.size() > MAX_ENTRIES || bytes_ > MAX_BYTES)) {
        bytes_ -= SizeOf(entries_.front());
        entries_.pop_front();
        ++dropped_;
    }
}

std::vector<ExceptionStorageEntry> ExceptionStorage::Take(engine::LogType type) {
    std::vector<ExceptionStorageEntry> taken;
    std::deque<ExceptionStorageEntry> kept;
    for (auto& e : entries_) {
        if (e.Type == type) {
            // Measured before the move, since moved-from texts have no dependable size.
            bytes_ -= SizeOf(e);
            taken.push_back(std::move(e));
        } else {
            kept.push_back(std::move(e));
        }
    }
    entries_ = std::move(kept);
    return taken;
}

void ExceptionStorage::Clear() {
    entries_.clear();
    bytes_ = 0;
    dropped_ = 0;
}

}  // namespace kit
