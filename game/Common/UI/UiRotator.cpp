/*
 * Lowers the local Z angle every frame by speed times the unscaled frame time.
 */
#include "game/Common/UI/UiRotator.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

void UiRotator::Serialize(engine::Fields& f) {
    Behaviour::Serialize(f);
    f("speed", speed);
}

void UiRotator::Update() {
    // At speed 2, a frame of 0.5 seconds lowers the angle by 1 degree.
    transform()->SetLocalRotationZ(transform()->localRotationZ() - speed * engine::Time::unscaledDeltaTime());
}

}  // namespace game
