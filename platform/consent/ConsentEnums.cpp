/*
 * Converts the consent enums to names and back. Parsing compares against ToString's output, so one
 * spelling serves both directions.
 */
#include "platform/consent/ConsentEnums.h"

namespace consent {

const char* ToString(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

// Matching is exact and case-sensitive: "Obtained" parses, "obtained" gives nullopt.
std::optional<ConsentStatus> ConsentStatusFromString(const std::string& s) {
    for (ConsentStatus v : {ConsentStatus::Unknown, ConsentStatus::NotRequired, ConsentStatus::Required,
                            ConsentStatus::Obtained})
        if (s == ToString(v)) return v;
    return std::nullopt;
}

const char* ToString(ConsentChoice c) {
    switch (c) {
        case ConsentChoice::None:
            return "None";
        case ConsentChoice::Granted:
            return "Granted";
        case ConsentChoice::Denied:
            return "Denied";
        case ConsentChoice::Ask:
            return "Ask";
    }
    return "None";
}

std::optional<ConsentChoice> ConsentChoiceFromString(const std::string& s) {
    // A new enumerator must join this list as well as the switch, or its name would print but
    // never parse.
    for (ConsentChoice v :
         {ConsentChoice::None, ConsentChoice::Granted, ConsentChoice::Denied, ConsentChoice::Ask})
        if (s == ToString(v)) return v;
    return std::nullopt;
}

}  // namespace consent
