#include "platform/PlatformTypes.h"

namespace platform {

void RegisterTypes(engine::TypeRegistry& types) { (void)types; }

}  // namespace platform
