/*
 * Checks web requests against a real server on a loopback address: which URLs are let through,
 * when a request completes, and how errors, limits, aborts and disposal end it. Transfers run on
 * other threads, but results appear only in a frame's operations pass, so tests send, step frames
 * until the request is done and then read its state. The server's request counts and its notes of
 * clients that left show what really went over the connection. Paths must be set up before
 * sending, as an unknown one answers 404.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/web/DownloadHandlerBuffer.h"
#include "engine/platform/web/DownloadHandlerFile.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/platform/web/UrlPolicy.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/runtime/EngineFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;
using WebTesting::LoopbackServer;
using WebTesting::StepUntil;
using WebTesting::WaitUntil;

// The cast is to a reference, so a handler of another kind throws std::bad_cast instead of giving
// a null pointer. The result is valid only as long as the handler lives.
const DownloadHandlerBuffer& Buffer(const WebRequest& request) { return dynamic_cast<const DownloadHandlerBuffer&>(*request.downloadHandler()); }

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened reads as
// an empty string, so compare with a non-empty text to prove that it exists.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

TEST(UrlPolicies, AllowHttpsAnywherePlainHttpOnlyToLoopbackAndLocalFiles) {
    struct Case {
        const char* url;
        bool allowed;
        const char* refusal; // start of the refusal text
    };
    const std::vector<Case> cases = {
        {"https://cdn.example.org/bundles/a", true, ""},
        {"HTTPS://cdn.example.org/a", true, ""},
        {"http://127.0.0.1:8080/a", true, ""},
        {"http://[::1]:8080/a", true, ""},
        {"http://LocalHost/a", true, ""},
        {"http://user@127.0.0.1/a", true, ""},
        {"file:///tmp/a", true, ""},
        {"http://cdn.example.org/a", false, "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to 'cdn.example.org'."},
        {"http://10.1.2.3/a", false, "Insecure connection refused"},
        {"http://127.0.0.2/a", false, "Insecure connection refused"},
        {"http://127.0.0.1.example.org/a", false, "Insecure connection refused"},
        {"http://127.0.0.1@example.org/a", false, "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to 'example.org'."},
        {"http://localhost.example.org/a", false, "Insecure connection refused"},
        {"ftp://127.0.0.1/a", false, "The URL 'ftp://127.0.0.1/a' is refused: only https, http to 127.0.0.1, ::1 or localhost, and file URLs are allowed."},
        {"cdn.example.org/a", false, "The URL 'cdn.example.org/a' cannot be parsed."},
        {"https://cdn.example.org/a\nb", false, "The URL "},
        {"", false, "The URL '' cannot be parsed."},
    };
    for (const Case& c : cases) {
        UrlPolicy::Parsed parsed;
        // An empty text means allowed; anything else is the reason for the refusal.
        const std::string refusal = UrlPolicy::Check(c.url, parsed);
        EXPECT_EQ(refusal.empty(), c.allowed) << c.url << ": " << refusal;
        if (!c.allowed) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test and a row may give just the beginning of the message.
            EXPECT_EQ(refusal.rfind(c.refusal, 0), 0u) << c.url << ": " << refusal;
        }
    }
    UrlPolicy::Parsed parsed;
    // The parsed parts are in lower case whatever the URL used, and loopback is set from the host,
    // port or not.
    ASSERT_TRUE(UrlPolicy::Check("http://LOCALHOST:9/x", parsed).empty());
    EXPECT_EQ(parsed.scheme, "http");
    EXPECT_TRUE(parsed.loopback);
    ASSERT_TRUE(UrlPolicy::Check("https://Example.org/x", parsed).empty());
    EXPECT_FALSE(parsed.loopback);
}

// Each test gets its own server and folder, so paths and counts do not mix. Requests are locals of
// the test bodies and are released before the server stops in its destructor.
class WebRequests : public EngineTesting::EngineTest {
protected:
    LoopbackServer server_;
    TestSupport::TemporaryFolder folder_;
};

TEST_F(WebRequests, CompleteInALaterOperationsPassNeverInsideTheStartingCall) {
    server_.Serve("/hello", "hello world");
    std::shared_ptr<WebRequest> request = WebRequest::Get(server_.Url("/hello"));
    std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->result(), WebRequest::Result::InProgress);
    // The transfer may well have ended on its worker: only a frame's operations pass completes it.
    ASSERT_TRUE(WaitUntil([&] { return server_.Requests("/hello") == 1; }));
    // The server counts a request before it answers, so the extra 50 ms let the transfer end on
    // its worker. No frame has run yet, so neither object may report completion.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(operation->isDone());

    bool completedInFrame = false;
    // Notes whether the callback runs inside a frame. It is added after sending, which is early
    // enough because nothing completes before the next frame.
    operation->AddCompleted([&](AsyncOperation&) { completedInFrame = Application::IsInFrame(); });
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(completedInFrame);
    EXPECT_TRUE(operation->isDone());
    EXPECT_FALSE(operation->failed());
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(Buffer(*request).text(), "hello world");
    EXPECT_EQ(request->downloadedBytes(), 11u);
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_THROW(request->SendWebRequest(), InvalidOperationException) << "a request is sent once";
}

// A response with an error status is still a complete response: code and body are available.
// Request and operation nevertheless both fail, with the status line as their error.
TEST_F(WebRequests, HttpErrorsAreProtocolErrorsNamedByTheStatusLine) {
    server_.Serve("/missing", "gone", 404);
    server_.Serve("/broken", "oops", 500);
    const std::vector<std::pair<std::string, std::string>> cases = {{"/missing", "HTTP/1.1 404 Not Found"},
                                                                     {"/broken", "HTTP/1.1 500 Internal Server Error"}};
    for (const auto& [path, status] : cases) {
        std::shared_ptr<WebRequest> request = WebRequest::Get(server_.Url(path));
        std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); })) << path;
        EXPECT_EQ(request->result(), WebRequest::Result::ProtocolError) << path;
        EXPECT_EQ(request->error(), status);
        EXPECT_EQ(request->responseCode(), path == "/missing" ? 404 : 500);
        EXPECT_TRUE(operation->failed());
        EXPECT_EQ(operation->error(), status);
        EXPECT_EQ(Buffer(*request).text(), path == "/missing" ? "gone" : "oops") << "the error body is kept";
    }
}

TEST_F(WebRequests, NetworkFailuresAreConnectionErrors) {
    // Nothing listens on port 1 of the loopback address.
    std::shared_ptr<WebRequest> refused = WebRequest::Get("http://127.0.0.1:1/x");
    // The three failures run side by side, so the wait below lasts only as long as the slowest of
    // them.
    refused->SendWebRequest();

    // The answer would take 1500 ms against a timeout of 200 ms, a margin wide enough for a slow
    // machine.
    server_.ServeLate("/late", "too late", 1500);
    std::shared_ptr<WebRequest> late = WebRequest::Get(server_.Url("/late"));
    late->SetTimeout(0.2f);
    late->SendWebRequest();

    // Announces 100 bytes but sends the 9 of "only part" and hangs up, so the body ends 91 bytes
    // short.
    server_.ServeCut("/cut", "only part", 100);
    std::shared_ptr<WebRequest> cut = WebRequest::Get(server_.Url("/cut"));
    cut->SendWebRequest();

    ASSERT_TRUE(StepUntil([&] { return refused->isDone() && late->isDone() && cut->isDone(); }));
    EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(refused->error(), "Cannot connect to destination host");
    EXPECT_EQ(late->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(late->error(), "Request timeout");
    EXPECT_EQ(cut->result(), WebRequest::Result::ConnectionError);
    // Only the presence of an error text is checked here, not its wording.
    EXPECT_FALSE(cut->error().empty());
}

TEST_F(WebRequests, PlainHttpToAnotherHostIsRefusedWithoutAnyConnection) {
    // 127.0.0.2 is on this machine but is none of the loopback names: were the refusal missing,
    // this server would see the request.
    LoopbackServer other("127.0.0.2");
    other.Serve("/x", "should not be fetched");
    std::shared_ptr<WebRequest> request = WebRequest::Get(other.Url("/x"));
    request->SendWebRequest();
    EXPECT_FALSE(request->isDone()) << "even a refusal completes in a later pass";
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(),
              "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to '127.0.0.2'.");
    // Gives a connection made by mistake time to reach the server; a count of 0 read at once would
    // prove little.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(other.Requests("/x"), 0);
}

TEST_F(WebRequests, BodiesLongerThanTheSizeLimitAreRefused) {
    server_.Serve("/ten", "0123456789");
    // 200 chunks of 1024 bytes, 10 ms apart, make 204800 bytes over at least two seconds, so the
    // limit is passed long before the end.
    server_.ServeSlowly("/stream", 200);

    std::shared_ptr<WebRequest> exact = WebRequest::Get(server_.Url("/ten"));
    // The limit is inclusive: a body of 10 bytes passes with a limit of 10 and is refused with 9.
    exact->SetMaxBytes(10);
    exact->SendWebRequest();
    std::shared_ptr<WebRequest> announced = WebRequest::Get(server_.Url("/ten"));
    announced->SetMaxBytes(9);
    announced->SendWebRequest();
    // No announced length: the limit is found while the body arrives, and the transfer stops there.
    std::shared_ptr<WebRequest> streamed = WebRequest::Get(server_.Url("/stream"));
    // Three chunks make 3072 bytes and the fourth makes 4096, so the limit of 4000 is crossed in
    // the middle of the body.
    streamed->SetMaxBytes(4000);
    streamed->SendWebRequest();

    ASSERT_TRUE(StepUntil([&] { return exact->isDone() && announced->isDone() && streamed->isDone(); }));
    EXPECT_EQ(exact->result(), WebRequest::Result::Success);
    EXPECT_EQ(Buffer(*exact).text(), "0123456789");
    EXPECT_EQ(announced->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(announced->error(), "The response is larger than the limit of 9 bytes.");
    EXPECT_EQ(streamed->result(), WebRequest::Result::DataProcessingError);
    EXPECT_EQ(streamed->error(), "The response is larger than the limit of 4000 bytes.");
    // What had arrived may stay in the handler, but not beyond the limit, even when a chunk
    // crosses it.
    EXPECT_LE(Buffer(*streamed).text().size(), 4000u);
    // The server notices a lost client only when it next tries to write, so this has to be waited
    // for.
    EXPECT_TRUE(WaitUntil([&] { return server_.ClientLeft("/stream"); })) << "the transfer stopped";
}

TEST_F(WebRequests, AbortCompletesTheRequestAsAborted) {
    // 300 chunks last about three seconds, which leaves the transfer running when the abort comes.
    server_.ServeSlowly("/slow", 300);
    std::shared_ptr<WebRequest> request = WebRequest::Get(server_.Url("/slow"));
    request->SendWebRequest();
    // Waiting for the first bytes makes sure that the abort meets a running transfer and not one
    // that has yet to connect.
    ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() > 0; }));
    EXPECT_FALSE(request->isDone());
    request->Abort();
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    // An abort shares its result with network failures; only the error text tells them apart.
    EXPECT_EQ(request->result(), WebRequest::Result::ConnectionError);
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_TRUE(WaitUntil([&] { return server_.ClientLeft("/slow"); }));
}

// Unlike an abort, disposal does not complete anything: neither the request nor its operation
// becomes done, and the callback stays silent. Code that waits for isDone must therefore also look
// at isDisposed.
TEST_F(WebRequests, DisposeStopsTheTransferAndDeliversNothing) {
    server_.ServeSlowly("/disposed", 300);
    server_.ServeSlowly("/dropped", 300);
    std::shared_ptr<WebRequest> request = WebRequest::Get(server_.Url("/disposed"));
    std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
    bool completed = false;
    operation->AddCompleted([&](AsyncOperation&) { completed = true; });
    std::shared_ptr<WebRequest> dropped = WebRequest::Get(server_.Url("/dropped"));
    dropped->SendWebRequest();
    // Both transfers must have reached the server before they are stopped; otherwise it would have
    // no client to miss.
    ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() > 0 && server_.Requests("/dropped") == 1; }));

    request->Dispose();
    // Letting go of the test's only pointer stops the transfer just as Dispose does, so a request
    // must be held for as long as its answer is wanted.
    dropped.reset();
    EXPECT_TRUE(WaitUntil([&] { return server_.ClientLeft("/disposed") && server_.ClientLeft("/dropped"); })) << "both transfers stopped";
    // Thirty frames give a late completion every chance to show itself before the checks that
    // there was none.
    Application::RunFrames(30, 1.0 / 60.0);
    EXPECT_TRUE(request->isDisposed());
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(completed);
    EXPECT_THROW(request->SendWebRequest(), InvalidOperationException);
}

TEST_F(WebRequests, FileHandlersWriteTheBodyIntoTheirFile) {
    // The length is given because the body begins with a NUL: 2 control bytes and the 11 of "video
    // bytes" make 13. From the bare literal the string would be empty.
    server_.Serve("/video", std::string("\0\1video bytes", 13));
    server_.Serve("/gone", "error page", 404);
    // The folders "cache" and "deep" are not made by the test, so the handler has to create them.
    auto written = std::make_shared<DownloadHandlerFile>(folder_ / "cache" / "deep" / "video.part");
    std::shared_ptr<WebRequest> ok = WebRequest::Get(server_.Url("/video"), written);
    ok->SendWebRequest();
    // The same 404 goes to two file handlers. The error page counts as a failed download, and its
    // file stays unless removal was asked for.
    auto kept = std::make_shared<DownloadHandlerFile>(folder_ / "kept.part");
    std::shared_ptr<WebRequest> keptRequest = WebRequest::Get(server_.Url("/gone"), kept);
    keptRequest->SendWebRequest();
    auto removed = std::make_shared<DownloadHandlerFile>(folder_ / "removed.part");
    removed->SetRemoveFileOnFailure(true);
    std::shared_ptr<WebRequest> removedRequest = WebRequest::Get(server_.Url("/gone"), removed);
    removedRequest->SendWebRequest();

    ASSERT_TRUE(StepUntil([&] { return ok->isDone() && keptRequest->isDone() && removedRequest->isDone(); }));
    EXPECT_EQ(ok->result(), WebRequest::Result::Success);
    EXPECT_EQ(ReadFile(written->path()), std::string("\0\1video bytes", 13));
    EXPECT_EQ(keptRequest->error(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(std::filesystem::exists(kept->path())) << "a failed download leaves its partial file by default";
    EXPECT_FALSE(std::filesystem::exists(removed->path()));

    // file: URLs read local files (the streaming assets are read this way).
    std::shared_ptr<WebRequest> local = WebRequest::Get("file://" + written->path().string());
    local->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] { return local->isDone(); }));
    EXPECT_EQ(local->result(), WebRequest::Result::Success);
    EXPECT_EQ(Buffer(*local).text(), std::string("\0\1video bytes", 13));
}

// Timeout and size limit can be changed until the request is sent and throw afterwards. A negative
// or infinite timeout is refused at any time.
TEST_F(WebRequests, SettingsAreCheckedAndFixedOnceSent) {
    std::shared_ptr<WebRequest> request = WebRequest::Get(server_.Url("/x"));
    EXPECT_EQ(request->maxBytes(), WebRequest::kDefaultMaxBytes);
    EXPECT_EQ(request->timeout(), 0.0f);
    EXPECT_THROW(request->SetTimeout(-1.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(request->SetTimeout(std::numeric_limits<float>::infinity()), ArgumentOutOfRangeException);
    request->SetTimeout(2.5f);
    EXPECT_EQ(request->timeout(), 2.5f);
    // The path "/x" is not set up on the server, so the request ends with 404, which is enough for
    // a test of settings.
    request->SendWebRequest();
    EXPECT_THROW(request->SetTimeout(1.0f), InvalidOperationException);
    EXPECT_THROW(request->SetMaxBytes(1), InvalidOperationException);

    auto handler = std::make_shared<DownloadHandlerBuffer>();
    // A handler is taken when the request is made, not when it is sent. This request is thrown
    // away unsent, and the handler still cannot be used again.
    WebRequest::Get(server_.Url("/x"), handler);
    EXPECT_THROW(WebRequest::Get(server_.Url("/x"), handler), InvalidOperationException) << "a handler serves one request";
    // An explicit null is an error, whereas leaving the argument out gives a buffer handler.
    EXPECT_THROW(WebRequest::Get(server_.Url("/x"), nullptr), ArgumentNullException);
    ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    EXPECT_EQ(request->responseCode(), 404);
}

} // namespace
