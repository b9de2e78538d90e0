/*
 * Sends log messages to the running runtime's sink, or straight to stderr when there is no
 * runtime. The Debug functions that log all go through Emit; the sink then captures, echoes and
 * tells its listeners, in that order, so a listener that throws cannot cost the captured copy.
 */
#include "platform/engine/Debug.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/engine/Runtime.h"

namespace engine {

const char* ToString(LogType t) {
    switch (t) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void LogSink::Write(LogType type, const std::string& message, const std::string& stack) {
    if (capture_) captured_.push_back({type, message, stack});
    if (echo_) {
        // Errors, assertions and exceptions share one tag; plain messages get none.
        const char* tag = type == LogType::Log ? "" : type == LogType::Warning ? "[warning] " : "[error] ";
        std::fprintf(stderr, "%s%s\n", tag, message.c_str());
    }
    // A listener that logs would otherwise recurse without end.
    if (writing_) return;
    writing_ = true;
    // The flag must also be reset when a listener throws, or listeners would hear no later
    // message.
    try {
        logMessageReceived(message, stack, type);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
}

LogSink* Debug::Sink() {
    Runtime* rt = Runtime::Current();
    return rt ? &rt->Log() : nullptr;
}

static void Emit(LogType type, const std::string& message, const std::string& stack = {}) {
    if (LogSink* s = Debug::Sink()) {
        s->Write(type, message, stack);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

void Debug::Log(const std::string& message) {
    Emit(LogType::Log, message);
}
void Debug::LogWarning(const std::string& message) {
    Emit(LogType::Warning, message);
}
void Debug::LogError(const std::string& message) {
    Emit(LogType::Error, message);
}
void Debug::LogAssertion(const std::string& message) {
    Emit(LogType::Assert, message);
}
// typeid on the reference gives the thrown object's own class, even when it was caught as
// std::exception. The demangled text is allocated with malloc, hence std::free; if demangling
// fails, the raw name is returned.
std::string Debug::ExceptionTypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

void Debug::LogException(const std::exception& e) {
    Emit(LogType::Exception, ExceptionTypeName(e) + ": " + e.what());
}
// For errors that do not come as a std::exception; the text has the same "type: message" form.
void Debug::LogException(const std::string& typeName, const std::string& message) {
    Emit(LogType::Exception, typeName + ": " + message);
}

}  // namespace engine
