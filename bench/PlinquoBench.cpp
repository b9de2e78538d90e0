// The platform client's start-up with its two-step configuration fetch against a server on
// 127.0.0.1: wall time from Init to Initialized, and the longest main-thread frame meanwhile (the
// goal: no frame waits for the network, so it stays near an idle frame's cost).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "kit/Runtime/Plinquo/Plinquo.h"
#include "platform/PlatformTypes.h"
#include "platform/engine/Runtime.h"
#include "support/ContentDir.h"

namespace {

using bench::ContentDir;

// A configuration server: the first answer points at the full configuration on the same host.
class ConfigServer {
public:
    ConfigServer() {
        // Url() runs when a request arrives, not at registration, so it is harmless that port_ is
        // still 0 here.
        server_.Get(R"(/configs/version/.*)", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                nlohmann::json{{"version", "b"}, {"country", "DE"}, {"url", Url() + "/full"}}.dump(),
                "application/json");
        });
        server_.Get("/full", [](const httplib::Request&, httplib::Response& res) {
            nlohmann::json rows = nlohmann::json::array();
            for (int i = 0; i < 200; ++i)
                rows.push_back({{"code", "k" + std::to_string(i)}, {"en", "text {1}"}});
            res.set_content(nlohmann::json{{"version", "bench-1"},
                                           {"game_config", {{"answer", 1}}},
                                           {"ad_config", {{"after_start", 30}}},
                                           {"localization", rows}}
                                .dump(),
                            "application/json");
        });
        // The port is bound before the thread starts, so port_ is set by the time a handler can
        // read it and Url() is valid once the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ConfigServer() {
        // stop() makes listen_after_bind return. Without it the join would wait forever, and
        // destroying a thread that is still joinable ends the process.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

void BM_StartUpWithRemoteConfig(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    ConfigServer server;
    double longestFrameMs = 0;
    double totalMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        engine::RuntimeOptions o;
        o.contentDir = ContentDir();
        o.inMemoryPrefs = true;
        engine::Runtime rt(o);
        platform::RegisterTypes(rt.Types());
        // The server's port is known only at run time, so the settings are written for each run.
        // The temporary stream closes at the end of this statement, which leaves the file complete
        // before Init.
        std::ofstream(rt.DataDir() / "OmbrakitSettings.json")
            << nlohmann::json{{"config",
                               {{"android", {{"googlePlay", {{"plinquoServerUrl", server.Url()}}}}}}}}
                   .dump();
        // init_ms counts from here and leaves out building the runtime, which the benchmark's own
        // time includes.
        const auto start = Clock::now();
        kit::Plinquo::Init();
        while (kit::Plinquo::CurrentState() != kit::Plinquo::State::Initialized) {
            const auto before = Clock::now();
            rt.Step(1.f / 60);
            // The clock is read before the sleep below, so a frame's time is that of Step alone.
            // The maximum is kept across all runs.
            longestFrameMs = std::max(
                longestFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
            // Each pass moves engine time by 1/60 s but sleeps for just 200 microseconds, so the
            // loop polls the state often without spinning. The sleeps do count towards init_ms.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (Clock::now() - start > std::chrono::seconds(20)) {
                state.SkipWithError("the client never became initialized");
                return;
            }
        }
        totalMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++runs;
    }
    state.counters["init_ms"] = totalMs / static_cast<double>(runs ? runs : 1);
    state.counters["longest_frame_ms"] = longestFrameMs;
}
// Real time is used because much of a run is spent sleeping or waiting, which CPU time would miss.
BENCHMARK(BM_StartUpWithRemoteConfig)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
