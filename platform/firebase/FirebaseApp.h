#pragma once
// The Firebase app: the dependency check (its result arrives on a worker thread) and the
// default app instance.
#include "platform/firebase/FirebaseSdk.h"
#include "platform/firebase/FirebaseTypes.h"
#include "platform/firebase/Task.h"

namespace firebase {

class FirebaseApp {
public:
    // Ends on a worker thread after the configured latency with the configured status.
    static Task<DependencyStatus> CheckAndFixDependenciesAsync();
    // Safe from the continuation's thread once the SDK exists.
    static FirebaseApp& DefaultInstance(FirebaseSdk& sdk);

    static void SetLogLevel(FirebaseSdk& sdk, LogLevel level) { sdk.SetLogLevel(level); }
};

}  // namespace firebase
