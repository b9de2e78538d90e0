/*
 * Drives many transfers at once on one background thread: callers leave jobs and cancellations in
 * queues and wake the thread, which swaps them out, advances libcurl and puts the answers in a
 * third queue. Configure sets a Transfer up, the OnHeader and OnBody callbacks fill its response
 * or stop it, and Complete turns the outcome into a Result. Once queued, a request is handled on
 * the worker thread alone, so the mutex guards just the three queues and the stop flag.
 */
#include "platform/http/HttpWorker.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/http/RedirectRule.h"

namespace http {

namespace {

void GlobalInit() {
    // curl_global_init is not thread-safe itself; once per process is all it needs.
    static std::once_flag once;
    // If the initialisation throws, call_once leaves the flag unset, so the next worker built
    // tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl did not start");
    });
}

// Strips both ends and keeps inner blanks: " a b\r\n" becomes "a b". Text made of blanks alone
// becomes empty at the first erase, and the second then has nothing to do.
std::string Trim(std::string s) {
    const auto notSpace = [](unsigned char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

bool StartsWithHttps(const std::string& url) {
    return url.size() >= 8 && EqualsIgnoreCase(url.substr(0, 8), "https://");
}

}  // namespace

// One exchange with all the memory libcurl points into: the body, the header list, the error
// buffer and the object itself as callback argument. It is held by unique_ptr so that its address
// stays fixed while the handle is in use.
struct HttpWorker::Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    Request request;
    Response response;
    std::unique_ptr<RedirectRule> redirects;
    long answerStatus = 0;        // of the answer whose headers are coming in
    std::string refusedRedirect;  // where a redirect would have led, when it was refused
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headerList) curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        // Checked before appending, so the body never exceeds the bound: with a bound of 100 and
        // 90 bytes held, a chunk of 10 is kept and one of 11 stops the transfer. The flag lets
        // Complete tell this stop from other write errors.
        if (t->response.body.size() + n > t->request.maxResponseBytes) {
            t->tooLarge = true;
            return 0;  // stops the transfer
        }
        t->response.body.append(data, n);
        return n;
    }

    // Called by libcurl once per header line, status lines included. Lines with neither an "HTTP/"
    // start nor a colon, such as the blank one ending the headers, are accepted and ignored.
    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const size_t n = size * count;
        std::string line(data, n);
        if (line.rfind("HTTP/", 0) == 0) {
            t->response.headers.clear();  // a redirect or an interim answer: keep the final one's
            const auto space = line.find(' ');
            // Reads the number after the first space: "HTTP/1.1 302 Found" gives 302, which makes
            // the Location check below apply.
            t->answerStatus =
                space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            std::string name = Trim(line.substr(0, colon));
            std::string value = Trim(line.substr(colon + 1));
            // Returning short stops the transfer before libcurl follows the redirect.
            if (t->answerStatus >= 300 && t->answerStatus < 400 && EqualsIgnoreCase(name, "Location") &&
                !t->MayFollow(value))
                return 0;
            t->response.headers.emplace_back(std::move(name), std::move(value));
        }
        return n;
    }

    // Judges one hop from the address that answered, which after earlier redirects differs from
    // request.url. On refusal it leaves a non-empty refusedRedirect, the sign by which Complete
    // recognises the stop.
    bool MayFollow(const std::string& location) {
        char* answered = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &answered);
        const std::string from = answered && *answered ? answered : request.url;
        const std::string to = RedirectRule::Resolve(from, location);
        if (!to.empty() && redirects->Allows(from, to)) return true;
        refusedRedirect = to.empty() ? "an unreadable address" : RedirectRule::WithoutQuery(to);
        return false;
    }

    void Configure() {
        easy = curl_easy_init();
        if (!easy) throw std::runtime_error("curl_easy_init failed");
        // Built from the original address, so the rule keeps the first host through later hops.
        redirects = std::make_unique<RedirectRule>(request.url);
        // Lets Run find this Transfer again from the bare handle in a completion message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Keeps libcurl from using signals, which are process-wide and unsuited to a worker
        // thread.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Only web addresses, and an https request never follows a redirect down to plain http.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         StartsWithHttps(request.url) ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "zbgame");
        // Rounded up to whole milliseconds with a floor of 1, because libcurl reads 0 as no
        // time-out: 0.0004 s becomes 1 ms and 2.5 s becomes 2500 ms.
        if (request.timeoutSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                             static_cast<long>(std::max(1.0, std::ceil(request.timeoutSeconds * 1000.0))));
        // Can refuse an answer by its announced length before the body arrives; OnBody counts the
        // bytes that do come in.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        for (const auto& [name, value] : request.headers) {
            // "Name;" sends a header with an empty value ("Name:" would remove it).
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headerList = curl_slist_append(headerList, line.c_str());
        }
        if (request.method == Method::Post) {
            headerList = curl_slist_append(headerList, "Expect:");  // no 100-continue round trip
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy this data, so request.body must stay unchanged until the
            // transfer ends. The explicit size lets the body hold zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
        if (headerList) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    }

    // Turns libcurl's code and the flags set by the callbacks into the final response. The flags
    // are tested before the code because a callback that stops a transfer shows up in libcurl as a
    // general write error, which would hide the real reason.
    void Complete(CURLcode code) {
        Response& r = response;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.statusCode = status;
        if (!refusedRedirect.empty()) {
            r.result = Result::ConnectionError;
            r.statusCode = 0;
            r.body.clear();
            r.headers.clear();
            r.error = fmt::format("{} to {}", Response::REDIRECT_REFUSED_ERROR, refusedRedirect);
        } else if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            r.result = Result::DataProcessingError;
            r.error = fmt::format("Response body larger than {} bytes", request.maxResponseBytes);
            r.body.clear();
        } else if (code == CURLE_OK) {
            // An error answer keeps its body and headers for the caller: 404 gives ProtocolError
            // with "HTTP/1.1 404". Anything below 400 counts as success, including a 304.
            if (status >= 400) {
                r.result = Result::ProtocolError;
                r.error = fmt::format("HTTP/1.1 {}", status);
            } else {
                r.result = Result::Success;
            }
        } else {
            r.result = Result::ConnectionError;
            r.statusCode = 0;
            r.body.clear();
            r.headers.clear();
            switch (code) {
                case CURLE_OPERATION_TIMEDOUT:
                    r.error = Response::TIMEOUT_ERROR;
                    r.timedOut = true;
                    break;
                case CURLE_COULDNT_CONNECT:
                    r.error = Response::CONNECT_ERROR;
                    break;
                case CURLE_COULDNT_RESOLVE_HOST:
                    r.error = Response::RESOLVE_ERROR;
                    break;
                default:
                    // The buffer holds the more detailed text when libcurl wrote one; otherwise
                    // the code's general description is used.
                    r.error = errorText[0] ? errorText : curl_easy_strerror(code);
                    break;
            }
        }
    }
};

