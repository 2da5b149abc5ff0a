/*
 * Exercises the polled HTTP client against servers the tests start themselves. A test starts a
 * request with get(), then calls poll() until the shared request object reports that it is done,
 * and reads its status, text or error. Handlers that must stay unanswered wait on a shared future,
 * so the test decides when the answer goes out and can show that polling returns in the meantime.
 * The httplib servers bind before their thread listens, and a held handler is released before its
 * server is stopped.
 */
#include "platform/services/Http.h"

#include "platform/core/Log.h"
#include "support/SilentListener.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace mh {
namespace {

using namespace std::chrono_literals;
using test::SilentListener;

// Sixteen times the 65536-byte body limit that the over-limit test expects from a default client.
constexpr std::size_t kMiB = 1024 * 1024;

/// A loopback server with one route per behaviour under test, run on its own thread.
class LoopbackServer {
public:
    LoopbackServer() : released_(release_.get_future().share()) {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kMiB, 'x'), "text/plain");
        });
        // Sends the same 1 MiB as /big but chunked, without a declared length, so the client can
        // only notice the excess by counting what arrives. The provider is called again with a
        // growing offset: 64 chunks of 16 KiB, then done().
        server_.Get("/big-unsized", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain",
                                             [](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= kMiB) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 const std::string chunk(16 * 1024, 'x');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        // Runs on a server thread: it reports that the request has arrived, then holds the answer
        // until releaseSlow() or for 10 s at most, so a failed test cannot hang here for good.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            entered_ = true;
            released_.wait_for(10s);
            res.set_content("late", "text/plain");
        });
        // Binding here, before the thread starts, makes the port known to url() as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return; // the requests then fail to connect, and the tests say so
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the server runs, so a quick test could leave it listening.
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~LoopbackServer() {
        // Frees a handler still waiting in /slow first; otherwise the shutdown could have to sit
        // out the rest of its 10 s.
        releaseSlow();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string url(const char* path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    bool slowEntered() const { return entered_; }
    void releaseSlow() {
        // Both a test and the destructor may call this, and a second set_value() on one promise
        // throws, so only the first caller gets through.
        if (!releasedOnce_.exchange(true)) release_.set_value();
    }

private:
    httplib::Server server_;
    // Must stay declared before released_, whose initialiser takes the future from this promise.
    std::promise<void> release_;
    std::shared_future<void> released_;
    std::atomic<bool> entered_{false};
    std::atomic<bool> releasedOnce_{false};
    int port_ = 0;
    std::thread thread_;
};

/// Polls like the frame loop does, up to a generous bound.
bool pollUntilDone(Http& http, const HttpRequest& request) {
    // With at least 1 ms of sleep per round, this gives a request 10 s or more, well beyond the
    // one-second time-outs set in the time-out test.
    for (int frame = 0; frame < 10'000 && !request.isDone(); ++frame) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    return request.isDone();
}

class HttpTest : public ::testing::Test {
protected:
    // Declared before the client, so the client is destroyed first, while the server is still up.
    LoopbackServer server;
    Http http;
};

TEST_F(HttpTest, GoodAnswerCarriesBodyAndStatus) {
    const auto request = http.get(server.url("/hello"));
    // Nothing has been polled yet, so the request must still be open, however quickly the server
    // answered.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(pollUntilDone(http, *request));
    EXPECT_FALSE(request->hasError()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "hello world");
}

TEST_F(HttpTest, NonSuccessStatusIsAnError) {
    const auto request = http.get(server.url("/missing"));
    ASSERT_TRUE(pollUntilDone(http, *request));
    EXPECT_TRUE(request->hasError());
    EXPECT_EQ(request->error(), "HTTP 404");
    EXPECT_EQ(request->status(), 404);
}

TEST_F(HttpTest, BodyOverTheLimitFailsWhetherOrNotItsSizeIsDeclared) {
    for (const char* path : {"/big", "/big-unsized"}) {
        SCOPED_TRACE(path);
        const auto request = http.get(server.url(path));
        ASSERT_TRUE(pollUntilDone(http, *request));
        // The two paths must fail with the same text, and none of the partial body may be left in
        // the request.
        EXPECT_EQ(request->error(), "Response body is larger than the limit of 65536 bytes");
        EXPECT_TRUE(request->text().empty());
    }
}

TEST_F(HttpTest, OnlyWebAddressesAreFetchedEvenThroughRedirects) {
    for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "127.0.0.1/hello", ""}) {
        SCOPED_TRACE(url);
        const auto request = http.get(url);
        // No poll comes before this check: an address that is refused outright has to be finished
        // when get() returns.
        EXPECT_TRUE(request->isDone());
        EXPECT_TRUE(request->hasError());
    }
    // The first address is a valid one, so this failure only shows up after the server's redirect
    // has come back through polling.
    const auto redirected = http.get(server.url("/to-file"));
    ASSERT_TRUE(pollUntilDone(http, *redirected));
    EXPECT_TRUE(redirected->hasError());
    EXPECT_TRUE(redirected->text().empty());
}

