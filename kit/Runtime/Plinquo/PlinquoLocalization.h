#pragma once
// The platform's text table, filled from the configuration's localization rows, and the language
// texts are looked up in. Process-wide, kept in the running engine::Runtime.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/Runtime/Plinquo/PlinquoRemoteJSONConfig.h"

namespace kit {

// The engine's system-language numbering, with Hindi added.
enum class PlinquoLanguages {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hungarian = 18,
    Hindi = 43
};
const char* ToString(PlinquoLanguages l);

class PlinquoLocalization {
public:
    static constexpr const char* LoggerOrigin = "PlinquoLocalization";
    static const std::vector<PlinquoLanguages>& supportedLanguages();

    // Chooses the language from the system and loads the rows over the table.
    static void Setup(const std::vector<LocalizationData>& rows);
    // The key's text in the current language (English when it has none), placeholders "{1}".."{5}"
    // replaced by the values given; the empty text for an unknown key.
    static std::string GetLocalizedText(const std::string& key, const std::optional<std::string>& val1 = {},
                                        const std::optional<std::string>& val2 = {},
                                        const std::optional<std::string>& val3 = {},
                                        const std::optional<std::string>& val4 = {},
                                        const std::optional<std::string>& val5 = {});
    static PlinquoLanguages CurrentLanguage();
    static void OverrideLanguage(PlinquoLanguages language);
    // The Android default locale's language code; empty (after an error line) when the call fails.
    static std::string GetNativeSystemLanguage();
};

}  // namespace kit
