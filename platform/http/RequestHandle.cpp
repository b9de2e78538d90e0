#include "platform/http/RequestHandle.h"

namespace http {

const Response& RequestHandle::GetResponse() const {
    static const Response none;
    return state_ ? state_->response : none;
}

void RequestHandle::Cancel() {
    // The client sweeps cancelled requests each frame and stops their transfers.
    if (!state_ || state_->done) return;
    state_->cancelled = true;
    state_->done = true;
    state_->response = Response{};
    state_->response.result = Result::ConnectionError;
    state_->response.error = Response::ABORTED_ERROR;
}

engine::WaitUntil RequestHandle::Wait() const {
    return engine::WaitUntil{[s = state_] { return !s || s->done; }};
}

}  // namespace http