TEST_F(HttpTest, PollReturnsWhileTheServerIsStillThinking) {
    const auto request = http.get(server.url("/slow"));
    for (int frame = 0; frame < 10'000 && !server.slowEntered(); ++frame) {
        http.poll();
        std::this_thread::sleep_for(1ms);
    }
    // From here on the handler is known to be waiting, so the polls below run against an answer
    // that is really being held.
    ASSERT_TRUE(server.slowEntered());
    // A poll that waited for the answer would only come back once the server gave up.
    for (int frame = 0; frame < 20; ++frame) {
        http.poll();
        EXPECT_FALSE(request->isDone());
    }
    server.releaseSlow();
    ASSERT_TRUE(pollUntilDone(http, *request));
    EXPECT_EQ(request->text(), "late");
}

TEST_F(HttpTest, RequestsStillRunningFailWhenTheClientGoesAway) {
    std::shared_ptr<HttpRequest> request;
    {
        Http shortLived;
        // The request is shared, so it outlives the client destroyed at the end of this block and
        // must by then have been given its error.
        request = shortLived.get(server.url("/slow"));
        shortLived.poll();
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->hasError());
}

TEST(HttpTimeoutTest, ServerThatNeverAnswersTimesOut) {
    SilentListener silent;
    // One-second time-outs keep the test short; the 64 KiB limit plays no part, as no body
    // arrives.
    Http http(HttpSettings{1, 1, 64 * 1024, {}});
    const auto request = http.get(silent.url());
    ASSERT_TRUE(pollUntilDone(http, *request));
    EXPECT_TRUE(request->hasError());
    EXPECT_NE(request->error().find("timed out"), std::string::npos) << request->error();
}

TEST(HttpCurrentTest, CurrentClientIsSetAndDetachesWhenDestroyed) {
    // Taken before any client is set here, so its address identifies what current() must return to
    // once the local client is gone.
    Http& fallback = Http::current();
    {
        LogCapture log;
        // Both time-outs are below the minimum of 1 s, so each is replaced by its default and
        // logged. The capture has to exist before the constructor runs.
        Http http(HttpSettings{0, -1, 1024, {}});
        EXPECT_TRUE(log.contains("HTTP connect time-out must be at least 1 s; using 5 s"));
        EXPECT_TRUE(log.contains("HTTP transfer time-out must be at least 1 s; using 15 s"));
        Http::setCurrent(&http);
        EXPECT_EQ(&Http::current(), &http);
    }
    EXPECT_EQ(&Http::current(), &fallback);
}

/// The loopback certificate beside the tests' sources.
std::string tlsFile(const char* name) {
    // Three steps up from this source lead from services through platform to the tests directory.
    return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "support" /
            "tls" / name)
        .string();
}

TEST(HttpsTest, PollsReturnWhileAnAnswerIsHeldAndTheAnswerArrivesAfterwards) {
    // The server holds its answer for up to 2 s; the poll hands out what is done and goes.
    httplib::SSLServer server(tlsFile("loopback.crt").c_str(), tlsFile("loopback.key").c_str());
    ASSERT_TRUE(server.is_valid());
    std::atomic<bool> entered{false};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        entered = true;
        released.wait_for(2s);
        res.set_content("late", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(1ms);

    HttpSettings settings;
    // Makes the client accept the server's own certificate; the strict client further down goes
    // without this setting.
    settings.caFile = tlsFile("loopback.crt");
    Http http(settings);
    const auto request = http.get("https://127.0.0.1:" + std::to_string(port) + "/held");
    int pollsWhileHeld = 0;
    // Each of these polls came back while the handshake ran or the answer was held.
    while (!entered) {
        http.poll();
        ++pollsWhileHeld;
        EXPECT_FALSE(request->isDone()) << request->error();
        // A failed request would never reach the handler, leaving entered false and this loop
        // without an end.
        if (request->isDone()) break;
        std::this_thread::sleep_for(1ms);
    }
    // The handler has been entered but not released, so one more poll must come back with the
    // request still open.
    http.poll();
    EXPECT_FALSE(request->isDone());
    EXPECT_GT(pollsWhileHeld, 0);
    release.set_value();
    ASSERT_TRUE(pollUntilDone(http, *request));
    EXPECT_FALSE(request->hasError()) << request->error();
    EXPECT_EQ(request->text(), "late");

    // An unknown certificate is refused, with the reason.
    Http strict;
    // The promise is already fulfilled, so a request that got as far as the handler would be
    // answered at once and the error check would fail.
    const auto refused = strict.get("https://127.0.0.1:" + std::to_string(port) + "/held");
    ASSERT_TRUE(pollUntilDone(strict, *refused));
    EXPECT_TRUE(refused->hasError());
    // The thread returns from listening only once the server is stopped, so this has to come
    // before the join.
    server.stop();
    thread.join();
}

} // namespace
} // namespace mh
