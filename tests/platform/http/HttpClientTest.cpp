/*
 * Runs the HTTP client against a real server on the loopback address and checks results,
 * redirects, limits, cancelling and delivery. Requests travel in real time, but an answer reaches
 * its callback or handle only when the world steps a frame, so tests alternate waiting and
 * stepping through StepUntilReal or the fixture's Fetch. The server logs the requests it receives,
 * which lets tests prove what was sent and what never went out. Where a test must show that
 * nothing happens, it sends a later witness request and waits for that one instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "platform/engine/Component.h"
#include "platform/engine/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/http/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WaitUntilReal.h"
#include "tests/support/World.h"

using namespace http;
using ::testing::ElementsAre;
using ::testing::Pair;

namespace {

// A server with the routes the tests use: /status/N answers N, /echo answers the request's body
// and content type, /slow waits, /big answers N bytes (with a length, or chunked), /hop redirects to
// its `to` address.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server.Http();
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The number in the path becomes the status, so /status/404 answers 404 with the body
            // "status 404".
            res.status = std::stoi(req.matches[1]);
            res.set_header("X-Answer", "yes");
            res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_param_value("id"), "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            server.WaitMs(std::stoi(req.get_param_value("ms")));
            res.set_content("late", "text/plain");
        });
        // The chunked form announces no length, so a client can notice an oversized body only
        // while it is being received.
        s.Get("/big", [](const httplib::Request& req, httplib::Response& res) {
            const size_t n = std::stoul(req.get_param_value("bytes"));
            if (req.get_param_value("chunked") != "1") {
                res.set_content(std::string(n, 'x'), "text/plain");
                return;
            }
            // The provider is called again with a growing offset until done() is called. For 5000
            // bytes it sends five pieces of 1000, and the one at offset 4000 reaches the end and
            // finishes the answer.
            res.set_chunked_content_provider("text/plain", [n](size_t offset, httplib::DataSink& sink) {
                const std::string piece(std::min<size_t>(1000, n - offset), 'x');
                sink.write(piece.data(), piece.size());
                if (offset + piece.size() >= n) sink.done();
                return true;
            });
        });
        s.Get("/gate", [this](const httplib::Request&, httplib::Response& res) {
            // Answers only once GATE requests are in at the same time.
            std::unique_lock lock(gateMutex);
            // The count never goes down, so once GATE requests have arrived any later one passes
            // at once.
            ++gateArrived;
            gateOpen.notify_all();
            // wait_for gives up the lock while it sleeps, which lets the other handlers in to
            // raise the count. After 10 seconds without enough arrivals it returns false and the
            // answer is "closed".
            const bool all =
                gateOpen.wait_for(lock, std::chrono::seconds(10), [this] { return gateArrived >= GATE; });
            res.set_content(all ? "open" : "closed", "text/plain");
        });
        s.Get("/hop", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("to"));
        });
        // Keeps the server's port and swaps only the host name, so the same server can be
        // addressed as the same host or as another one.
        s.Get("/redirect", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string host = req.get_param_value("host");
            res.set_redirect("http://" + host + ":" + std::to_string(server.Port()) + "/status/200");
        });
        // Started after the last route is added, so no request can meet a half-filled route table.
        server.Start();
    }

    // Sends and steps frames until the answer is delivered.
    Response Fetch(Request request) {
        RequestHandle h = HttpClient::Current().Send(std::move(request));
        // EXPECT is used because ASSERT cannot return from a function that has a result. If the
        // wait runs out, the test is marked failed and the handle's current response is still
        // returned.
        EXPECT_TRUE(test::StepUntilReal(world, [&] { return h.IsDone(); }));
        return h.GetResponse();
    }

    // The client must be able to keep at least this many requests in flight at once, or the gate
    // stays shut.
    static constexpr int GATE = 6;
    test::World world;
    test::LoopbackServer server;
    std::mutex gateMutex;
    std::condition_variable gateOpen;
    // Guarded by gateMutex, since several handlers can be in the gate route at the same time.
    int gateArrived = 0;
};

TEST_F(HttpClientTest, StatusCodesGiveResultBodyAndHeaders) {
    struct Case {
        int status;
        Result result;
        std::string error;
    };
    // 200 and 299 are the two ends of the success range; error codes keep their number in the
    // error text.
    const Case cases[] = {{200, Result::Success, ""},
                          {201, Result::Success, ""},
                          {299, Result::Success, ""},
                          {404, Result::ProtocolError, "HTTP/1.1 404"},
                          {500, Result::ProtocolError, "HTTP/1.1 500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const Response r =
            Fetch(Request::Get(server.Url("/status/" + std::to_string(c.status))).SetTimeout(5));
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.body, "status " + std::to_string(c.status));  // kept for errors too
        EXPECT_EQ(r.error, c.error);
        // The server sends "X-Answer", so finding it in lower case shows that the look-up ignores
        // case.
        ASSERT_NE(r.FindHeader("x-answer"), nullptr);
        EXPECT_EQ(*r.FindHeader("x-answer"), "yes");
        EXPECT_FALSE(r.timedOut);
    }
}

TEST_F(HttpClientTest, HeadersAreSentAndPostCarriesItsBody) {
    Request get = Request::Get(server.Url("/status/200?a=1&b=%20x"));
    get.SetHeader("Authorization", "Bearer abc.def").SetHeader("X-Order", "2");
    ASSERT_TRUE(Fetch(get).IsSuccess());

    // In a raw string the \n stays a backslash and a letter, so the body is valid JSON and must
    // arrive byte for byte.
    const std::string json = R"({"message":"boom","stack_trace":"a\nb"})";
    const Response post = Fetch(Request::Post(server.Url("/echo"), json));
    EXPECT_TRUE(post.IsSuccess());
    // No content type was set on the request, so "application/json" is what Post supplies by
    // itself.
    EXPECT_EQ(post.body, "application/json|" + json);

    const auto got = server.Requests();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].path, "/status/200");
    EXPECT_EQ(got[0].query, "a=1&b=%20x");  // sent as given
    EXPECT_EQ(got[0].Header("Authorization"), "Bearer abc.def");
    EXPECT_EQ(got[0].Header("X-Order"), "2");
    EXPECT_EQ(got[1].method, "POST");
    EXPECT_EQ(got[1].body, json);
    // Headers belong to one request; the credential of the GET must not leak into the POST that
    // follows.
    EXPECT_FALSE(got[1].HasHeader("Authorization"));
}

TEST_F(HttpClientTest, RedirectsOnTheSameHostAreFollowedWithTheCredential) {
    Request r = Request::Get(server.Url("/redirect?host=127.0.0.1")).SetTimeout(5);
    r.SetHeader("Authorization", "Bearer secret");
    const Response got = Fetch(r);
    EXPECT_TRUE(got.IsSuccess());
    EXPECT_EQ(got.body, "status 200");
    ASSERT_NE(got.FindHeader("X-Answer"), nullptr);  // the headers are the final answer's
    const auto seen = server.Requests();
    // The client follows the redirect by itself: one Fetch makes two requests at the server.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Header("Authorization"), "Bearer secret");
    EXPECT_EQ(seen[1].path, "/status/200");
    EXPECT_EQ(seen[1].Header("Authorization"), "Bearer secret");
}

// Every hop of a chain is held to the rule, not only the first: plain http stays on the host the
// request was sent to.
TEST_F(HttpClientTest, PlainHttpRedirectsToAnotherHostAreRefusedAtAnyHop) {
    const std::string port = std::to_string(server.Port());
    // "localhost" leads to this same server under another name, so a hop wrongly followed would be
    // logged and answered here. It also shows that hosts are compared by name, not by where they
    // lead.
    const std::string elsewhere = "http://localhost:" + port + "/status/200?device_id=abc";
    struct Case {
        std::string path;
        size_t reached;  // requests the server saw
    };
    // Each /hop decodes its `to` value once, so the address in the second case is escaped twice.
    // There the first hop is a relative redirect on the same host and is followed; the second
    // names localhost and is refused, which leaves two requests at the server.
    const Case cases[] = {
        {"/hop?to=" + Request::EscapeUrl(elsewhere), 1},
        {"/hop?to=" + Request::EscapeUrl("/hop?to=" + Request::EscapeUrl(elsewhere)), 2},
        {"/redirect?host=localhost", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The server's log grows over all the cases, so each case counts from where the previous
        // one ended.
        const size_t before = server.Requests().size();
        const Response got = Fetch(Request::Get(server.Url(c.path)).SetTimeout(5));
        EXPECT_EQ(got.result, Result::ConnectionError);
        EXPECT_EQ(got.statusCode, 0);
        // The message stops before the query, so values such as device_id do not end up in error
        // texts.
        EXPECT_EQ(got.error, "Redirect refused to http://localhost:" + port + "/status/200");
        const auto seen = server.Requests();
        EXPECT_EQ(seen.size(), before + c.reached) << "the refused hop never went out";
        for (size_t i = before; i < seen.size(); ++i) EXPECT_NE(seen[i].path, "/status/200");
    }
}

TEST_F(HttpClientTest, EscapedValuesArriveWhole) {
    // A bare "+" can be decoded as a space and a bare "%" starts an escape, so both must be
    // escaped. The two-byte UTF-8 letter is escaped byte by byte, as %C3 and %A9.
    const std::pair<std::string, std::string> cases[] = {
        {"plain-1.2_3~", "plain-1.2_3~"},
        {"a b&c=d?e#f/g", "a%20b%26c%3Dd%3Fe%23f%2Fg"},
        {"1.4.2+rc1%", "1.4.2%2Brc1%25"},
        {"\xc3\xa9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Request::EscapeUrl(text), escaped);
        // The server decodes it back to the very text, as one value.
        const Response r =
            Fetch(Request::Get(server.Url("/echo?id=" + Request::EscapeUrl(text) + "&other=x")));
        EXPECT_EQ(r.body, text);
    }
}

TEST_F(HttpClientTest, HeadersThatWouldForgeOthersAreRefused) {
    Request r = Request::Get(server.Url("/status/200"));
    // A line break in a name or value would start a new header line, and a colon in a name would
    // move the point where the value begins. A lone line feed at the end and an empty name are
    // refused too.
    const std::pair<std::string, std::string> bad[] = {
        {"X-A", "v\r\nX-Injected: 1"}, {"X-A", "v\n"}, {"X-A: 1", "v"}, {"", "v"}, {"X\r\nB", "v"}};
    for (const auto& [name, value] : bad) {
        SCOPED_TRACE(name + "=" + value);
        EXPECT_THROW(r.SetHeader(name, value), engine::ArgumentException);
    }
    // SetHeader checks before it stores, so a refused header leaves the request as it was.
    EXPECT_TRUE(r.headers.empty());
}

TEST_F(HttpClientTest, FailuresWithoutAnAnswer) {
    struct Case {
        std::string name;
        Request request;
        std::string error;
        bool timedOut;
    };
    const std::string refused =
        "http://127.0.0.1:" + std::to_string(test::LoopbackServer::RefusedPort()) + "/";
    // The route waits 3 seconds against a limit of 0.2, so the client must give up first. An empty
    // `error` means that some message is required but its wording is left open.
    const Case cases[] = {
        {"time-out", Request::Get(server.Url("/slow?ms=3000")).SetTimeout(0.2f), Response::TIMEOUT_ERROR,
         true},
        {"refused", Request::Get(refused).SetTimeout(5), Response::CONNECT_ERROR, false},
        {"file address", Request::Get("file:///etc/hostname"), "", false},
        {"no address", Request::Get(""), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Response r = Fetch(c.request);
        EXPECT_EQ(r.result, Result::ConnectionError);
        EXPECT_EQ(r.statusCode, 0);
        EXPECT_TRUE(r.body.empty());
        EXPECT_FALSE(r.error.empty());
        if (!c.error.empty()) {
            EXPECT_EQ(r.error, c.error);
        }
        // Only the case that ran out of time sets the flag, so callers can tell it from other
        // connection errors.
        EXPECT_EQ(r.timedOut, c.timedOut);
    }
}

TEST_F(HttpClientTest, AnswersLargerThanTheBoundAreRefused) {
    for (const char* chunked : {"0", "1"}) {
        SCOPED_TRACE(chunked);
        const std::string url = server.Url(std::string("/big?bytes=5000&chunked=") + chunked);
        Request over = Request::Get(url);
        // One byte below the body's size is refused and the exact size is accepted, so the bound
        // is inclusive. An oversized body is dropped whole, not cut to the limit.
        over.maxResponseBytes = 4999;
        const Response r = Fetch(over);
        EXPECT_EQ(r.result, Result::DataProcessingError);
        EXPECT_EQ(r.error, "Response body larger than 4999 bytes");
        EXPECT_TRUE(r.body.empty());

        Request exact = Request::Get(url);
        exact.maxResponseBytes = 5000;
        const Response ok = Fetch(exact);
        EXPECT_TRUE(ok.IsSuccess());
        EXPECT_EQ(ok.body.size(), 5000u);
    }
}

TEST_F(HttpClientTest, CallbacksRunOnTheMainThreadInAFrameOnly) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> bodies;
    std::thread::id ranOn;
    // The callback fills locals without a lock, which holds only because it runs on the main
    // thread.
    HttpClient::Current().Send(Request::Get(server.Url("/status/200")), [&](const Response& r) {
        ranOn = std::this_thread::get_id();
        bodies.push_back(r.body);
    });
    // The answer is in long before any frame runs; only a frame hands it over.
    auto& client = HttpClient::Current();
    // This wait runs no frames, so the answer stays queued and `bodies` must still be empty
    // afterwards.
    ASSERT_TRUE(test::WaitUntilReal([&] { return client.FinishedWaiting() == 1; }));
    EXPECT_TRUE(bodies.empty());
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return !bodies.empty(); }));
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_THAT(bodies, ElementsAre("status 200"));
    EXPECT_EQ(HttpClient::Current().PendingCount(), 0u);
}

TEST_F(HttpClientTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
    auto& client = HttpClient::Current();
    std::vector<std::string> gate;
    // The 20 second time-out is longer than the 10 seconds a handler waits, so a gate that never
    // fills is seen as "closed" and not as a client time-out.
    for (int i = 0; i < GATE; ++i)
        client.Send(Request::Get(server.Url("/gate")).SetTimeout(20),
                    [&](const Response& r) { gate.push_back(r.body); });
    std::map<int, std::string> echoed;
    // Each callback captures its own `i` by value, so an answer handed to the wrong request shows
    // up as a mismatched number. These requests also compete with the six held at the gate.
    for (int i = 0; i < 40; ++i)
        client.Send(Request::Get(server.Url("/echo?id=" + std::to_string(i))),
                    [&echoed, i](const Response& r) { echoed[i] = r.body; });
    ASSERT_TRUE(test::StepUntilReal(
        world, [&] { return gate.size() == GATE && echoed.size() == 40; }, 20));
    // Every gate request was in flight with the others, or the gate would have closed on it.
    EXPECT_EQ(std::count(gate.begin(), gate.end(), "open"), GATE);
    for (const auto& [i, body] : echoed) EXPECT_EQ(body, std::to_string(i));
    EXPECT_EQ(client.PendingCount(), 0u);
    // Six gate requests and 40 echoes make 46; SentCount keeps counting finished requests, while
    // PendingCount has dropped to zero.
    EXPECT_EQ(client.SentCount(), 46u);
}

TEST_F(HttpClientTest, NoCallbackAfterCancelOrOnADestroyedOwner) {
    auto& client = HttpClient::Current();
    int calls = 0;
    RequestHandle cancelled =
        client.Send(Request::Get(server.Url("/slow?ms=100")), [&](const Response&) { ++calls; });
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    // Taken while the owner is alive, so that it can be passed to Send after the object is gone.
    const engine::Ref<engine::Object> ownerRef(owner);
    RequestHandle orphan =
        client.Send(Request::Get(server.Url("/slow?ms=100")), owner, [&](const Response&) { ++calls; });
    RequestHandle kept =
        client.Send(Request::Get(server.Url("/slow?ms=100")), owner, [&](const Response&) { ++calls; });

    cancelled.Cancel();
    world.rt().DestroyImmediate(owner);
    // Cancelling completes the handle at once, with no frame in between.
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_EQ(cancelled.GetResponse().error, Response::ABORTED_ERROR);
    // The owner's requests are checked only after this frame, in which the client can notice that
    // the owner is gone.
    world.Step();
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_TRUE(orphan.IsCancelled());

    // An owner already gone at the send: nothing goes out.
    RequestHandle late =
        client.Send(Request::Get(server.Url("/status/200")), ownerRef, [&](const Response&) { ++calls; });
    EXPECT_TRUE(late.IsCancelled());

    // The same request sent after them comes back: their answers would have come first.
    RequestHandle witness = client.Send(Request::Get(server.Url("/slow?ms=100")));
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return witness.IsDone(); }));
    // A few more frames give a stray callback the chance to run before the count is checked.
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(calls, 0);
    cancelled.Cancel();  // a second cancel changes nothing
    EXPECT_EQ(cancelled.GetResponse().error, Response::ABORTED_ERROR);
}

TEST_F(HttpClientTest, ARequestOutlivingItsRuntimeNeverCallsBack) {
    // Shared and captured by value, so the counter stays alive for as long as the callback does,
    // even if the callback outlives the inner scope.
    auto called = std::make_shared<std::atomic<int>>(0);
    RequestHandle h;
    {
        // While this World lives it is the current runtime, so the request goes to its client and
        // not to the fixture's.
        test::World inner;
        h = HttpClient::Current().Send(Request::Get(server.Url("/slow?ms=200")),
                                       [called](const Response&) { ++*called; });
        inner.Step();
    }
    // The handle remains usable after its runtime has ended, and that end completes it as aborted.
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.GetResponse().error, Response::ABORTED_ERROR);
    // The fixture's world is current again here. The witness waits as long as the lost request but
    // was sent later, so the earlier answer has had its time when this one arrives.
    RequestHandle witness = HttpClient::Current().Send(Request::Get(server.Url("/slow?ms=200")));
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return witness.IsDone(); }));
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(*called, 0);
}

// A routine host that fetches a page and keeps what it saw.
class Fetcher : public engine::Behaviour {
public:
    std::vector<std::string> seen;
    // `url` is taken by value because a coroutine copies its parameters into its own frame; a
    // reference to the temporary passed in could dangle after the first wait.
    engine::Routine Fetch(std::string url) {
        RequestHandle h = HttpClient::Current().Send(Request::Get(url).SetTimeout(5));
        seen.push_back("sent");
        co_await h.Wait();
        seen.push_back(std::string(http::ToString(h.GetResponse().result)) + " " + h.GetResponse().body);
    }
};

TEST_F(HttpClientTest, RoutinesWaitForTheAnswer) {
    engine::GameObject* go = engine::GameObject::Create("Fetcher");
    auto* f = go->AddComponent<Fetcher>();
    f->StartRoutine(f->Fetch(server.Url("/status/200")));
    f->StartRoutine(f->Fetch(server.Url("/status/503")));
    // No frame has run yet, so StartRoutine itself must carry a routine up to its first wait.
    EXPECT_THAT(f->seen, ElementsAre("sent", "sent"));
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return f->seen.size() == 4; }));
    // The two answers may arrive in either order, so only the content is compared.
    EXPECT_THAT(f->seen, testing::UnorderedElementsAre("sent", "sent", "Success status 200",
                                                       "ProtocolError status 503"));

    // A host destroyed while it waits: the routine ends, the answer lands in its handle only.
    f->seen.clear();
    f->StartRoutine(f->Fetch(server.Url("/slow?ms=100")));
    // This destroys the Fetcher too, so `f` must not be used below, and the routine must not
    // resume and write to `seen`.
    world.rt().DestroyImmediate(go);
    RequestHandle witness = HttpClient::Current().Send(Request::Get(server.Url("/slow?ms=100")));
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return witness.IsDone(); }));
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_EQ(world.rt().LiveRoutines(), 0u);
}

TEST_F(HttpClientTest, ACallbackThatThrowsIsLoggedAndTheOthersStillRun) {
    auto& client = HttpClient::Current();
    int later = 0;
    RequestHandle first = client.Send(Request::Get(server.Url("/status/200")),
                                      [](const Response&) { throw std::runtime_error("bad handler"); });
    RequestHandle second =
        client.Send(Request::Get(server.Url("/status/200")), [&](const Response&) { ++later; });
    // The exception must not escape from the frame, and the handle whose callback threw still
    // counts as done.
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return first.IsDone() && second.IsDone(); }));
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(world.HasLogContaining("bad handler"));
}

TEST_F(HttpClientTest, ACallbackMaySendTheNextRequest) {
    auto& client = HttpClient::Current();
    std::vector<long> codes;
    client.Send(Request::Get(server.Url("/status/200")), [&](const Response& first) {
        codes.push_back(first.statusCode);
        // Sent while the client is delivering an answer, so delivery must cope with a new request
        // being added in the middle of it.
        client.Send(Request::Get(server.Url("/status/202")),
                    [&](const Response& second) { codes.push_back(second.statusCode); });
    });
    ASSERT_TRUE(test::StepUntilReal(world, [&] { return codes.size() == 2; }));
    // The order is fixed, because the second request exists only once the first callback has run.
    EXPECT_THAT(codes, ElementsAre(200, 202));
}

}  // namespace
