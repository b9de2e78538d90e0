/*
 * Holds one text table and one current language per running engine and answers text lookups from
 * them. Setup picks the language from the system and fills the table; GetLocalizedText then reads
 * both, so a lookup made before Setup finds no entry and gives an empty text. OverrideLanguage
 * changes only the language, and a later Setup picks it anew. Without a running engine these calls
 * throw.
 */
#include "kit/Runtime/Plinquo/PlinquoLocalization.h"

#include <algorithm>
#include <exception>

#include "kit/Runtime/Ombrakit.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace kit {

namespace {
struct LocalizationState {
    PlinquoLanguages currentLanguage = PlinquoLanguages::English;
    std::map<std::string, std::map<PlinquoLanguages, std::string>> localizationTexts;
};

LocalizationState& State() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("PlinquoLocalization needs a running engine::Runtime");
    return rt->GetService<LocalizationState>();
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a value that contains its own placeholder,
    // say "{1}!" for "{1}", is inserted once instead of looping forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

const char* ToString(PlinquoLanguages l) {
    // Hindi is 43, one past the engine's own numbering, so it must be named here before the cast
    // below.
    if (l == PlinquoLanguages::Hindi) return "Hindi";
    // Below Hindi the numbering is the engine's (18 prints as its first name, as the engine does).
    if (l == PlinquoLanguages::Hugarian) return "Hugarian";
    return engine::ToString(static_cast<engine::SystemLanguage>(static_cast<int>(l)));
}

// The list and the columns built in Setup belong together: a language added here without a column
// would be accepted as current but show the English text.
const std::vector<PlinquoLanguages>& PlinquoLocalization::supportedLanguages() {
    using L = PlinquoLanguages;
    static const std::vector<L> languages = {L::Arabic,
                                             L::German,
                                             L::English,
                                             L::French,
                                             L::Italian,
                                             L::Japanese,
                                             L::Korean,
                                             L::Portuguese,
                                             L::Russian,
                                             L::Spanish,
                                             L::Turkish,
                                             L::Chinese,
                                             L::ChineseTraditional,
                                             L::ChineseSimplified,
                                             L::Hindi};
    return languages;
}

void PlinquoLocalization::Setup(const std::vector<LocalizationData>& rows) {
    using L = PlinquoLanguages;
    LocalizationState& s = State();
    L language = static_cast<L>(static_cast<int>(engine::Application::systemLanguage()));
    // The engine's numbering has no Hindi, so an unknown language is checked against the Android
    // locale. A failed call gives an empty code and ends in English, like any code other than
    // "hi".
    if (language == L::Unknown) language = GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
    const auto& supported = supportedLanguages();
    // A system language that is known but not in the list, for example Polish (27), ends up as
    // English.
    if (std::find(supported.begin(), supported.end(), language) == supported.end()) {
        engine::Debug::LogWarning(std::string("Lanugage: ") + ToString(language) +
                                  " is not supported! Changing to English!");
        language = L::English;
    }
    s.currentLanguage = language;
    for (const LocalizationData& row : rows) {
        // Rows replace entries by code: a repeated code keeps its last row, and codes loaded
        // earlier but absent from these rows keep their old texts. The three Chinese values share
        // one column.
        s.localizationTexts.erase(row.code);
        s.localizationTexts[row.code] = {{L::Arabic, row.ar},
                                         {L::German, row.de},
                                         {L::English, row.en},
                                         {L::French, row.fr},
                                         {L::Italian, row.it},
                                         {L::Japanese, row.jp},
                                         {L::Korean, row.ko},
                                         {L::Portuguese, row.pt},
                                         {L::Russian, row.ru},
                                         {L::Spanish, row.sp},
                                         {L::Turkish, row.tr},
                                         {L::Chinese, row.zh},
                                         {L::ChineseTraditional, row.zh},
                                         {L::ChineseSimplified, row.zh},
                                         {L::Hindi, row.hi}};
    }
}

std::string PlinquoLocalization::GetLocalizedText(const std::string& key,
                                                  const std::optional<std::string>& val1,
                                                  const std::optional<std::string>& val2,
                                                  const std::optional<std::string>& val3,
                                                  const std::optional<std::string>& val4,
                                                  const std::optional<std::string>& val5) {
    LocalizationState& s = State();
    auto entry = s.localizationTexts.find(key);
    if (entry == s.localizationTexts.end()) return {};
    auto text = entry->second.find(s.currentLanguage);
    // Rows loaded by Setup have a column for each supported language, so English steps in only
    // after an override to another one, such as Thai. A column that exists but is empty stays
    // empty.
    if (text == entry->second.end()) text = entry->second.find(PlinquoLanguages::English);
    std::string out = text == entry->second.end() ? std::string() : text->second;
    const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
    // Placeholders count from 1: i = 0 fills "{1}" from val1. Each pass runs over the whole text,
    // so a "{2}" brought in by val1 is replaced when val2 is given; a placeholder without a value
    // stays as it is.
    for (int i = 0; i < 5; ++i)
        if (*values[i]) ReplaceAll(out, "{" + std::to_string(i + 1) + "}", **values[i]);
    return out;
}

PlinquoLanguages PlinquoLocalization::CurrentLanguage() {
    return State().currentLanguage;
}

// Takes the language without checking it against the supported ones, and only lookups made
// afterwards see it.
void PlinquoLocalization::OverrideLanguage(PlinquoLanguages language) {
    State().currentLanguage = language;
}

std::string PlinquoLocalization::GetNativeSystemLanguage() {
    try {
        return android::AndroidJavaClass(android::AndroidBridge::LOCALE_CLASS)
            .CallStatic<std::string>("getDefault.getLanguage");
    } catch (const std::exception& e) {
        Ombrakit::Logger().LogError(LoggerOrigin, e.what(), &e);
        return {};
    }
}

}  // namespace kit
