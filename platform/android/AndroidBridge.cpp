/*
 * Answers static Java calls and field reads inside the process, without a Java VM. CallStatic
 * records a call and then tries an answer set by code, a failure from the settings file and the
 * built-in behaviour, in that order. Static fields, answers and the call record are shared between
 * threads under lock_. A frame hook drives the parts that take time: the watchdog's beat and the
 * delayed advertising id. The As functions at the end turn a returned value into the C++ type
 * asked for.
 */
#include "platform/android/AndroidBridge.h"

#include <fmt/format.h>

#include "platform/SettingsFile.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/engine/Device.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace android {

namespace {
// The three Chinese variants share "zh", as the code names a language and not a script. A language
// not listed gives an empty string.
std::string LanguageCode(engine::SystemLanguage language) {
    switch (language) {
        case engine::SystemLanguage::English:
            return "en";
        case engine::SystemLanguage::French:
            return "fr";
        case engine::SystemLanguage::German:
            return "de";
        case engine::SystemLanguage::Italian:
            return "it";
        case engine::SystemLanguage::Japanese:
            return "ja";
        case engine::SystemLanguage::Korean:
            return "ko";
        case engine::SystemLanguage::Portuguese:
            return "pt";
        case engine::SystemLanguage::Russian:
            return "ru";
        case engine::SystemLanguage::Spanish:
            return "es";
        case engine::SystemLanguage::Turkish:
            return "tr";
        case engine::SystemLanguage::ChineseSimplified:
            return "zh";
        case engine::SystemLanguage::Chinese:
            return "zh";
        case engine::SystemLanguage::ChineseTraditional:
            return "zh";
        case engine::SystemLanguage::Arabic:
            return "ar";
        case engine::SystemLanguage::Dutch:
            return "nl";
        default:
            break;
    }
    return "";
}

// Being noreturn, it lets the As functions end with this call and no return value.
[[noreturn]] void WrongType(const JavaValue& v, const char* wanted) {
    throw AndroidJavaException(
        fmt::format("java.lang.ClassCastException: {0} cannot be read as {1}", ToString(v), wanted));
}
}  // namespace

// Needs a running runtime, for the data folder and for the frame hook, and throws without one.
AndroidBridge::AndroidBridge() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("AndroidBridge needs a running engine::Runtime");
    settings_ = LoadSettings((rt->DataDir() / SETTINGS_FILE).string());
    // Both fields exist from the start, so reading them before any lookup gives false and an empty
    // id instead of NoSuchFieldError.
    statics_[{PLINQUO_CLASS, "CheckIdfa"}] = false;
    statics_[{PLINQUO_CLASS, "IDFA"}] = std::string();
    frameHook_ = rt->AddFrameHook(engine::FramePhase::LateFrame, [this] { OnFrame(); });
}

// The hook captures this, so it goes first: no frame may beat the watchdog once it is being
// stopped.
AndroidBridge::~AndroidBridge() {
    frameHook_.Reset();
    watchdog_.Stop();
}

AndroidBridge& AndroidBridge::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("AndroidBridge needs a running engine::Runtime");
    return rt->GetService<AndroidBridge>();
}

AndroidBridge::Settings AndroidBridge::LoadSettings(const std::string& path) {
    return platform::ReadSettingsFile(path, Settings{}, [](const platform::SettingsMembers& m, Settings& s) {
        m.Read("installStore", s.installStore);
        m.Read("advertisingId", s.advertisingId);
        m.Read("advertisingIdFrames", s.advertisingIdFrames);
        m.Read("language", s.language);
        // Maps "Class.method" to the message of the exception that the call will raise.
        m.Read("failures", s.failures);
    });
}

// The call is recorded before it is answered, so calls that throw show up in Calls too.
JavaValue AndroidBridge::CallStatic(const std::string& className, const std::string& method, JavaArgs args) {
    Answer answer;
    {
        std::lock_guard<std::mutex> guard(lock_);
        calls_.push_back({className, method, args});
        // The answer is copied out and run after the lock is released: lock_ is not re-entrant,
        // and an answer may call the bridge again.
        if (auto it = answers_.find({className, method}); it != answers_.end()) answer = it->second;
    }
    // An entry that holds an empty Answer counts as none and falls through to the settings and the
    // built-in behaviour.
    if (answer) return answer(args);
    if (auto it = settings_.failures.find(className + "." + method); it != settings_.failures.end())
        throw AndroidJavaException(it->second);
    return BuiltIn(className, method, args);
}

