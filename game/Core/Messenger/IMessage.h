#pragma once

namespace game {

// Marker base of every message type of the bus.
class IMessage {
public:
    virtual ~IMessage() = default;
};

}  // namespace game
