// The URL file cache: one holder per file, waiting requests granted in order on release, writes
// through the real file manager (pool threads, results on the main thread), seeding from text
// assets, and a shutdown while a write runs. The persistent data folder and the resources are a
// temporary folder of the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/files/FileManager.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace CacheTesting {

using Kestrune::CacheManager;
using Strings = std::vector<std::string>;

/// A requester that the engine can destroy while its request waits.
class Requester : public Engine::Behaviour {
    ENGINE_COMPONENT(Requester, Engine::Behaviour)

public:
    // Dereferences calls without a check, so a test must set it before making the request. Storing
    // the path keeps the grant alive after the callback returns.
    void Granted(std::shared_ptr<CacheManager::IFilePath> path) {
        calls->push_back("granted:" + name());
        grant = std::move(path);
    }
    // Not owned; points at the fixture's list, so grants to a requester and to plain callbacks
    // share one order.
    Strings* calls = nullptr;
    std::shared_ptr<CacheManager::IFilePath> grant;
};

class CacheTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(CacheTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<CacheManager> cache;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        // The file manager is acquired explicitly here, ahead of the cache manager that writes
        // through it.
        AcquireManager<Kestrune::FileManager>();
        cache = AcquireManager<CacheManager>();
    }
};

/// Acquires the cache manager alone.
class CacheOnlyInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(CacheOnlyInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        // Nothing here asks for the file manager, so its presence in the manager list must come
        // from the cache manager.
        AcquireManager<CacheManager>();
    }
};

} // namespace CacheTesting

namespace {

using namespace CacheTesting;
using Kestrune::IHandle;
using IFilePath = CacheManager::IFilePath;
using GrantPtr = std::shared_ptr<IFilePath>;

// Both statics are initialised on the first call, so the registry is filled and sealed once and
// then shared by the tests in this process.
Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // The comma expression turns the registration call into a bool, which lets the initialisation
    // of a static run it exactly once.
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<CacheTestInitialiser>("Test.CacheTestInitialiser");
        r.Class<CacheOnlyInitialiser>("Test.CacheOnlyInitialiser");
        r.Class<Requester>("Test.Requester");
    }), true);
    static_cast<void>(ready);
    return registry;
}

// A file that cannot be opened gives an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class CacheManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the initialiser exists, so the managers it creates find the temporary folder
        // and not the user's real one.
        Engine::ApplicationFolders::SetPersistentDataPath((folder_ / "persistent").string());
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<CacheTestInitialiser>();
        // Initialisation needs a frame to run; the cache reference is filled by OnInitialise.
        Engine::Application::Step(0.02);
        ASSERT_TRUE(initialiser->cache);
        cache = initialiser->cache.TryGet();
    }
    // The persistent path is process-wide state, and this test's folder is about to be deleted.
    void TearDown() override { Engine::ApplicationFolders::ResetToDefaults(); }

    /// A completion that records its grant under `name`.
    Engine::Action<GrantPtr> Keep(const std::string& name, GrantPtr& into) {
        // The target is captured by reference, so the caller's grant variable must outlive the
        // request. The name is copied.
        return [this, name, &into](GrantPtr granted) {
            calls.push_back("granted:" + name);
            into = std::move(granted);
        };
    }
    std::filesystem::path Persistent() const { return folder_ / "persistent" / "Data"; }

    // Declaration order matters because members are destroyed in reverse: the engine goes first,
    // while the folder and the registry scope it was built under still exist.
    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::TemporaryFolder folder_;
    Engine::TestEngine engine_;
    Engine::Ref<CacheTestInitialiser> initialiser;
    CacheManager* cache = nullptr;
    Strings calls;
};

TEST(CacheFilenames, AreTheUpperCaseMd5OfTheAsciiUrlWithTheExtension) {
    // An empty extension adds no trailing dot.
    EXPECT_EQ(CacheManager::GetFilename("https://example.com/a.png", ""), "8C11D92F07C76BAF29E49AFD2301DEB2");
    EXPECT_EQ(CacheManager::GetFilename("https://example.com/a.png", "png"), "8C11D92F07C76BAF29E49AFD2301DEB2.png");
    // Outside 7-bit ASCII every character counts as "?" (one per UTF-16 unit).
    EXPECT_EQ(CacheManager::GetFilename("https://example.com/caf\xC3\xA9", ""), CacheManager::GetFilename("https://example.com/caf?", ""));
    EXPECT_EQ(CacheManager::GetFilename("https://example.com/\xF0\x9F\x98\x80", ""), CacheManager::GetFilename("https://example.com/??", ""));
}

