/*
 * Downloads asset bundles from a loopback server and checks verification, the download cache and
 * the error texts. A request carries the expected hash, or a version and a CRC; the body is
 * checked against it, stored in the cache and opened as a bundle, and a later request with the
 * same key is answered from the cache. Completion is seen only while frames run, so the tests step
 * the engine and then look at the request, the cache folder and the server's request count
 * together. That count is what proves whether the network was used.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleWebRequest.h"
#include "engine/resources/bundles/AtomicFileWriter.h"
#include "engine/resources/bundles/BundleCache.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "engine/resources/bundles/BundlesFixture.h"
#include "engine/resources/bundles/DownloadHandlerAssetBundle.h"
#include "engine/runtime/AsyncOperation.h"
#include "support/RecordingLogHandler.h"

namespace {

using namespace Engine;
using ResourcesTesting::Settings;
using WebTesting::LoopbackServer;
using WebTesting::StepUntil;
using WebTesting::WaitUntil;

// Binary mode keeps the bytes as they are on platforms that translate line endings, which the
// comparison with the served bundle needs. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Serves one real bundle whose hash and CRC are computed from the very bytes served, so a test
// gets a mismatch only by changing one side.
class BundleDownloads : public BundleTesting::BundlesTest {
protected:
    // The base set-up comes first, because it points the persistent data folder, and with it the
    // cache, at the test's own folder. The bytes must be packed before the hash and the CRC are
    // taken from them.
    void SetUp() override {
        BundlesTest::SetUp();
        bytes_ = BundleTesting::CharactersBundle();
        hash_ = BundleChecksum::ContentHash(bytes_);
        crc_ = BundleChecksum::Crc(bytes_);
        server_.Serve("/bundles/characters", bytes_);
    }

    /// Sends a request and runs frames until it is done.
    static void Finish(const std::shared_ptr<WebRequest>& request) {
        request->SendWebRequest();
        // A failed ASSERT leaves only this helper, not the calling test, so a request that never
        // finishes is reported here and the caller's next checks still run.
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
    }
    static bool FromCache(const WebRequest& request) {
        // The cast is to a reference, so a request with another kind of download handler throws
        // std::bad_cast instead of quietly answering false.
        return dynamic_cast<const DownloadHandlerAssetBundle&>(*request.downloadHandler()).isFromCache();
    }
    // Lists the whole cache, so leftovers under unexpected names, such as temporary files, show up
    // as well.
    std::vector<std::filesystem::path> CacheFiles() const { return BundleTesting::FilesBelow(BundleCache::CachePath()); }

    LoopbackServer server_;
    std::string bytes_;
    Hash128 hash_;
    std::uint32_t crc_ = 0;
};

TEST_F(BundleDownloads, ABundleArrivesVerifiesEntersTheCacheAndLoads) {
    const std::string url = server_.Url("/bundles/characters");
    EXPECT_TRUE(BundleCache::Ready());
    // Establishes that the cache starts without this entry; otherwise the request count of 1 at
    // the end would prove nothing.
    EXPECT_FALSE(BundleCache::IsVersionCached(url, hash_));
    std::shared_ptr<WebRequest> request = AssetBundleWebRequest::GetAssetBundle(url, hash_);
    Finish(request);

    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->result(), WebRequest::Result::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_FALSE(FromCache(*request));
    Ref<AssetBundle> bundle = AssetBundleWebRequest::GetContent(*request);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "characters");
    Ref<Settings> hero = bundle->LoadAsset<Settings>("Hero.json");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->title, "Hero");
    EXPECT_TRUE(hero->next == Resources::Load<Settings>("configuration/runtimeconfiguration"));

    EXPECT_TRUE(BundleCache::IsVersionCached(url, hash_));
    const std::filesystem::path cached = BundleCache::EntryPath(url, hash_);
    // The entry's path is the last part of the URL followed by the hash, so bundles with equal
    // names but different content do not overwrite each other.
    EXPECT_EQ(cached, BundleCache::CachePath() / "characters" / hash_.ToString());
    // The cache stores the downloaded file unchanged, which lets it be checked against the same
    // hash when it is read again.
    EXPECT_EQ(ReadFile(cached), bytes_);
    EXPECT_EQ(CacheFiles(), std::vector<std::filesystem::path>{cached}) << "no temporary sibling is left";
    EXPECT_EQ(server_.Requests("/bundles/characters"), 1);
}

TEST_F(BundleDownloads, ACachedBundleIsTakenWithoutASecondDownload) {
    const std::string url = server_.Url("/bundles/characters");
    std::shared_ptr<WebRequest> first = AssetBundleWebRequest::GetAssetBundle(url, hash_);
    Finish(first);
    // Unloads the first bundle with its assets, so that the bundle checked later must have been
    // built by the second request.
    AssetBundleWebRequest::GetContent(*first)->Unload(true);

    std::shared_ptr<WebRequest> second = AssetBundleWebRequest::GetAssetBundle(url, hash_);
    std::shared_ptr<AsyncOperation> operation = second->SendWebRequest();
    // No frame runs during this pause. Even if a background thread has finished reading the cached
    // file by now, the request must not report itself done until the engine steps.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(second->isDone()) << "a cache hit also completes in a later pass";
    ASSERT_TRUE(StepUntil([&] { return second->isDone(); }));
    EXPECT_EQ(second->error(), "");
    EXPECT_TRUE(FromCache(*second));
    // No HTTP response took part, so the code stays 0; callers cannot use 200 as the sign of
    // success for cached bundles.
    EXPECT_EQ(second->responseCode(), 0);
    Ref<AssetBundle> bundle = AssetBundleWebRequest::GetContent(*second);
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->LoadAsset<Settings>("Hero.json"));
    // Still 1, the download made by the first request.
    EXPECT_EQ(server_.Requests("/bundles/characters"), 1);

    // Version and CRC key a separate entry: one download, then cached as well.
    std::shared_ptr<WebRequest> byCrc = AssetBundleWebRequest::GetAssetBundle(url, 0, crc_);
    Finish(byCrc);
    EXPECT_EQ(byCrc->error(), "");
    // The version is part of the key: version 0 with this CRC is cached, while version 1 with the
    // same CRC is not.
    EXPECT_TRUE(BundleCache::IsVersionCached(url, 0, crc_));
    EXPECT_FALSE(BundleCache::IsVersionCached(url, 1, crc_));
    std::shared_ptr<WebRequest> byCrcAgain = AssetBundleWebRequest::GetAssetBundle(url, 0, crc_);
    Finish(byCrcAgain);
    EXPECT_TRUE(FromCache(*byCrcAgain));
    // The count rises from 1 to 2 for the first request by CRC, although the same bytes already
    // lay in the cache under their hash; the repeat adds nothing.
    EXPECT_EQ(server_.Requests("/bundles/characters"), 2);

    // Clearing removes entries of both key forms.
    EXPECT_TRUE(BundleCache::ClearCache());
    EXPECT_FALSE(BundleCache::IsVersionCached(url, hash_));
    EXPECT_FALSE(BundleCache::IsVersionCached(url, 0, crc_));
}

TEST_F(BundleDownloads, ACachedFileThatNoLongerVerifiesIsReplacedByADownload) {
    // Installed before the request is sent, so the warning about the discarded file is captured
    // and can be compared word for word.
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    const std::string url = server_.Url("/bundles/characters");
    const std::string half = bytes_.substr(0, bytes_.size() / 2);
    // Plants half a bundle at the path where the cache looks for the full one. The path promises a
    // hash that the content does not have, as with a damaged file.
    AtomicFileWriter::WriteAtomically(BundleCache::EntryPath(url, hash_), half);
    std::shared_ptr<WebRequest> request = AssetBundleWebRequest::GetAssetBundle(url, hash_);
    Finish(request);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Warning: The cached asset bundle '" + BundleCache::EntryPath(url, hash_).string() +
                                                     "' was removed and is downloaded again: The asset bundle in the cache does not match its "
                                                     "hash: expected " +
                                                     hash_.ToString() + ", got " + BundleChecksum::ContentHash(half).ToString() + "."}));
    EXPECT_FALSE(FromCache(*request));
    EXPECT_TRUE(AssetBundleWebRequest::GetContent(*request));
    // One request shows that the planted file was rejected and fetched anew, not repaired or
    // served.
    EXPECT_EQ(server_.Requests("/bundles/characters"), 1);
    EXPECT_EQ(ReadFile(BundleCache::EntryPath(url, hash_)), bytes_);
}

TEST_F(BundleDownloads, FailuresGiveAnErrorTextNoBundleAndNoCacheEntry) {
    const std::string notABundle = "plain text, not a bundle";
    server_.Serve("/bundles/missing", "not here", 404);
    server_.Serve("/bundles/failing", "server trouble", 500);
    // This body lacks its last 10 bytes but is a complete response, so only the hash check can
    // notice the loss.
    server_.Serve("/bundles/truncated", bytes_.substr(0, bytes_.size() - 10));
    // Here 40 bytes are sent while the full bundle size is announced, so the transfer itself
    // breaks before any hash matters.
    server_.ServeCut("/bundles/cut", bytes_.substr(0, 40), bytes_.size());
    server_.Serve("/bundles/text", notABundle);

    struct Case {
        // Serves only to label failure messages; the request already holds its URL.
        std::string path;
        std::shared_ptr<WebRequest> request;
        std::string error; // exact, or the start when it ends with "..."
    };
    const std::string characters = server_.Url("/bundles/characters");
    const Hash128 wrongHash = BundleChecksum::ContentHash("something else");
    auto capped = AssetBundleWebRequest::GetAssetBundle(characters, hash_);
    // The bundle is larger than 64 bytes and its hash is right, so the size limit is the one thing
    // that can stop this request.
    capped->SetMaxBytes(64);
    // The cases fail at different stages: an HTTP status, a broken transfer, the size limit, the
    // hash or CRC, and finally the bundle format. Flipping the lowest bit with crc_ ^ 1u
    // guarantees a CRC that differs from the real one. The plain text is requested with its own
    // correct hash, so it passes verification and is refused only when it is opened as a bundle.
    std::vector<Case> cases = {
        {"/bundles/missing", AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/missing"), hash_), "HTTP/1.1 404 Not Found"},
        {"/bundles/failing", AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/failing"), 0, crc_),
         "HTTP/1.1 500 Internal Server Error"},
        {"/bundles/truncated", AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/truncated"), hash_),
         "The asset bundle from '" + server_.Url("/bundles/truncated") + "' does not match its hash: expected " + hash_.ToString() +
             ", got " + BundleChecksum::ContentHash(bytes_.substr(0, bytes_.size() - 10)).ToString() + "."},
        {"/bundles/cut", AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/cut"), hash_), "transfer closed..."},
        {"/bundles/characters", AssetBundleWebRequest::GetAssetBundle(characters, wrongHash),
         "The asset bundle from '" + characters + "' does not match its hash: expected " + wrongHash.ToString() + ", got " +
             hash_.ToString() + "."},
        {"/bundles/characters", AssetBundleWebRequest::GetAssetBundle(characters, 0, crc_ ^ 1u),
         "The asset bundle from '" + characters + "' does not match its CRC: expected " + BundleChecksum::CrcText(crc_ ^ 1u) + ", got " +
             BundleChecksum::CrcText(crc_) + "."},
        {"/bundles/text", AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/text"), BundleChecksum::ContentHash(notABundle)),
         "The asset bundle from '" + server_.Url("/bundles/text") + "' cannot be read: " + server_.Url("/bundles/text") +
             ": not an asset bundle (the file does not start with \"BNDL\")"},
        {"/bundles/characters", capped, "The response is larger than the limit of 64 bytes."},
    };
    // All requests are started before any frame runs, so they are in flight together, and a
    // failure of one must not disturb the others.
    for (Case& c : cases) c.request->SendWebRequest();
    ASSERT_TRUE(StepUntil([&] {
        for (const Case& c : cases)
            if (!c.request->isDone()) return false;
        return true;
    }));
    for (const Case& c : cases) {
        const std::string& error = c.request->error();
        if (c.error.ends_with("...")) {
            // Drops the three dots and compares the start: "transfer closed..." accepts any
            // message beginning with "transfer closed". The remainder comes from the transfer
            // library and is not fixed here.
            EXPECT_EQ(error.rfind(c.error.substr(0, c.error.size() - 3), 0), 0u) << c.path << ": " << error;
        } else {
            EXPECT_EQ(error, c.error) << c.path;
        }
        EXPECT_NE(c.request->result(), WebRequest::Result::Success) << c.path;
        EXPECT_FALSE(AssetBundleWebRequest::GetContent(*c.request)) << c.path;
    }
    EXPECT_TRUE(CacheFiles().empty()) << "nothing that failed entered the cache";
    // Content was asked of each failed request above; this confirms that no bundle object was
    // created and left alive on the way.
    EXPECT_TRUE(Object::FindObjectsOfType<AssetBundle>().empty());
}

TEST_F(BundleDownloads, PlainHttpToAnotherHostIsRefusedWithoutAnyConnection) {
    // Also a loopback address, so the connection would work, but it is a different host from the
    // one the other tests use. The refusal must therefore come from the rule about plain HTTP, not
    // from the network.
    LoopbackServer other("127.0.0.2");
    other.Serve("/bundles/characters", bytes_);
    std::shared_ptr<WebRequest> request = AssetBundleWebRequest::GetAssetBundle(other.Url("/bundles/characters"), hash_);
    Finish(request);
    EXPECT_EQ(request->error().rfind("Insecure connection refused", 0), 0u) << request->error();
    EXPECT_FALSE(AssetBundleWebRequest::GetContent(*request));
    // Gives a connection started in the background time to reach the server before the count is
    // read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(other.Requests("/bundles/characters"), 0);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(BundleDownloads, DisposeStopsTheDownloadAndCachesNothing) {
    server_.ServeSlowly("/bundles/slow", 300);
    std::shared_ptr<WebRequest> request = AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/slow"), hash_);
    std::shared_ptr<AsyncOperation> operation = request->SendWebRequest();
    // Waits until part of the body has arrived, so Dispose interrupts a running transfer and not
    // one that has yet to start.
    ASSERT_TRUE(StepUntil([&] { return request->downloadedBytes() > 0; }));
    request->Dispose();
    // The server's view proves that the connection was really closed, not merely ignored on this
    // side.
    EXPECT_TRUE(WaitUntil([&] { return server_.ClientLeft("/bundles/slow"); }));
    // Thirty frames at 60 per second are half a second of engine time, in which a late completion
    // would show. A disposed request never becomes done, so code waiting on its operation is not
    // resumed.
    Application::RunFrames(30, 1.0 / 60.0);
    EXPECT_FALSE(operation->isDone());
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(AssetBundleWebRequest::GetContent(*request));
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(BundleDownloads, ContentIsOnlyAskedOfBundleRequests) {
    std::shared_ptr<WebRequest> plain = WebRequest::Get(server_.Url("/bundles/characters"));
    // A request without a bundle handler is a caller's mistake and throws, whereas a bundle
    // request that has not been sent yet simply has no content and gives null.
    EXPECT_THROW(AssetBundleWebRequest::GetContent(*plain), ArgumentException);
    std::shared_ptr<WebRequest> unsent = AssetBundleWebRequest::GetAssetBundle(server_.Url("/bundles/characters"), hash_);
    EXPECT_FALSE(AssetBundleWebRequest::GetContent(*unsent));
}

} // namespace
