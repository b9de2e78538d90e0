#pragma once
#include <optional>
#include <string>

namespace consent {

// What the consent service knows of this device's consent.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
const char* ToString(ConsentStatus s);
std::optional<ConsentStatus> ConsentStatusFromString(const std::string& s);

// What the player picked in the consent form. `Ask` in the settings leaves the form on screen
// until someone answers it (ConsentService::AnswerForm).
enum class ConsentChoice { None = 0, Granted = 1, Denied = 2, Ask = 3 };
const char* ToString(ConsentChoice c);
std::optional<ConsentChoice> ConsentChoiceFromString(const std::string& s);

}  // namespace consent