TEST_F(CacheManagerTest, AcquiresTheFileManagerItWritesThroughRightAfterItself) {
    const auto alone = Engine::SceneObject::Create("Alone")->AddComponent<CacheOnlyInitialiser>();
    Engine::Application::Step(0.02);
    std::vector<std::string> names;
    for (const auto& manager : alone->GetManagerImplementerList<Kestrune::BaseManager>()) names.push_back(manager->GetType().Name());
    // Guards the end() - 2 below, which would be undefined for a shorter list.
    ASSERT_GE(names.size(), 2u);
    // Only the last two names are compared, so managers acquired earlier by the base initialiser
    // do not matter. The cache manager is listed before the file manager it asks for.
    EXPECT_EQ((std::vector<std::string>(names.end() - 2, names.end())), (std::vector<std::string>{"CacheManager", "FileManager"}));
}

TEST_F(CacheManagerTest, PathsStayInsideTheCacheFolder) {
    EXPECT_EQ(Kestrune::BasePath::Manipulator::GetAsString(CacheManager::GetPath("images", "https://example.com/a.png", "png")),
              (Persistent() / "images" / "8C11D92F07C76BAF29E49AFD2301DEB2.png").string());
    // Extensions are passed without their dot, so ".png" is rejected along with separators and
    // spaces.
    for (const char* extension : {"../x", "p/ng", "png\\..", ".png", "pn g"}) {
        SCOPED_TRACE(extension);
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { CacheManager::GetPath("images", "u", extension); },
                                                             "An extension must hold only letters and digits.", "extension");
    }
    // The folder argument is checked as well, so it cannot climb out of the cache either.
    EXPECT_THROW(CacheManager::GetPath("../outside", "u", ""), Engine::ArgumentException);
}

TEST_F(CacheManagerTest, OneHolderPerFileAndWaitersAreGrantedInOrderOnRelease) {
    GrantPtr a, b, c;
    // A null result means the path was free and the callback has already run, leaving nothing to
    // cancel. A request that must wait returns a handle instead.
    EXPECT_EQ(cache->GetPath("images", "https://example.com/a.png", Keep("a", a), "png"), nullptr);
    EXPECT_EQ(calls, Strings{"granted:a"}) << "granted inside GetPath";
    // A folder that differs only in case names the same file.
    const std::shared_ptr<IHandle> waitingB = cache->GetPath("IMAGES", "https://example.com/a.png", Keep("b", b), "png");
    const std::shared_ptr<IHandle> waitingC = cache->GetPath("images", "https://example.com/a.png", Keep("c", c), "png");
    ASSERT_NE(waitingB, nullptr);
    ASSERT_NE(waitingC, nullptr);
    EXPECT_EQ(calls, Strings{"granted:a"});
    // Holding a path reserves it but creates no file.
    EXPECT_FALSE(a->Exists());

    // The release grants the next request synchronously; no frame is stepped before the check.
    a->Dispose();
    EXPECT_EQ(calls, (Strings{"granted:a", "granted:b"}));
    // A second dispose must throw and not release the path again, because b holds it by now.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { a->Dispose(); }, "FilePath has already been disposed");
    EXPECT_FALSE(waitingB->Cancel()) << "a grant is never withdrawn";
    b->Dispose();
    c->Dispose();
    EXPECT_EQ(calls, (Strings{"granted:a", "granted:b", "granted:c"}));
    // The count drops to zero once the last holder has released and nobody waits.
    EXPECT_EQ(cache->HeldCount(), 0u);
}

TEST_F(CacheManagerTest, CancellingAWaitingRequestPassesTheGrantToTheOneBehind) {
    GrantPtr a, b, c;
    cache->GetPath("images", "u", Keep("a", a), "");
    const std::shared_ptr<IHandle> waitingB = cache->GetPath("images", "u", Keep("b", b), "");
    // The returned handle is discarded, yet the request stays queued: dropping a handle is not a
    // cancel.
    cache->GetPath("images", "u", Keep("c", c), "");
    EXPECT_TRUE(waitingB->Cancel());
    // The request has already left the queue, so a second cancel reports false.
    EXPECT_FALSE(waitingB->Cancel());
    a->Dispose();
    EXPECT_EQ(calls, (Strings{"granted:a", "granted:c"}));
    c->Dispose();
    EXPECT_EQ(cache->HeldCount(), 0u);
}

TEST_F(CacheManagerTest, AGrantNeverReachesADestroyedRequester) {
    GrantPtr a, c;
    cache->GetPath("images", "u", Keep("a", a), "");
    const Engine::Ref<Requester> gone = Engine::SceneObject::Create("gone")->AddComponent<Requester>();
    gone->calls = &calls;
    // The action is bound to the object and its member function, unlike the lambdas from Keep, so
    // the requester's destruction can be noticed.
    cache->GetPath("images", "u", Engine::Action<GrantPtr>(gone.TryGet(), &Requester::Granted), "");
    cache->GetPath("images", "u", Keep("c", c), "");
    // Immediate destruction matters here: the requester must be gone before a is released, and no
    // frame runs in between.
    Engine::Object::DestroyImmediate(gone->sceneObject());
    ASSERT_FALSE(gone);
    a->Dispose();
    EXPECT_EQ(calls, (Strings{"granted:a", "granted:c"}));
    c->Dispose();
    EXPECT_EQ(cache->HeldCount(), 0u);
}

