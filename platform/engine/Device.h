/*
 * Declares the simulated device and the static classes through which game code sees it.
 * DeviceState is a plain struct with usable defaults, held by the runtime; Application, Screen and
 * SystemInfo read it, and a few of their methods write to it. Random sits beside them but draws on
 * the runtime's generator instead.
 */
#pragma once
// Application, screen and device facts. The runtime holds one DeviceState that tests and the
// front end set; the static classes read it.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// FieldCodec reads and writes enum fields as their integers, so these numbers must stay fixed if
// stored values are to keep their meaning.
enum class RuntimePlatform { Android = 11, LinuxPlayer = 13 };
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};
// The engine's numbering of system languages.
enum class SystemLanguage {
    // The values run from 0 to 42 without a gap, with Unknown last.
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
    Hungarian = 18,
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
    Unknown = 42
};
// The three overloads return string literals: never null, valid for the whole run and not to be
// freed.
const char* ToString(RuntimePlatform p);
const char* ToString(NetworkReachability r);
const char* ToString(SystemLanguage l);

namespace SleepTimeout {
// Both constants are negative, so they cannot clash with a timeout of zero or more.
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

// Tests may change the fields directly; the static classes cache nothing, so the next call returns
// the new value.
struct DeviceState {
    // Application
    std::string version = "1.0.0";
    std::string identifier = "com.example.zbgame";
    std::string engineVersion = "zbengine 1.0";
    std::string productName = "zbgame";
    bool developmentMode = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    // Set by Application::Quit; the static classes offer no way to clear it, so a reused state
    // needs it reset by hand.
    bool quitRequested = false;
    // Gains one entry per OpenURL call, oldest first, with repeated addresses kept.
    std::vector<std::string> openedUrls;
    bool fullyDrawnReported = false;
    // Screen
    int width = 1080;
    int height = 1920;
    float dpi = 420;
    // Covers the full default screen of 1080 by 1920. Nothing derives it from width and height, so
    // whoever sets a new size must set this as well.
    Rect safeArea{0, 0, 1080, 1920};
    int sleepTimeout = SleepTimeout::SystemSetting;
    // SystemInfo
    std::string deviceModel = "Linux Headless";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string deviceUniqueIdentifier = "00000000000000000000000000000000";
    int systemMemorySize = 4096;
};

class Application {
public:
    static const std::string& version();
    static const std::string& identifier();
    static const std::string& engineVersion();  // the engine's version text
    static const std::string& productName();
    static bool isEditor();  // development mode: the game runs as inside the editor
    static bool isPlaying();
    static RuntimePlatform platform();
    static std::string persistentDataPath();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void Quit();
    static void OpenURL(const std::string& url);  // recorded and logged
    static SystemLanguage systemLanguage();
    static NetworkReachability internetReachability();
    static void ReportFullyDrawn();
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

class SystemInfo {
public:
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static const std::string& deviceUniqueIdentifier();
    static int systemMemorySize();
};

class Random {
public:
    static void InitState(uint32_t seed);
    // The argument types pick the overload: Range(0, 3) takes the int version, Range(0.f, 3.f) the
    // float one. A mixed call such as Range(0, 3.f) is ambiguous and does not compile.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
