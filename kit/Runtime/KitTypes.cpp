#include "kit/Runtime/KitTypes.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/PlinquoLocalizationText.h"
#include "platform/engine/TypeRegistry.h"

namespace kit {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Ombrakit>(Ombrakit::TYPE_NAME);
    types.RegisterComponent<PlinquoLocalizationText>(PlinquoLocalizationText::TYPE_NAME);
}

}  // namespace kit
