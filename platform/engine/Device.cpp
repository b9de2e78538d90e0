/*
 * Answers the game's questions about the application, screen and device, and its calls for random
 * numbers, by forwarding to the running runtime. The static classes hold no data: D() and G()
 * fetch the runtime's DeviceState and generator on each call, so a change made there shows in the
 * next read. Apart from the ToString functions and isPlaying, the calls here need a runtime to
 * exist. Quit, OpenURL and ReportFullyDrawn leave a record in DeviceState, and the first two also
 * log a line.
 */
#include "platform/engine/Device.h"

#include "platform/engine/Runtime.h"

namespace engine {

const char* ToString(RuntimePlatform p) {
    // The enum has two values, so one test is enough; a third enumerator would print as
    // "LinuxPlayer" until it gets a branch of its own.
    return p == RuntimePlatform::Android ? "Android" : "LinuxPlayer";
}
const char* ToString(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a number outside the three values, such as a cast 7; the caller then gets an
    // empty text, not null.
    return "";
}
// There is no default case, so a compiler that warns about unhandled enumerators can point out a
// language added to the enum but not here.
const char* ToString(SystemLanguage l) {
    switch (l) {
        case SystemLanguage::Afrikaans:
            return "Afrikaans";
        case SystemLanguage::Arabic:
            return "Arabic";
        case SystemLanguage::Basque:
            return "Basque";
        case SystemLanguage::Belarusian:
            return "Belarusian";
        case SystemLanguage::Bulgarian:
            return "Bulgarian";
        case SystemLanguage::Catalan:
            return "Catalan";
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::Czech:
            return "Czech";
        case SystemLanguage::Danish:
            return "Danish";
        case SystemLanguage::Dutch:
            return "Dutch";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Estonian:
            return "Estonian";
        case SystemLanguage::Faroese:
            return "Faroese";
        case SystemLanguage::Finnish:
            return "Finnish";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Greek:
            return "Greek";
        case SystemLanguage::Hebrew:
            return "Hebrew";
        case SystemLanguage::Hungarian:
            return "Hungarian";
        case SystemLanguage::Icelandic:
            return "Icelandic";
        case SystemLanguage::Indonesian:
            return "Indonesian";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Latvian:
            return "Latvian";
        case SystemLanguage::Lithuanian:
            return "Lithuanian";
        case SystemLanguage::Norwegian:
            return "Norwegian";
        case SystemLanguage::Polish:
            return "Polish";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Romanian:
            return "Romanian";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::SerboCroatian:
            return "SerboCroatian";
        case SystemLanguage::Slovak:
            return "Slovak";
        case SystemLanguage::Slovenian:
            return "Slovenian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::Swedish:
            return "Swedish";
        case SystemLanguage::Thai:
            return "Thai";
        case SystemLanguage::Turkish:
            return "Turkish";
        case SystemLanguage::Ukrainian:
            return "Ukrainian";
        case SystemLanguage::Vietnamese:
            return "Vietnamese";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Unknown:
            return "Unknown";
    }
    // A number outside the enum, such as a cast 99, gives the same text as
    // SystemLanguage::Unknown, so the text alone cannot tell the two apart.
    return "Unknown";
}

// Runtime::Current() is used without a null test, so callers must have a runtime running. The
// reference is to the runtime's own state: setters write straight into it, and the string getters
// return references that follow later changes and must not outlive it.
static DeviceState& D() {
    return Runtime::Current()->Device();
}

const std::string& Application::version() {
    return D().version;
}
const std::string& Application::identifier() {
    return D().identifier;
}
const std::string& Application::engineVersion() {
    return D().engineVersion;
}
const std::string& Application::productName() {
    return D().productName;
}
bool Application::isEditor() {
    return D().developmentMode;
}
// The only Application call that works without a runtime, since it just tests the pointer and does
// not go through D().
bool Application::isPlaying() {
    return Runtime::Current() != nullptr;
}
RuntimePlatform Application::platform() {
    return D().platform;
}
// Taken from the runtime's data directory, not from DeviceState, and returned by value, so unlike
// the other text getters the result stays valid on its own.
std::string Application::persistentDataPath() {
    return Runtime::Current()->DataDir().string();
}
int Application::targetFrameRate() {
    return D().targetFrameRate;
}
// Only stores the number; pacing the frames is not done here.
void Application::SetTargetFrameRate(int fps) {
    D().targetFrameRate = fps;
}
// Control returns to the caller: code after Quit() still runs. The flag is set before the line is
// logged, so a log listener already sees quitRequested as true.
void Application::Quit() {
    D().quitRequested = true;
    Debug::Log("Application.Quit");
}
// No browser is started here. The address is appended first and logged second, so a listener finds
// it as the last entry of openedUrls.
void Application::OpenURL(const std::string& url) {
    D().openedUrls.push_back(url);
    Debug::Log("OpenURL: " + url);
}
SystemLanguage Application::systemLanguage() {
    return D().systemLanguage;
}
NetworkReachability Application::internetReachability() {
    return D().reachability;
}
void Application::ReportFullyDrawn() {
    D().fullyDrawnReported = true;
}

int Screen::width() {
    return D().width;
}
int Screen::height() {
    return D().height;
}
float Screen::dpi() {
    return D().dpi;
}
Rect Screen::safeArea() {
    return D().safeArea;
}
int Screen::sleepTimeout() {
    return D().sleepTimeout;
}
// Stores the value as given; the negative SleepTimeout constants take the same path as ordinary
// numbers.
void Screen::SetSleepTimeout(int value) {
    D().sleepTimeout = value;
}

const std::string& SystemInfo::deviceModel() {
    return D().deviceModel;
}
const std::string& SystemInfo::operatingSystem() {
    return D().operatingSystem;
}
const std::string& SystemInfo::deviceUniqueIdentifier() {
    return D().deviceUniqueIdentifier;
}
int SystemInfo::systemMemorySize() {
    return D().systemMemorySize;
}

// Random has no state of its own. Its calls share the generator the runtime hands out by
// reference, and like D() this needs a runtime.
static RandomGenerator& G() {
    return Runtime::Current()->Rng();
}
void Random::InitState(uint32_t seed) {
    G().InitState(seed);
}
int Random::Range(int minInclusive, int maxExclusive) {
    return G().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return G().Range(minInclusive, maxInclusive);
}
float Random::value() {
    return G().Value();
}
Vector2 Random::insideUnitCircle() {
    return G().InsideUnitCircle();
}

}  // namespace engine
