// The main thread's frame cost while requests are in flight on the worker: the frame only looks
// at what finished, so it must stay as cheap as an idle one and allocate nothing (the count is the
// whole process's, so the worker's own rare allocations show as a small fraction).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/engine/Runtime.h"
#include "platform/http/HttpClient.h"
#include "support/FrameLoop.h"

namespace {

// A port that takes connections and never answers, so requests stay in flight.
class SilentPort {
public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 256);
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { ::close(fd_); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/slow"; }

private:
    int fd_ = -1;
    int port_ = 0;
};

void BM_FrameWithRequestsInFlight(benchmark::State& state) {
    engine::RuntimeOptions o;
    o.inMemoryPrefs = true;
    o.contentDir = "/nonexistent";
    engine::Runtime rt(o);
    SilentPort port;
    auto& client = http::HttpClient::Current();
    for (int64_t i = 0; i < state.range(0); ++i)
        client.Send(http::Request::Get(port.Url()).SetTimeout(600), [](const http::Response&) {});
    for (int i = 0; i < 120; ++i) rt.Step(1.f / 60);  // warm: capacities settle
    bench::StepFrames(state, rt);
    state.counters["in_flight"] = static_cast<double>(client.PendingCount());
}
BENCHMARK(BM_FrameWithRequestsInFlight)->Arg(0)->Arg(2)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
