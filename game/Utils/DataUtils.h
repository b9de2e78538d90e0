#pragma once
// Dates as the text "dd.MM.yyyy".
#include <string>

#include "game/Utils/DateTime.h"

namespace game {

class DataUtils {
public:
    static constexpr const char* DATE_FORMAT = "dd.MM.yyyy";

    // Exactly two-digit day, two-digit month and four-digit year, separated by points; any other
    // text, or a date that does not exist, raises a format error.
    static DateTime StringToDate(const std::string& dateSt);
    static std::string DateToString(const DateTime& date);
    // The device's current local date.
    static std::string CurrentDateString();
};

}  // namespace game