TEST_F(CacheManagerTest, WriteReleasesTheGrantBeforeTheCallerHearsTheOutcome) {
    GrantPtr a, b;
    cache->GetPath("images", "u", Keep("a", a), "bin");
    cache->GetPath("images", "u", Keep("b", b), "bin");
    Kestrune::DefaultAsynchronousOperation<> written([this] { calls.push_back("written"); });
    // The operation is copied into a shared pointer, and the copy carries the same completion
    // callback.
    a->WriteAndDispose({'o', 'k'}, std::make_shared<Kestrune::DefaultAsynchronousOperation<>>(written));
    // The first write is still running, so this one is refused before its data can replace "ok".
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { a->WriteAndDispose({'x'}, nullptr); }, "File is already being written");
    // The write runs on a pool thread and reports on the main thread, so frames are stepped until
    // all three entries are there: the grant to a from the start, then the grant to b, then the
    // outcome.
    ASSERT_TRUE(WebTesting::StepUntil([&] { return calls.size() >= 3; }));
    EXPECT_EQ(calls, (Strings{"granted:a", "granted:b", "written"}));
    // Both grants name the same file, so b finds what a has written.
    EXPECT_TRUE(b->Exists());
    EXPECT_EQ(Contents(Kestrune::BasePath::Manipulator::GetAsString(b->Path())), "ok");
    b->Dispose();
}

TEST_F(CacheManagerTest, ShutdownCancelsRunningWritesWhileTheMapChanges) {
    GrantPtr a, b, c, d;
    cache->GetPath("one", "u", Keep("a", a), "");
    cache->GetPath("one", "u", Keep("b", b), "");
    cache->GetPath("two", "u", Keep("c", c), "");
    cache->GetPath("two", "u", Keep("d", d), "");
    Kestrune::DefaultAsynchronousOperation<> outcome([this] { calls.push_back("written"); });
    // Added before the copies below are made, so both writes report their cancellation through it.
    outcome.cancelAction += [this] { calls.push_back("cancelled"); };
    a->WriteAndDispose({'1'}, std::make_shared<Kestrune::DefaultAsynchronousOperation<>>(outcome));
    c->WriteAndDispose({'2'}, std::make_shared<Kestrune::DefaultAsynchronousOperation<>>(outcome));
    {
        // Runs the deactivation and shutdown steps by hand while both writes are pending.
        // Releasing a cancelled write grants the path to its waiter, which changes the manager's
        // records during the shutdown itself.
        Kestrune::BaseManager::Activation activation(*cache);
        activation.DeactivateInitialiser();
        activation.ShutdownInitialiser();
        activation.Complete();
    }
    // Each cancel released its grant, which went on to the request waiting behind it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cancelled"), 2);
    // The order between the two folders is left open, so the entries are searched for and the
    // whole list is not compared.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "granted:b"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "granted:d"), calls.end());
    // Steps on while the grant variables are still in scope, so that late results from the pool
    // threads are delivered here and not after the test's locals are gone.
    for (int frame = 0; frame < 5; ++frame) Engine::Application::Step(0.02);
}

TEST_F(CacheManagerTest, ExtractAssetsSeedsMissingFilesAndLeavesExistingOnes) {
    const std::filesystem::path data = folder_ / "data";
    std::filesystem::create_directories(data / "resources" / "seed");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // resources are initialised.
    std::ofstream(data / "resources" / "seed" / "first.txt") << "shipped first";
    std::ofstream(data / "resources" / "seed" / "second.txt") << "shipped second";
    Engine::Resources::Initialise(data);
    std::filesystem::create_directories(Persistent() / "seeded");
    // Cached names carry no ".txt", so this is the file that second.txt would be extracted to.
    std::ofstream(Persistent() / "seeded" / "second") << "kept";

    cache->ExtractAssets("seeded", "seed");
    // An idle cache also holds nothing, so this wait relies on ExtractAssets having taken its
    // paths before it returns.
    ASSERT_TRUE(WebTesting::StepUntil([&] { return cache->HeldCount() == 0; }));
    EXPECT_EQ(Contents(Persistent() / "seeded" / "first"), "shipped first");
    EXPECT_EQ(Contents(Persistent() / "seeded" / "second"), "kept");
}

} // namespace
