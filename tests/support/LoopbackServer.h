#pragma once
// A real HTTP server on 127.0.0.1 for tests that cross the network (cpp-httplib). Register routes
// on Http() before Start(); every request that reached a route is recorded. Handlers that wait
// should use WaitMs, which returns early when the server stops, so a test never hangs in teardown.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/World.h"

namespace test {

class LoopbackServer {
public:
    struct Received {
        std::string method;
        std::string path;
        std::string query;                                         // the raw query text, without "?"
        std::vector<std::pair<std::string, std::string>> headers;  // as the server parsed them
        std::string body;
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Http() { return server_; }
    // Binds a free port and serves on a thread of its own.
    void Start();
    void Stop();

    int Port() const { return port_; }
    std::string Url(const std::string& pathAndQuery) const;
    std::vector<Received> Requests() const;

    // Waits up to ms milliseconds, or until the server stops.
    void WaitMs(int ms);

    // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
    static int RefusedPort();

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::vector<Received> received_;
};

// Steps frames of the virtual clock until pred holds, sleeping a little between frames so the
// network has wall-clock time; false when realSeconds of wall-clock time passed first.
bool StepUntilReal(World& world, const std::function<bool()>& pred, double realSeconds = 10);

}  // namespace test
