#pragma once
// The crash reporter: log lines, recorded exceptions and custom keys, and its collection test.
#include <string>

#include "platform/firebase/FirebaseSdk.h"

namespace firebase {

class Crashlytics {
public:
    static void Log(const std::string& message) { FirebaseSdk::Current().CrashlyticsLog(message); }
    static void RecordException(const std::string& typeName, const std::string& message) {
        FirebaseSdk::Current().CrashlyticsRecordException(typeName, message);
    }
    static void SetCustomKey(const std::string& key, const std::string& value) {
        FirebaseSdk::Current().CrashlyticsSetCustomKey(key, value);
    }
    static bool IsCrashlyticsCollectionEnabled() {
        return FirebaseSdk::Current().GetSettings().crashlyticsCollectionEnabled;
    }
};

}  // namespace firebase