HttpWorker::HttpWorker() {
    GlobalInit();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("curl_multi_init failed");
    // Started last, since Run uses multi_ at once.
    thread_ = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without the wake-up the join could wait until the current poll times out. The multi handle
    // is released after the join because the thread uses it to the end.
    Wake();
    if (thread_.joinable()) thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Wake() {
    // A wake-up sent while the thread is not polling is remembered and ends its next poll at once,
    // so a job queued just before the poll is not left waiting.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpWorker::Enqueue(uint64_t id, Request request) {
    {
        std::lock_guard lock(mutex_);
        queued_.push_back({id, std::move(request)});
    }
    Wake();
}

void HttpWorker::Cancel(uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        cancelled_.push_back(id);
    }
    Wake();
}

void HttpWorker::TakeFinished(std::vector<Finished>& out) {
    std::lock_guard lock(mutex_);
    if (finished_.empty()) return;
    for (auto& f : finished_) out.push_back(std::move(f));
    finished_.clear();
}

size_t HttpWorker::FinishedCount() {
    std::lock_guard lock(mutex_);
    return finished_.size();
}

void HttpWorker::Run() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> active;
    std::vector<Job> jobs;
    std::vector<uint64_t> cancels;
    std::vector<Finished> done;

    // The handle must leave the multi before erasing the entry destroys it. An id that is not
    // active is ignored.
    const auto remove = [&](uint64_t id) {
        auto it = active.find(id);
        if (it == active.end()) return;
        curl_multi_remove_handle(multi, it->second->easy);
        active.erase(it);
    };

    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            // Both local vectors are empty here, so the swap takes the whole queue and leaves an
            // empty one, with the lock held only briefly.
            jobs.swap(queued_);
            cancels.swap(cancelled_);
        }
        for (Job& job : jobs) {
            auto t = std::make_unique<Transfer>();
            t->id = job.id;
            t->request = std::move(job.request);
            try {
                t->Configure();
                curl_multi_add_handle(multi, t->easy);
                active.emplace(t->id, std::move(t));
            } catch (const std::exception& e) {
                // A request that could not be set up is still answered, so its sender does not
                // wait forever.
                t->response.result = Result::ConnectionError;
                t->response.error = e.what();
                done.push_back({t->id, std::move(t->response)});
            }
        }
        jobs.clear();
        // Runs after the new jobs are added: a request queued and cancelled before the same pass
        // is then found and removed, where the reverse order would let it run.
        for (uint64_t id : cancels) remove(id);
        cancels.clear();

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            t->Complete(msg->data.result);
            // The result is read and the response moved out before remove, which destroys the
            // Transfer and makes msg invalid.
            done.push_back({t->id, std::move(t->response)});
            remove(t->id);
        }
        if (!done.empty()) {
            std::lock_guard lock(mutex_);
            for (auto& f : done) finished_.push_back(std::move(f));
            done.clear();
        }
        // Sleeps until there is socket activity, a libcurl timer is due, Wake is called or a
        // second has passed.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // On stopping, the remaining handles are detached before their Transfers are destroyed.
    for (auto& [id, t] : active) curl_multi_remove_handle(multi, t->easy);
    active.clear();
}

}  // namespace http
