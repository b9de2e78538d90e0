#pragma once
// The thread that runs every transfer of one client through a libcurl multi handle. Its methods
// may be called from any thread; finished transfers wait in a queue until the owner takes them.
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http/Request.h"
#include "platform/http/Response.h"

namespace http {

class HttpWorker {
public:
    struct Finished {
        uint64_t id = 0;
        Response response;
    };

    HttpWorker();
    // Stops the thread; transfers still running are dropped without an answer.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Enqueue(uint64_t id, Request request);
    // Stops a transfer; nothing is reported for it. Unknown or finished ids are ignored.
    void Cancel(uint64_t id);
    // Moves the finished transfers, in finishing order, to the end of out.
    void TakeFinished(std::vector<Finished>& out);
    // Finished transfers not yet taken.
    size_t FinishedCount();

private:
    struct Job {
        uint64_t id;
        Request request;
    };
    struct Transfer;
    void Run();
    void Wake();

    void* multi_ = nullptr;  // CURLM*, used by the thread only (waking it is safe from anywhere)
    std::mutex mutex_;
    std::vector<Job> queued_;
    std::vector<uint64_t> cancelled_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace http
