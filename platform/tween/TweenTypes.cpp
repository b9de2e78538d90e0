/*
 * Registers nothing; the void cast only silences the unused-parameter warning.
 */
#include "platform/tween/TweenTypes.h"

namespace tween {

void RegisterTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace tween
