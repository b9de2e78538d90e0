#include "game/Core/Messenger/MessageBus.h"

#include <fmt/format.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"

namespace game {

void MessageBus::Clear() {
    // Only the maps: a delivery under way holds its list and goes on over it to the end.
    listeners_.clear();
    cachedMessages_.clear();
}

void MessageBus::LogMissingPosition(size_t index, size_t count) {
    engine::Debug::LogException(engine::ArgumentOutOfRangeException(
        "index", fmt::format("Index was out of range. Must be non-negative and less than the size of the "
                             "collection. (index {}, count {})",
                             index, count)));
}

void MessageBus::LogListenerFailure(const std::exception& e) {
    engine::Debug::LogException(e);
}

void MessageBus::LogUnknownFailure() {
    engine::Debug::LogException("UnknownException", "message listener failed");
}

}  // namespace game
