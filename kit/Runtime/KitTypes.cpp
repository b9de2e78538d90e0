/*
 * Connects the kit to the engine: one function registers two component types under their names,
 * the other hangs the SystemLoadTracking time marks on four start-up phases. The hooks have to be
 * added before the runtime passes those phases.
 */
#include "kit/Runtime/KitTypes.h"

#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/PlinquoLocalizationText.h"
#include "kit/Runtime/Services/Analytics/SystemLoadTracking.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/TypeRegistry.h"

namespace kit {

void RegisterTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Ombrakit>(Ombrakit::TYPE_NAME);
    types.RegisterComponent<PlinquoLocalizationText>(PlinquoLocalizationText::TYPE_NAME);
}

void RegisterStartup(engine::Runtime& runtime) {
    using engine::StartupPhase;
    // The lambdas capture nothing, so the runtime may hold and call them after this function has
    // returned.
    runtime.AddStartupHook(StartupPhase::SubsystemRegistration,
                           [] { SystemLoadTracking::OnSubsystemRegistration(); });
    runtime.AddStartupHook(StartupPhase::AfterAssembliesLoaded,
                           [] { SystemLoadTracking::OnAfterAssembliesLoaded(); });
    runtime.AddStartupHook(StartupPhase::BeforeSplashScreen,
                           [] { SystemLoadTracking::OnBeforeSplashScreen(); });
    // The engine is initialized once its first scene has loaded.
    runtime.AddStartupHook(StartupPhase::AfterSceneLoad, [] { SystemLoadTracking::OnRuntimeInitialized(); });
}

}  // namespace kit
