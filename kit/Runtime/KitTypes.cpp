#include "kit/Runtime/KitTypes.h"

#include "kit/Runtime/Ombrakit.h"
#include "platform/engine/TypeRegistry.h"

namespace kit {

void RegisterTypes(engine::TypeRegistry& types) { types.RegisterComponent<Ombrakit>(Ombrakit::TYPE_NAME); }

}  // namespace kit
