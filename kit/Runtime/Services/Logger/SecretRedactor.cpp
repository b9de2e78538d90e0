/*
 * Masks registered strings in a text: Add maintains a list without duplicates, and Redact replaces
 * each occurrence of its entries. One lock covers both, so strings may be added while other
 * threads redact.
 */
#include "kit/Runtime/Services/Logger/SecretRedactor.h"

#include <algorithm>

namespace kit {

void SecretRedactor::Add(const std::string& secret) {
    if (secret.size() < MIN_LENGTH) return;
    std::lock_guard<std::mutex> guard(lock_);
    if (std::find(secrets_.begin(), secrets_.end(), secret) != secrets_.end()) return;
    secrets_.push_back(secret);
    // Longest first, so a secret that contains another is masked whole.
    std::stable_sort(secrets_.begin(), secrets_.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string SecretRedactor::Redact(std::string text) const {
    std::lock_guard<std::mutex> guard(lock_);
    for (const std::string& s : secrets_) {
        // The search resumes behind the mask just written: a secret such as "redacted", itself
        // part of the mask, would otherwise match forever.
        for (size_t pos = text.find(s); pos != std::string::npos;
             pos = text.find(s, pos + std::char_traits<char>::length(MASK)))
            text.replace(pos, s.size(), MASK);
    }
    return text;
}

}  // namespace kit
