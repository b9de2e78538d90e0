#include "platform/firebase/FirebaseApp.h"

#include <chrono>
#include <stdexcept>

namespace firebase {

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    FirebaseSdk& sdk = FirebaseSdk::Current();
    const FirebaseSdk::Settings settings = sdk.GetSettings();
    auto task = Task<DependencyStatus>::Pending(sdk.GetWorkers());
    sdk.GetWorkers()->Spawn([task, settings, workers = sdk.GetWorkers().get()]() mutable {
        // The SDK going away (the game quitting) cuts the wait short instead of sitting it out.
        if (settings.dependencyLatencyMs > 0 &&
            !workers->SleepFor(std::chrono::milliseconds(settings.dependencyLatencyMs)))
            task.Fail(std::make_exception_ptr(std::runtime_error("the dependency check was stopped")));
        else if (!settings.dependencyCheckFailure.empty())
            task.Fail(std::make_exception_ptr(std::runtime_error(settings.dependencyCheckFailure)));
        else
            task.Complete(settings.dependencyStatus);
    });
    return task;
}

FirebaseApp& FirebaseApp::DefaultInstance(FirebaseSdk& sdk) {
    static FirebaseApp app;  // stateless: what it stands for is recorded in the SDK
    sdk.NoteDefaultApp();
    return app;
}

}  // namespace firebase
