/*
 * Passes one type registry to the RegisterTypes function of each of nine platform modules in turn.
 * A new module needs both its include and its call here, or this function leaves its types out of
 * the registry.
 */
#include "platform/PlatformTypes.h"

#include "platform/animator/AnimatorTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/haptics/HapticsTypes.h"
#include "platform/notifications/NotificationsTypes.h"
#include "platform/physics2d/Physics2DTypes.h"
#include "platform/skeleton/SkeletonTypes.h"
#include "platform/timeline/TimelineTypes.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"

namespace platform {

void RegisterTypes(engine::TypeRegistry& types) {
    animator::RegisterTypes(types);
    audio::RegisterTypes(types);
    haptics::RegisterTypes(types);
    notifications::RegisterTypes(types);
    physics2d::RegisterTypes(types);
    skeleton::RegisterTypes(types);
    ui::RegisterTypes(types);
    tween::RegisterTypes(types);
    timeline::RegisterTypes(types);
}

}  // namespace platform
