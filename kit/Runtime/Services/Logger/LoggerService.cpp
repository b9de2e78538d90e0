/*
 * Sends each message as one "[origin] message" line to a list of outputs and keeps a list of
 * key/value pairs beside it. The public methods take the same lock, then work on the outputs and
 * keys it covers. The log calls and SetCustomKey reach the outputs through ForEachOutput, which
 * relies on its caller for the lock.
 */
#include "kit/Runtime/Services/Logger/LoggerService.h"

#include <fmt/format.h>

namespace kit {

// Origin "Watchdog" and message "ANR Detected" give "[Watchdog] ANR Detected".
std::string LoggerService::FormatMessage(const std::string& origin, const std::string& message) {
    return fmt::format("[{}] {}", origin, message);
}

// The caller must hold lock_. The size is read again on each pass, so an output added during the
// loop gets the current line too.
template <typename F>
void LoggerService::ForEachOutput(F&& f) {
    // By index: an output may add outputs while a line goes out.
    for (size_t i = 0; i < outputs_.size(); ++i) {
        // A copy of the pointer, not a reference: outputs_ may reallocate if the output adds
        // another during the call.
        std::shared_ptr<ILoggerOutput> output = outputs_[i];
        try {
            f(*output);
        } catch (...) {
            // A failing output must not cost the others the line.
        }
    }
}

void LoggerService::Log(const std::string& origin, const std::string& message) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const std::string line = FormatMessage(origin, message);
    ForEachOutput([&](ILoggerOutput& o) { o.Log(line); });
}

void LoggerService::LogWarning(const std::string& origin, const std::string& message) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const std::string line = FormatMessage(origin, message);
    ForEachOutput([&](ILoggerOutput& o) { o.LogWarning(line); });
}

void LoggerService::LogError(const std::string& origin, const std::string& message,
                             const std::exception* exception) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    const std::string line = FormatMessage(origin, message);
    // The exception pointer is handed on as given and may be null.
    ForEachOutput([&](ILoggerOutput& o) { o.LogError(line, exception); });
}

void LoggerService::SetCustomKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    bool found = false;
    // A known key takes the new value in its old place: setting a=1, b=2, a=3 leaves a=3, b=2.
    for (auto& [k, v] : customKeys_) {
        if (k == key) {
            v = value;
            found = true;
            break;
        }
    }
    if (!found) customKeys_.emplace_back(key, value);
    ForEachOutput([&](ILoggerOutput& o) { o.SetCustomKey(key, value); });
}

void LoggerService::AddOutput(std::shared_ptr<ILoggerOutput> output) {
    if (!output) return;
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // Joining the list and replaying the keys happen under one lock, so a key set on another
    // thread comes either before, in the replay, or after, through ForEachOutput.
    outputs_.push_back(output);
    for (const auto& [k, v] : customKeys_) {
        try {
            output->SetCustomKey(k, v);
        } catch (...) {
            // Nowhere to log a failing output to; it still gets the keys that follow.
        }
    }
}

std::vector<std::pair<std::string, std::string>> LoggerService::CustomKeys() const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return customKeys_;
}

size_t LoggerService::OutputCount() const {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return outputs_.size();
}

}  // namespace kit
