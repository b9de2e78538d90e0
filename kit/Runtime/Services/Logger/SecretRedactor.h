#pragma once
// Keeps secrets (tokens, SDK keys, the advertising id) out of log lines, reports and analytics:
// every known secret value in a text is replaced by a mask. The kit registers each secret when it
// learns it. Thread-safe.
#include <mutex>
#include <string>
#include <vector>

namespace kit {

class SecretRedactor {
public:
    static constexpr const char* MASK = "[redacted]";
    // Values shorter than this are too common to be masked without spoiling ordinary text.
    static constexpr size_t MIN_LENGTH = 6;

    void Add(const std::string& secret);
    std::string Redact(std::string text) const;

private:
    mutable std::mutex lock_;
    std::vector<std::string> secrets_;
};

}  // namespace kit
