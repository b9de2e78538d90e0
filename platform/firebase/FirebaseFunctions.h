#pragma once
// Callable cloud functions. A call is recorded; with a functions address in the settings it is
// also POSTed there through the HTTP client. When the settings say so, starting it raises
// FunctionsException.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/firebase/FirebaseSdk.h"

namespace firebase {

class FunctionsException : public std::runtime_error {
public:
    explicit FunctionsException(const std::string& message) : std::runtime_error(message) {}
};

class HttpsCallableReference {
public:
    using Data = std::vector<std::pair<std::string, std::string>>;
    static constexpr float CALL_TIMEOUT_SECONDS = 10.0f;
    explicit HttpsCallableReference(std::string name) : name_(std::move(name)) {}
    // The result is not kept: callers of this SDK never read it.
    void CallAsync(Data data) const;
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

class FirebaseFunctions {
public:
    static FirebaseFunctions& DefaultInstance();
    HttpsCallableReference GetHttpsCallable(const std::string& name) const {
        return HttpsCallableReference(name);
    }
};

}  // namespace firebase
