/*
 * Brings Firebase up in two continuations after the dependency check and measures how long that
 * took. The first configures the app, sets the builder's ready flag and posts the timing work to
 * the main thread; the second reports an exception raised by the first. Start collects what the
 * worker needs before it starts the check, so the worker code runs on captured copies and pointers
 * and looks up no kit service. InitState carries the finish time from the posted callback to
 * InitTime.
 */
#include "kit/Runtime/Firebase/FirebaseInit.h"

#include <fmt/format.h>

#include <stdexcept>

#include "kit/Runtime/Firebase/FirebaseEventBuilder.h"
#include "kit/Runtime/Ombrakit.h"
#include "kit/Runtime/Plinquo/Plinquo.h"
#include "kit/Runtime/Services/Analytics/Events/SubsystemLoadEvent.h"
#include "kit/Runtime/Services/Threading/OmbrakitMainThreadDispatcher.h"
#include "kit/Runtime/Services/Utils/OmbrakitUtils.h"
#include "kit/Runtime/Services/Utils/TimeUtils.h"
#include "platform/engine/Runtime.h"
#include "platform/firebase/FirebaseApp.h"

namespace kit {

namespace {
struct InitState {
    std::optional<float> initTime;
};
}  // namespace

std::optional<float> FirebaseInit::InitTime() {
    engine::Runtime* rt = engine::Runtime::Current();
    // FindService rather than GetService, so asking before Start, or without a runtime, gives
    // none.
    InitState* s = rt ? rt->FindService<InitState>() : nullptr;
    return s ? s->initTime : std::nullopt;
}

void FirebaseInit::Start() {
    const float startTime = TimeUtils::GetSecondsSinceProcessStarted();
    // Everything the worker thread touches is bound here, on the main thread; everything made here
    // outlives the SDK's workers, which the SDK joins when it goes.
    ILoggerService* logger = &Ombrakit::Logger();
    std::function<void(bool)> setReady = FirebaseEventBuilder::ReadySetter();
    std::shared_ptr<OmbrakitMainThreadDispatcher::Queue> mainThread = Ombrakit::Dispatcher().SharedQueue();
    const bool debugDevice = Plinquo::debugDevice();
    // The result is dropped; the call is here so that the state exists before any worker runs.
    engine::Runtime::Current()->GetService<InitState>();
    firebase::FirebaseSdk* sdk = &firebase::FirebaseSdk::Current();

    auto check = firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    auto first = check.ContinueWith([=](const firebase::Task<firebase::DependencyStatus>& task) {
        // The exception leaves this continuation and makes its task faulted, which is what the
        // second continuation looks for.
        const firebase::DependencyStatus status = task.Result();  // a faulted check raises here
        if (status != firebase::DependencyStatus::Available) {
            const std::string message =
                fmt::format("Could not resolve all Firebase dependencies: {0}", firebase::ToString(status));
            // The return after this post ends the task normally, so the failure is logged once and
            // not again by the second continuation. The ready flag stays false and events keep
            // queueing.
            OmbrakitMainThreadDispatcher::Post(
                *mainThread,
                [message] {
                    const std::runtime_error error(message);
                    Ombrakit::Logger().LogError(LoggerOrigin, message, &error);
                },
                0);
            return;
        }
        firebase::FirebaseApp::DefaultInstance(*sdk);
        if (debugDevice) {
            firebase::FirebaseApp::SetLogLevel(*sdk, firebase::LogLevel::Debug);
            logger->SetCustomKey("Environment", "Debug");
        }
        logger->SetCustomKey("Platform", OmbrakitUtils::PlatformName());
        // Set after the default app exists, because from here on LogEvent on another thread may
        // send.
        setReady(true);
        OmbrakitMainThreadDispatcher::Post(
            *mainThread,
            [startTime] {
                // Read when the main thread runs the callback, so InitTime can lie somewhat after
                // the moment the flag was set.
                const float now = TimeUtils::GetSecondsSinceProcessStarted();
                engine::Runtime::Current()->GetService<InitState>().initTime = now;
                Ombrakit::Logger().Log(Ombrakit::LoggerOrigin,
                                       fmt::format("Firebase initialized @ {0:.2f}s", now));
                Ombrakit::Analytics().TrackEvent(
                    SubsystemLoadEvent("Firebase", FirebaseVersion, startTime, now));
            },
            0);
    });
    first.ContinueWith([mainThread](const firebase::Task<firebase::Unit>& task) {
        if (!task.IsFaulted()) return;
        // The exception_ptr keeps the exception alive until the main thread has run the callback,
        // after this task may be gone.
        std::exception_ptr error = task.Exception();
        OmbrakitMainThreadDispatcher::Post(
            *mainThread,
            [error] {
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    Ombrakit::Logger().LogError(LoggerOrigin, "Firebase init failure", &e);
                } catch (...) {
                    Ombrakit::Logger().LogError(LoggerOrigin, "Firebase init failure");
                }
            },
            0);
    });
}

}  // namespace kit