// Runs without lock_ held; a branch that touches shared state must take it itself.
JavaValue AndroidBridge::BuiltIn(const std::string& className, const std::string& method,
                                 const JavaArgs& args) {
    // An index past the end gives a default value, so a missing argument does not read outside the
    // list.
    auto arg = [&](size_t i) -> const JavaValue& {
        static const JavaValue NONE;
        return i < args.size() ? args[i] : NONE;
    };
    if (className == UTILS_CLASS && method == "getMillisecondsSinceProcessStarted") {
        // Whole milliseconds, the fraction dropped: 1.2345 seconds give 1234. The int64_t matches
        // the type TimeUtils asks for.
        return static_cast<int64_t>(static_cast<double>(engine::Time::realtimeSinceStartup()) * 1000.0);
    }
    if (className == WATCHDOG_CLASS && method == "initialize") {
        // Only an int32_t is accepted, as with a Java int; a 64-bit value raises the exception
        // too.
        const auto* timeout = std::get_if<int32_t>(&arg(0));
        if (!timeout)
            throw AndroidJavaException("java.lang.IllegalArgumentException: initialize(int timeout)");
        return watchdog_.Initialize(*timeout);
    }
    if (className == LOCALE_CLASS && method == "getDefault.getLanguage") {
        // A language from the settings wins over the system's.
        return settings_.language.empty() ? LanguageCode(engine::Application::systemLanguage())
                                          : settings_.language;
    }
    if (className == PLINQUO_CLASS) {
        if (method == "Init" || method == "SendEvent") return {};
        if (method == "getInstallStore") return settings_.installStore;
        if (method == "determineAdvertisingInfo") {
            std::lock_guard<std::mutex> guard(lock_);
            // CheckIdfa is true while the lookup runs; OnFrame clears it. Calling again during a
            // lookup restarts the countdown.
            statics_[{PLINQUO_CLASS, "CheckIdfa"}] = true;
            // Negative settings become 0, because a negative count means that no lookup is
            // running.
            advertisingFramesLeft_ = std::max(settings_.advertisingIdFrames, 0);
            return {};
        }
    }
    throw AndroidJavaException(fmt::format("java.lang.NoSuchMethodError: {0}.{1}", className, method));
}

// Runs once a frame in the LateFrame phase. With advertisingIdFrames at 2, the count goes 2 to 1,
// 1 to 0, and the third frame publishes the id and leaves -1, which makes later frames return
// early. With 0, the next frame publishes.
void AndroidBridge::OnFrame() {
    watchdog_.Beat();
    std::lock_guard<std::mutex> guard(lock_);
    if (advertisingFramesLeft_ < 0) return;
    if (advertisingFramesLeft_-- > 0) return;
    // The id is stored before CheckIdfa drops, and both under one lock, so whoever sees the lookup
    // end finds the id in place.
    statics_[{PLINQUO_CLASS, "IDFA"}] = settings_.advertisingId;
    statics_[{PLINQUO_CLASS, "CheckIdfa"}] = false;
}

// Returns a copy taken under the lock. A field neither seeded nor set raises an exception, as a
// missing Java field would.
JavaValue AndroidBridge::GetStatic(const std::string& className, const std::string& field) const {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = statics_.find({className, field});
    if (it == statics_.end())
        throw AndroidJavaException(fmt::format("java.lang.NoSuchFieldError: {0}.{1}", className, field));
    return it->second;
}

// Creates the field if it is new; neither its name nor the value's type is checked.
void AndroidBridge::SetStatic(const std::string& className, const std::string& field, JavaValue value) {
    std::lock_guard<std::mutex> guard(lock_);
    statics_[{className, field}] = std::move(value);
}

// Replaces an earlier answer for the same method and takes precedence over a failure from the
// settings file.
void AndroidBridge::SetAnswer(const std::string& className, const std::string& method, Answer answer) {
    std::lock_guard<std::mutex> guard(lock_);
    answers_[{className, method}] = std::move(answer);
}

// Stored as an answer that throws, so it shares one slot with SetAnswer: the later of the two
// wins, and ClearOverride removes either.
void AndroidBridge::SetFailure(const std::string& className, const std::string& method, std::string message) {
    SetAnswer(className, method, [message = std::move(message)](const JavaArgs&) -> JavaValue {
        throw AndroidJavaException(message);
    });
}

// Afterwards the settings file's failure, if any, or the built-in behaviour applies again. Without
// an override nothing changes.
void AndroidBridge::ClearOverride(const std::string& className, const std::string& method) {
    std::lock_guard<std::mutex> guard(lock_);
    answers_.erase({className, method});
}

std::vector<AndroidBridge::Call> AndroidBridge::Calls() const {
    std::lock_guard<std::mutex> guard(lock_);
    return calls_;
}

// Copies in the order the calls were made; empty when there were none.
std::vector<AndroidBridge::Call> AndroidBridge::CallsOf(const std::string& className,
                                                        const std::string& method) const {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<Call> out;
    for (const Call& c : calls_)
        if (c.className == className && c.method == method) out.push_back(c);
    return out;
}

// The As functions demand the exact type held, with two exceptions: an int reads as a long, and a
// null reads as an empty String.
template <>
bool AndroidJavaClass::As<bool>(const JavaValue& v) const {
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    WrongType(v, "boolean");
}
template <>
int64_t AndroidJavaClass::As<int64_t>(const JavaValue& v) const {
    if (const int64_t* i = std::get_if<int64_t>(&v)) return *i;
    // Widening from int loses nothing, so it is allowed, as in Java.
    if (const int32_t* i = std::get_if<int32_t>(&v)) return *i;
    WrongType(v, "long");
}
// A long is refused even when its value would fit, so nothing is cut off silently.
template <>
int32_t AndroidJavaClass::As<int32_t>(const JavaValue& v) const {
    if (const int32_t* i = std::get_if<int32_t>(&v)) return *i;
    WrongType(v, "int");
}
// Integers are not converted; the value must already hold a double.
template <>
double AndroidJavaClass::As<double>(const JavaValue& v) const {
    if (const double* d = std::get_if<double>(&v)) return *d;
    WrongType(v, "double");
}
template <>
std::string AndroidJavaClass::As<std::string>(const JavaValue& v) const {
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    if (std::holds_alternative<std::monostate>(v)) return {};  // a null String
    WrongType(v, "String");
}
// Hands the value on unchecked, null included, for callers that inspect the type themselves.
template <>
JavaValue AndroidJavaClass::As<JavaValue>(const JavaValue& v) const {
    return v;
}

}  // namespace android
