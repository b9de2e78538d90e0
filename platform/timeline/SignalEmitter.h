#pragma once
// A marker on a track (or on the timeline itself) that notifies receivers when the playhead
// passes its time. Content: {"time": 1.5, "name": "Door", "retroactive": false, "emitOnce": false}.
#include <string>

namespace engine {
class Fields;
}

namespace timeline {

class SignalEmitter {
public:
    double time = 0;
    std::string name;
    // Also fired when the graph starts, or the time is set, past it without having played it.
    bool retroactive = false;
    // Fired at most once per graph, even when the time goes back before it.
    bool emitOnce = false;

    void Serialize(engine::Fields& f);
};

}  // namespace timeline
