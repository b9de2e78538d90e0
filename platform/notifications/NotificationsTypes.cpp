/*
 * Registers nothing: the registry passed in stays as it was.
 */
#include "platform/notifications/NotificationsTypes.h"

#include "platform/engine/TypeRegistry.h"

namespace notifications {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace notifications
