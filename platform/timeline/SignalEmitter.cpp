/*
 * Carries a signal marker's four fields through Fields, one function serving both directions.
 */
#include "platform/timeline/SignalEmitter.h"

#include "platform/engine/Fields.h"

namespace timeline {

void SignalEmitter::Serialize(engine::Fields& f) {
    f("time", time);
    f("name", name);
    f("retroactive", retroactive);
    f("emitOnce", emitOnce);
}

}  // namespace timeline
