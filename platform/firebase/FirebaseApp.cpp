#include "platform/firebase/FirebaseApp.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace firebase {

Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    FirebaseSdk& sdk = FirebaseSdk::Current();
    const FirebaseSdk::Settings settings = sdk.GetSettings();
    auto task = Task<DependencyStatus>::Pending(sdk.GetWorkers());
    sdk.GetWorkers()->Spawn([task, settings]() mutable {
        if (settings.dependencyLatencyMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(settings.dependencyLatencyMs));
        if (!settings.dependencyCheckFailure.empty())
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
