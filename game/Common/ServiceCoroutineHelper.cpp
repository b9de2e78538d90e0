/*
 * Keeps one behaviour alive across scene loads and starts routines on it, creating its object when
 * no live one is registered in the runtime's Statics record.
 */
#include "game/Common/ServiceCoroutineHelper.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Runtime.h"

namespace game {

ServiceCoroutineHelper* ServiceCoroutineHelper::instance() {
    engine::Runtime* rt = engine::Runtime::Current();
    // Only looks: without a runtime or a record the answer is null.
    Statics* s = rt ? rt->FindService<Statics>() : nullptr;
    return s ? s->instance.Get() : nullptr;
}

void ServiceCoroutineHelper::Awake() {
    auto& s = engine::Runtime::Current()->GetService<Statics>();
    if (s.instance && s.instance.Get() != this) {
        // A duplicate removes its own object and leaves the registered one in place.
        engine::Destroy(gameObject());
        return;
    }
    s.instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

ServiceCoroutineHelper* ServiceCoroutineHelper::ObtainInstance() {
    if (auto* live = instance()) return live;
    return engine::GameObject::Create(TYPE_NAME)->AddComponent<ServiceCoroutineHelper>();
}

engine::RoutineHandle ServiceCoroutineHelper::StartInstanceCoroutine(engine::Routine routine) {
    return ObtainInstance()->StartRoutine(std::move(routine));
}

}  // namespace game
