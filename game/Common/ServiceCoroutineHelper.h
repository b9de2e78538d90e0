#pragma once
// A persistent host for routines that must outlive every scene. Made on first use.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace game {

class ServiceCoroutineHelper : public engine::Behaviour {
public:
    static constexpr const char* TYPE_NAME = "ServiceCoroutineHelper";

    static ServiceCoroutineHelper* instance();
    static engine::RoutineHandle StartInstanceCoroutine(engine::Routine routine);

protected:
    void Awake() override;

private:
    struct Statics {
        engine::Ref<ServiceCoroutineHelper> instance;
    };
    static ServiceCoroutineHelper* ObtainInstance();
};

}  // namespace game
