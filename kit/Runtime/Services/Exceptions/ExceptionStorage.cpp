#include "kit/Runtime/Services/Exceptions/ExceptionStorage.h"

namespace kit {

std::vector<ExceptionStorageEntry> ExceptionStorage::Take(engine::LogType type) {
    std::vector<ExceptionStorageEntry> taken, kept;
    for (auto& e : entries_) (e.Type == type ? taken : kept).push_back(std::move(e));
    entries_ = std::move(kept);
    return taken;
}

}  // namespace kit
