/*
 * Pairs each request sent on the main thread with its callback and owner in a table keyed by id,
 * and passes the request itself to the worker. Once a frame, DeliverFinished drops the abandoned
 * entries, then matches the worker's answers to the table by id. An answer whose id has left the
 * table is discarded, which settles the race between cancelling and finishing.
 */
#include "platform/http/HttpClient.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Errors.h"
#include "platform/engine/Runtime.h"

namespace http {

HttpClient::HttpClient() : worker_(std::make_unique<HttpWorker>()) {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("HTTP needs a running runtime.");
    frameHook_ = rt->AddFrameHook(engine::FramePhase::Input, [this] { DeliverFinished(); });
}

HttpClient::~HttpClient() {
    // The hook captures this, so it goes first. The worker is joined next, and then the waiting
    // handles are marked done through their shared state.
    frameHook_.Reset();
    worker_.reset();
    for (auto& [id, p] : pending_) {
        if (p.state->done) continue;
        p.state->done = true;
        p.state->response.result = Result::ConnectionError;
        p.state->response.error = Response::ABORTED_ERROR;
    }
}

HttpClient& HttpClient::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw engine::InvalidOperationException("HTTP needs a running runtime.");
    return rt->GetService<HttpClient>();
}

RequestHandle HttpClient::Send(Request request, Callback onDone) {
    Pending p;
    p.callback = std::move(onDone);
    return Add(std::move(request), std::move(p));
}

RequestHandle HttpClient::Send(Request request, engine::Ref<engine::Object> owner, Callback onDone) {
    Pending p;
    p.callback = std::move(onDone);
    p.owner = std::move(owner);
    // Tells a request sent without an owner from one whose owner has died, since the reference
    // tests false in both cases.
    p.hasOwner = true;
    return Add(std::move(request), std::move(p));
}

RequestHandle HttpClient::Add(Request request, Pending pending) {
    // The id is used up before the owner check, so a send refused for a dead owner still counts in
    // SentCount().
    const uint64_t id = nextId_++;
    pending.state = std::make_shared<RequestHandle::State>();
    pending.state->response.result = Result::InProgress;
    RequestHandle handle(pending.state);
    if (pending.hasOwner && !pending.owner) {
        handle.Cancel();  // its owner is already gone: nothing would take the answer
        return handle;
    }
    pending_.emplace(id, std::move(pending));
    worker_->Enqueue(id, std::move(request));
    return handle;
}

void HttpClient::DeliverFinished() {
    // Stop what nobody will take any more, so the worker does not keep it running.
    for (auto& [id, p] : pending_) {
        if (p.hasOwner && !p.owner) RequestHandle(p.state).Cancel();
        // Ids are gathered first because erasing inside this loop would invalidate its iterator.
        if (p.state->cancelled) dropped_.push_back(id);
    }
    for (uint64_t id : dropped_) {
        pending_.erase(id);
        worker_->Cancel(id);
    }
    dropped_.clear();

    worker_->TakeFinished(finished_);
    // Callbacks may send or cancel requests; each entry is taken out of the table before it runs.
    for (size_t i = 0; i < finished_.size(); ++i) {
        auto it = pending_.find(finished_[i].id);
        if (it == pending_.end()) continue;  // cancelled meanwhile
        Pending p = std::move(it->second);
        pending_.erase(it);
        // An earlier callback in this same loop may have cancelled this request after the sweep
        // above.
        if (p.state->cancelled) continue;
        p.state->response = std::move(finished_[i].response);
        p.state->done = true;
        // The handle already reads as done with its response, even when no callback runs.
        if (!p.callback || (p.hasOwner && !p.owner)) continue;
        // One failing callback is logged so that the remaining answers are still delivered.
        try {
            p.callback(p.state->response);
        } catch (const std::exception& e) {
            engine::Debug::LogException(e);
        }
    }
    finished_.clear();
}

}  // namespace http
