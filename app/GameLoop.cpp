/*
 * Runs the game from boot to exit, with either a person at the terminal or a scripted player.
 * RunGame sets up the data folder, the runtime and the log, registers types and startup, boots,
 * then steps frames until an end is asked for or the limit of simulated time is reached. After
 * each step the front end or the player gets its turn. The result is 0, or 1 when the limit cut
 * off a scripted run with fewer levels completed than asked for.
 */
#include "app/GameLoop.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

#include "app/ScriptedPlayer.h"
#include "app/TerminalFrontEnd.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Runtime.h"
#include "platform/firebase/FirebaseSdk.h"
#include "platform/http/HttpClient.h"

namespace app {

namespace {
constexpr float DEFAULT_FPS = 60.f;
// A headless run without --seconds stops when its player is done (--levels played, or the end of
// the content), or here at the latest.
constexpr float HEADLESS_SECONDS = 4 * 3600.f;

// Network answers and the SDK's workers take wall-clock time, which the virtual clock would
// otherwise outrun: a headless run could spend its whole limit within a second of waiting.
bool WaitingOnRealClock(engine::Runtime& rt) {
    // Either service may be absent, which counts as not waiting.
    const http::HttpClient* client = rt.FindService<http::HttpClient>();
    firebase::FirebaseSdk* sdk = rt.FindService<firebase::FirebaseSdk>();
    return (client && client->PendingCount() > 0) || (sdk && sdk->GetWorkers()->Busy());
}
}  // namespace

// Appends, so the lines of earlier runs stay. The result may be null, and RunGame then goes on
// without a log file.
std::FILE* OpenLogFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
        std::fprintf(stderr, "zbgame: cannot open the log file %s (%s); the log is not kept\n", path.c_str(),
                     std::strerror(errno));
    return file;
}

int RunGame(const AppOptions& options, bool interactive) {
    std::filesystem::create_directories(options.dataDir);
    engine::RuntimeOptions ro;
    ro.contentDir = options.contentDir;
    ro.dataDir = options.dataDir;
    ro.seed = options.seed;
    ro.developmentMode = options.dev;
    // On a terminal the log would tear through the printed screens; it goes to zbgame.log instead.
    ro.echoLog = !interactive;
    // Declared before the front end and the player, which are built on it, so that it is destroyed
    // after them.
    engine::Runtime rt(ro);
    std::FILE* logFile = nullptr;
    engine::Subscription logToFile;
    if (interactive) {
        const auto path = std::filesystem::path(options.dataDir) / "zbgame.log";
        logFile = OpenLogFile(path);
        if (logFile)
            logToFile = rt.Log().logMessageReceived.Subscribe(
                [logFile](const std::string& message, const std::string&, engine::LogType type) {
                    std::fprintf(logFile, "%s %s\n", engine::ToString(type), message.c_str());
                    // Flushed after each message, so that lines logged before a crash have already
                    // left the program's buffer.
                    std::fflush(logFile);
                });
    }
    // The log subscription is in place by now, so messages from registering and booting reach the
    // file too.
    platform::RegisterTypes(rt.Types());
    game::RegisterTypes(rt.Types());
    game::RegisterStartup(rt);
    rt.Boot(options.scene);

    std::unique_ptr<TerminalFrontEnd> terminal;
    std::unique_ptr<ScriptedPlayer> player;
    if (interactive)
        terminal = std::make_unique<TerminalFrontEnd>(rt);
    else
        player = std::make_unique<ScriptedPlayer>(rt, ScriptedPlayer::Options{options.seed, options.levels});
    // A negative limit means none, which only an interactive run without --seconds gets.
    const float limit = options.seconds ? *options.seconds : (interactive ? -1.f : HEADLESS_SECONDS);
    double simulated = 0;  // frames spent waiting on the real clock do not count
    auto next = std::chrono::steady_clock::now();
    bool paced = false;
    const auto ended = [&] {
        return rt.QuitRequested() || (terminal && terminal->QuitAsked()) || (player && player->Done());
    };
    while (!ended() && (limit < 0 || simulated < limit)) {
        const int fps =
            rt.Device().targetFrameRate > 0 ? rt.Device().targetFrameRate : static_cast<int>(DEFAULT_FPS);
        const float dt = 1.f / static_cast<float>(fps);
        const bool waiting = WaitingOnRealClock(rt);
        const bool pace = options.realtime || interactive || waiting;
        if (pace) {
            // The deadline is carried from frame to frame, so a late frame is made up for by
            // shorter sleeps. When pacing starts again it must be reset: an old deadline would lie
            // in the past, and frames would rush through without sleeping until they caught up.
            if (!paced) next = std::chrono::steady_clock::now();
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(dt));
            std::this_thread::sleep_until(next);
        }
        paced = pace;
        rt.Step(dt);
        if (!waiting) simulated += dt;
        if (terminal) terminal->AfterFrame();
        if (player) player->AfterFrame();
    }
    int code = 0;
    // With no end asked for, only the limit can have stopped the loop. With --levels 3 and 2
    // completed the exit code is 1; with levels at its default of -1 it stays 0.
    if (!ended()) {
        const bool fewer = player && options.levels >= 0 && player->CompletedLevels() < options.levels;
        std::fprintf(stderr, "zbgame: stopped at the limit of %g simulated seconds",
                     static_cast<double>(limit));
        if (fewer)
            std::fprintf(stderr, " with %d of %d levels played", player->CompletedLevels(), options.levels);
        std::fputc('\n', stderr);
        if (fewer) code = 1;
    }
    rt.Prefs().Save();
    // The subscription writes through the raw logFile pointer, so it must be gone before the file
    // is closed.
    logToFile.Reset();
    if (logFile) std::fclose(logFile);
    return code;
}

}  // namespace app
