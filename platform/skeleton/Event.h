#pragma once
// One key of an animation's event timeline: the event raised when playback passes `time`.
#include <string>

#include "platform/skeleton/EventData.h"

namespace skeleton {

class Event {
public:
    Event(float time, const EventData& data)
        : intValue(data.intValue),
          floatValue(data.floatValue),
          stringValue(data.stringValue),
          time_(time),
          data_(&data) {}

    float Time() const { return time_; }
    const EventData& Data() const { return *data_; }

    int intValue;
    float floatValue;
    std::string stringValue;

private:
    float time_;
    const EventData* data_;
};

}  // namespace skeleton
