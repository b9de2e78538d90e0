#pragma once
// The simulated Firebase SDK of one runtime: its settings (file "firebase.json" in the data
// folder, or set by tests), its worker threads, and what it received (log level, crash-report
// lines, recorded exceptions, custom keys, callable-function calls, analytics events). Safe to use from any
// thread once made; make it on the main thread (Current()).
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnalyticsJournal.h"
#include "platform/firebase/Analytics.h"
#include "platform/firebase/FirebaseTypes.h"
#include "platform/firebase/Workers.h"

namespace firebase {

class FirebaseSdk {
public:
    static constexpr const char* SETTINGS_FILE = "firebase.json";

    struct Settings {
        DependencyStatus dependencyStatus = DependencyStatus::Available;
        int dependencyLatencyMs = 0;         // wall time the dependency check takes
        std::string dependencyCheckFailure;  // non-empty: the check's task faults with it
        bool crashlyticsCollectionEnabled = true;
        std::string callableFailure;                      // non-empty: starting a callable raises it
        std::string functionsUrl;                         // non-empty: callables are POSTed to <url>/<name>
        std::vector<std::string> failingAnalyticsEvents;  // logging one of these names raises
    };
    struct RecordedException {
        std::string typeName;
        std::string message;
    };
    struct CallableCall {
        std::string name;
        std::vector<std::pair<std::string, std::string>> data;  // in the caller's order
    };

    FirebaseSdk();
    ~FirebaseSdk();

    // The running runtime's SDK; main thread.
    static FirebaseSdk& Current();
    static Settings LoadSettings(const std::string& path);

    Settings GetSettings() const;
    void SetSettings(Settings settings);
    const std::shared_ptr<Workers>& GetWorkers() const { return workers_; }

    // Records (thread-safe).
    void SetLogLevel(LogLevel level);
    LogLevel GetLogLevel() const;
    void CrashlyticsLog(const std::string& message);
    void CrashlyticsRecordException(const std::string& typeName, const std::string& message);
    void CrashlyticsSetCustomKey(const std::string& key, const std::string& value);
    void RecordCall(CallableCall call);
    void NoteDefaultApp();
    // Raises AnalyticsException, recording nothing, for a name in failingAnalyticsEvents.
    void LogAnalyticsEvent(AnalyticsEvent event);

    std::vector<std::string> CrashlyticsLogs() const;
    std::vector<RecordedException> RecordedExceptions() const;
    std::map<std::string, std::string> CustomKeys() const;
    std::vector<CallableCall> CallableCalls() const;
    bool DefaultAppCreated() const;
    std::vector<AnalyticsEvent> AnalyticsEvents() const;

private:
    mutable std::mutex lock_;
    Settings settings_;
    LogLevel logLevel_ = LogLevel::Info;
    std::vector<std::string> logs_;
    std::vector<RecordedException> exceptions_;
    std::map<std::string, std::string> customKeys_;
    std::vector<CallableCall> calls_;
    bool defaultApp_ = false;
    std::vector<AnalyticsEvent> analyticsEvents_;
    engine::AnalyticsJournal* journal_ = nullptr;
    std::shared_ptr<Workers> workers_ = std::make_shared<Workers>();
};

}  // namespace firebase
