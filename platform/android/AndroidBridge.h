#pragma once
// The engine's bridge for static Java calls, on Linux: every call is recorded, and the classes the
// kit calls answer as on a phone. Tests (and the settings file "android.json" in the data folder)
// set answers and failures per method. One bridge per runtime; main thread only, except the
// watchdog's own thread.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/AnrWatchdog.h"
#include "platform/android/JavaValue.h"
#include "platform/engine/Event.h"

namespace android {

class AndroidBridge {
public:
    static constexpr const char* SETTINGS_FILE = "android.json";
    static constexpr const char* PLINQUO_CLASS = "com.plinquo.Plinquo";
    static constexpr const char* UTILS_CLASS = "com.velmora.ombrakit.Utils";
    static constexpr const char* WATCHDOG_CLASS = "ombrakit.AnrWatchdog";
    static constexpr const char* LOCALE_CLASS = "java.util.Locale";
    static constexpr const char* NO_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

    struct Call {
        std::string className;
        std::string method;
        JavaArgs args;
    };
    using Answer = std::function<JavaValue(const JavaArgs&)>;

    // What the settings file can set; absent members keep these.
    struct Settings {
        std::string installStore = "com.android.vending";
        std::string advertisingId = NO_ADVERTISING_ID;
        int advertisingIdFrames = 2;                  // frames the advertising id takes to resolve
        std::string language;                         // empty: from the engine's system language
        std::map<std::string, std::string> failures;  // "class.method" -> exception message
    };

    AndroidBridge();
    ~AndroidBridge();
    AndroidBridge(const AndroidBridge&) = delete;
    AndroidBridge& operator=(const AndroidBridge&) = delete;

    // The running runtime's bridge; made on first use (reads the settings file then).
    static AndroidBridge& Current();

    JavaValue CallStatic(const std::string& className, const std::string& method, JavaArgs args);
    JavaValue GetStatic(const std::string& className, const std::string& field) const;
    void SetStatic(const std::string& className, const std::string& field, JavaValue value);

    // Overrides of one method: an answer, or a failure raised as AndroidJavaException.
    void SetAnswer(const std::string& className, const std::string& method, Answer answer);
    void SetFailure(const std::string& className, const std::string& method, std::string message);
    void ClearOverride(const std::string& className, const std::string& method);

    std::vector<Call> Calls() const;
    std::vector<Call> CallsOf(const std::string& className, const std::string& method) const;

    Settings& GetSettings() { return settings_; }
    AnrWatchdog& Watchdog() { return watchdog_; }

    // Reads a settings file; a missing file gives the defaults, a malformed one raises
    // std::runtime_error naming the file.
    static Settings LoadSettings(const std::string& path);

private:
    using Key = std::pair<std::string, std::string>;
    JavaValue BuiltIn(const std::string& className, const std::string& method, const JavaArgs& args);
    void OnFrame();

    Settings settings_;
    mutable std::mutex lock_;
    std::vector<Call> calls_;
    std::map<Key, Answer> answers_;
    std::map<Key, JavaValue> statics_;
    int advertisingFramesLeft_ = -1;  // -1: no resolution under way
    AnrWatchdog watchdog_;
    engine::Subscription frameHook_;
};

// A Java class by name, as the kit's code writes its static calls.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}

    template <typename R, typename... A>
    R CallStatic(const std::string& method, A&&... args) {
        JavaValue v =
            AndroidBridge::Current().CallStatic(className_, method, {ToJava(std::forward<A>(args))...});
        return As<R>(v);
    }
    template <typename... A>
    void CallStaticVoid(const std::string& method, A&&... args) {
        AndroidBridge::Current().CallStatic(className_, method, {ToJava(std::forward<A>(args))...});
    }
    template <typename R>
    R GetStatic(const std::string& field) const {
        return As<R>(AndroidBridge::Current().GetStatic(className_, field));
    }

    const std::string& Name() const { return className_; }

private:
    template <typename R>
    R As(const JavaValue& v) const;

    std::string className_;
};

}  // namespace android

namespace android {
template <>
bool AndroidJavaClass::As<bool>(const JavaValue& v) const;
template <>
int32_t AndroidJavaClass::As<int32_t>(const JavaValue& v) const;
template <>
int64_t AndroidJavaClass::As<int64_t>(const JavaValue& v) const;
template <>
double AndroidJavaClass::As<double>(const JavaValue& v) const;
template <>
std::string AndroidJavaClass::As<std::string>(const JavaValue& v) const;
template <>
JavaValue AndroidJavaClass::As<JavaValue>(const JavaValue& v) const;
}  // namespace android
