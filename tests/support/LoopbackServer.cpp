/*
 * Serves HTTP on a background thread and keeps a copy of the requests for the test to read from
 * its own thread. Start binds the port first and returns once the server is running, so Url gives
 * a usable address from then on. The logger, Requests and WaitMs share one mutex, and Stop wakes
 * waiting handlers before it joins the thread.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace test {

// Header names are compared without regard to case and the first match wins. A missing header and
// an empty one both give an empty string; HasHeader tells them apart.
std::string LoopbackServer::Received::Header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (strcasecmp(n.c_str(), name.c_str()) == 0) return v;
    return {};
}

bool LoopbackServer::Received::HasHeader(const std::string& name) const {
    for (const auto& h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return true;
    return false;
}

LoopbackServer::LoopbackServer() {
    // One request per connection: a kept-alive connection would hold a server thread idle.
    server_.set_keep_alive_max_count(1);
    server_.set_logger([this](const httplib::Request& req, const httplib::Response&) {
        Received r;
        r.method = req.method;
        r.path = req.path;
        // "/a?x=1" gives the query "x=1"; without a question mark it stays empty.
        const auto q = req.target.find('?');
        if (q != std::string::npos) r.query = req.target.substr(q + 1);
        for (const auto& [n, v] : req.headers) r.headers.emplace_back(n, v);
        r.body = req.body;
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(r));
    });
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    // Binding on the caller's thread lets a failure throw from here, and sets the port before the
    // server thread starts.
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("loopback server could not bind");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void LoopbackServer::Stop() {
    {
        // Set under the lock, so a handler between its check of the flag and its sleep cannot miss
        // the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // Not joinable if Start never ran or an earlier Stop has joined it, so the destructor can call
    // Stop again.
    if (thread_.joinable()) {
        server_.stop();
        thread_.join();
    }
}

std::string LoopbackServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<LoopbackServer::Received> LoopbackServer::Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

void LoopbackServer::WaitMs(int ms) {
    std::unique_lock lock(mutex_);
    stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

int LoopbackServer::RefusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back. The socket never
    // listens.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        throw std::runtime_error("no free port");
    const int port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

bool StepUntilReal(World& world, const std::function<bool()>& pred, double realSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        world.Step();
        if (pred()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last check, so a condition met right at the deadline still counts.
    return pred();
}

}  // namespace test
