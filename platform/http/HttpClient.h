#pragma once
// Runtime service that sends HTTP requests on a worker thread (libcurl) and hands each answer back
// to the main thread: at the start of a frame (the input phase, before Update and routines) the
// callbacks of every request finished since run, in finishing order, and handles waited on by
// routines read as done. A callback never runs on another thread, after its request was
// cancelled, after its owner was destroyed, or after the runtime ended.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/http/HttpWorker.h"
#include "platform/http/Request.h"
#include "platform/http/RequestHandle.h"
#include "platform/http/Response.h"

namespace http {

class HttpClient {
public:
    using Callback = std::function<void(const Response&)>;

    HttpClient();
    // Stops the worker; requests still pending end as aborted, without callbacks.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The running runtime's client. Needs a runtime; call on the main thread.
    static HttpClient& Current();

    RequestHandle Send(Request request, Callback onDone = {});
    // The callback runs only while owner lives; once it is destroyed the request is cancelled.
    RequestHandle Send(Request request, engine::Ref<engine::Object> owner, Callback onDone);

    // Requests sent and not yet delivered or cancelled.
    size_t PendingCount() const { return pending_.size(); }
    // Sends counted since the runtime started (cancelled ones included).
    uint64_t SentCount() const { return nextId_ - 1; }
    // Answers the worker has that no frame has delivered yet; any thread may ask.
    size_t FinishedWaiting() const { return worker_->FinishedCount(); }

    // Delivers what the worker finished and stops cancelled or orphaned transfers. The frame hook
    // calls it; tests may too.
    void DeliverFinished();

private:
    struct Pending {
        std::shared_ptr<RequestHandle::State> state;
        Callback callback;
        engine::Ref<engine::Object> owner;
        bool hasOwner = false;
    };
    RequestHandle Add(Request request, Pending pending);

    std::unique_ptr<HttpWorker> worker_;
    std::unordered_map<uint64_t, Pending> pending_;
    std::vector<HttpWorker::Finished> finished_;  // reused from frame to frame
    std::vector<uint64_t> dropped_;
    uint64_t nextId_ = 1;
    engine::Subscription frameHook_;
};

}  // namespace http
