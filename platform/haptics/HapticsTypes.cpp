/*
 * Registers nothing, so the registry passed in is left unchanged.
 */
#include "platform/haptics/HapticsTypes.h"

#include "platform/engine/TypeRegistry.h"

namespace haptics {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace haptics
