#pragma once
// The caller's side of one sent request, for the main thread only: whether it has ended, its
// response, a cancel, and an awaitable for routines:
//
//     http::RequestHandle h = http::HttpClient::Current().Send(http::Request::Get(url));
//     co_await h.Wait();
//     if (h.GetResponse().IsSuccess()) ...
//
// Copies share one request. Dropping every copy does not cancel it.
#include <memory>

#include "platform/engine/Routine.h"
#include "platform/http/Response.h"

namespace http {

class RequestHandle {
public:
    RequestHandle() = default;

    bool IsValid() const { return static_cast<bool>(state_); }
    // Answered, failed or cancelled. Set on the main thread, in the frame the answer is delivered.
    bool IsDone() const { return !state_ || state_->done; }
    bool IsCancelled() const { return state_ && state_->cancelled; }
    // Result::InProgress until done; a cancelled request reads as a connection error "Request aborted".
    const Response& GetResponse() const;
    // The callback will not run; the transfer is stopped on the worker. Nothing when already done.
    void Cancel();
    // Resumes the routine in the frame the request ends (at once when it has).
    engine::WaitUntil Wait() const;

private:
    friend class HttpClient;
    struct State {
        bool done = false;
        bool cancelled = false;
        Response response;
    };
    explicit RequestHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace http
