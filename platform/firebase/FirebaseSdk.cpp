/*
 * Holds the state of the simulated SDK for one runtime: settings read from the data folder at
 * construction, and records of what callers sent. Settings and records share one mutex, and the
 * getters return copies, so a caller never reads a container while another thread changes it. An
 * analytics event takes a longer path: it is checked against the settings, recorded, then appended
 * to the runtime's journal. Destruction joins the workers before any member goes away.
 */
#include "platform/firebase/FirebaseSdk.h"

#include <stdexcept>

#include "platform/SettingsFile.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace firebase {

FirebaseSdk::FirebaseSdk() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("FirebaseSdk needs a running engine::Runtime");
    settings_ = LoadSettings((rt->DataDir() / SETTINGS_FILE).string());
    journal_ = &engine::AnalyticsJournal::Current();
}

// Continuations still running finish before the records they write go away.
FirebaseSdk::~FirebaseSdk() {
    // Unfinished tasks may share ownership of the workers, so dropping workers_ alone need not
    // join the threads; this call does.
    workers_->JoinAll();
}

FirebaseSdk& FirebaseSdk::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("FirebaseSdk needs a running engine::Runtime");
    return rt->GetService<FirebaseSdk>();
}

FirebaseSdk::Settings FirebaseSdk::LoadSettings(const std::string& path) {
    return platform::ReadSettingsFile(path, Settings{}, [](const platform::SettingsMembers& m, Settings& s) {
        std::string status;
        m.Read("dependencyStatus", status);
        // Empty text skips the parse, and unknown text is reported; both leave the status as it
        // was, since the parser writes only on a match.
        if (!status.empty() && !ParseDependencyStatus(status, s.dependencyStatus))
            m.Report("dependencyStatus", "has no value \"" + status + "\"");
        m.Read("dependencyLatencyMs", s.dependencyLatencyMs);
        m.Read("dependencyCheckFailure", s.dependencyCheckFailure);
        m.Read("crashlyticsCollectionEnabled", s.crashlyticsCollectionEnabled);
        m.Read("callableFailure", s.callableFailure);
        m.Read("functionsUrl", s.functionsUrl);
        m.Read("failingAnalyticsEvents", s.failingAnalyticsEvents);
    });
}

FirebaseSdk::Settings FirebaseSdk::GetSettings() const {
    std::lock_guard<std::mutex> guard(lock_);
    // The copy is a snapshot: a dependency check already started keeps its latency and status when
    // SetSettings runs later.
    return settings_;
}

void FirebaseSdk::SetSettings(Settings settings) {
    std::lock_guard<std::mutex> guard(lock_);
    settings_ = std::move(settings);
}

void FirebaseSdk::SetLogLevel(LogLevel level) {
    std::lock_guard<std::mutex> guard(lock_);
    logLevel_ = level;
}

LogLevel FirebaseSdk::GetLogLevel() const {
    std::lock_guard<std::mutex> guard(lock_);
    return logLevel_;
}

void FirebaseSdk::CrashlyticsLog(const std::string& message) {
    std::lock_guard<std::mutex> guard(lock_);
    logs_.push_back(message);
}

void FirebaseSdk::CrashlyticsRecordException(const std::string& typeName, const std::string& message) {
    std::lock_guard<std::mutex> guard(lock_);
    exceptions_.push_back({typeName, message});
}

void FirebaseSdk::CrashlyticsSetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> guard(lock_);
    customKeys_[key] = value;
}

void FirebaseSdk::RecordCall(CallableCall call) {
    std::lock_guard<std::mutex> guard(lock_);
    calls_.push_back(std::move(call));
}

void FirebaseSdk::NoteDefaultApp() {
    std::lock_guard<std::mutex> guard(lock_);
    defaultApp_ = true;
}

void FirebaseSdk::LogAnalyticsEvent(AnalyticsEvent event) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type, text or number. A repeated name overwrites: level=1 then
    // level=2 journals only level 2, while the recorded event keeps both.
    for (const Parameter& p : event.parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    {
        // The refusal check comes before the push under the same lock, so a refused event leaves
        // no record, and the exception also skips the journal below.
        std::lock_guard<std::mutex> guard(lock_);
        for (const std::string& failing : settings_.failingAnalyticsEvents)
            if (failing == event.name) throw AnalyticsException("Analytics refused event " + event.name);
        // Copied rather than moved, because the journal call still needs the event's name.
        analyticsEvents_.push_back(event);
    }
    // Runs after lock_ is released, so writing to the journal does not hold up threads that use
    // the settings or records.
    journal_->Append("firebase", event.name, params);
}

std::vector<AnalyticsEvent> FirebaseSdk::AnalyticsEvents() const {
    std::lock_guard<std::mutex> guard(lock_);
    return analyticsEvents_;
}

std::vector<std::string> FirebaseSdk::CrashlyticsLogs() const {
    std::lock_guard<std::mutex> guard(lock_);
    return logs_;
}

std::vector<FirebaseSdk::RecordedException> FirebaseSdk::RecordedExceptions() const {
    std::lock_guard<std::mutex> guard(lock_);
    return exceptions_;
}

std::map<std::string, std::string> FirebaseSdk::CustomKeys() const {
    std::lock_guard<std::mutex> guard(lock_);
    return customKeys_;
}

std::vector<FirebaseSdk::CallableCall> FirebaseSdk::CallableCalls() const {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
}

bool FirebaseSdk::DefaultAppCreated() const {
    std::lock_guard<std::mutex> guard(lock_);
    return defaultApp_;
}

}  // namespace firebase
