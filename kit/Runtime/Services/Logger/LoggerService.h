#pragma once
// The logger: formats a line once and hands it to every output in order; an output that fails is
// skipped and the next one still gets the line. Custom keys are kept in the order first set and
// replayed to every output added later.
//
// Called from the main thread and, for custom keys, from SDK worker threads: one re-entrant lock
// covers every operation, since an output may log again on the same thread.
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kit/Runtime/Services/Logger/ILoggerService.h"

namespace kit {

class LoggerService : public ILoggerService {
public:
    explicit LoggerService(std::vector<std::shared_ptr<ILoggerOutput>> outputs)
        : outputs_(std::move(outputs)) {}

    static std::string FormatMessage(const std::string& origin, const std::string& message);

    void Log(const std::string& origin, const std::string& message) override;
    void LogWarning(const std::string& origin, const std::string& message) override;
    void LogError(const std::string& origin, const std::string& message,
                  const std::exception* exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void AddOutput(std::shared_ptr<ILoggerOutput> output) override;

    std::vector<std::pair<std::string, std::string>> CustomKeys() const;
    size_t OutputCount() const;

private:
    template <typename F>
    void ForEachOutput(F&& f);

    mutable std::recursive_mutex lock_;
    std::vector<std::shared_ptr<ILoggerOutput>> outputs_;
    std::vector<std::pair<std::string, std::string>> customKeys_;
};

}  // namespace kit
