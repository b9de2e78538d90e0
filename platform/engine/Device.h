#pragma once
// Application, screen and device facts. The runtime holds one DeviceState that tests and the
// front end set; the static classes read it.
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

enum class RuntimePlatform { Android = 11, LinuxPlayer = 13 };
enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };
enum class SystemLanguage { English = 10, French = 14, German = 15, Italian = 21, Japanese = 22, Korean = 23,
                            Portuguese = 28, Russian = 30, Spanish = 34, Turkish = 37, ChineseSimplified = 40,
                            Unknown = 43 };
const char* ToString(RuntimePlatform p);
const char* ToString(NetworkReachability r);
const char* ToString(SystemLanguage l);

namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
}  // namespace SleepTimeout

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
    bool quitRequested = false;
    std::vector<std::string> openedUrls;
    bool fullyDrawnReported = false;
    // Screen
    int width = 1080;
    int height = 1920;
    float dpi = 420;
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
    static const std::string& unityVersion();  // the engine's version text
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
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
