#pragma once
// The engine log. Messages go to the running runtime's log (its listeners, its capture and its
// console echo); without a runtime they go to standard error.
#include <exception>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace engine {

// Levels as the engine numbers them for log-message callbacks.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
const char* ToString(LogType t);

struct LogEntry {
    LogType type;
    std::string message;
    std::string stackTrace;
};

class LogSink {
public:
    // message, stack text, level; called in subscription order for every line.
    Event<const std::string&, const std::string&, LogType> logMessageReceived;

    void Write(LogType type, const std::string& message, const std::string& stack = {});

    // Lines kept for tests and the front end; off unless enabled.
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<LogEntry>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }
    // Echo every line to standard error (headless runs print the engine log).
    void SetEcho(bool on) { echo_ = on; }

private:
    bool capture_ = false;
    bool echo_ = false;
    bool writing_ = false;
    std::vector<LogEntry> captured_;
};

class Debug {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogException(const std::exception& e);
    static void LogException(const std::string& typeName, const std::string& message);
    static void LogAssertion(const std::string& message);
    // The exception's C++ type as written in code ("engine::InvalidOperationException").
    static std::string ExceptionTypeName(const std::exception& e);
    // The sink of the running runtime, or null.
    static LogSink* Sink();
};

}  // namespace engine
