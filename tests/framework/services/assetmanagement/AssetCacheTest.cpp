// The asset cache and the gathering it loads through, on the real asset manager: text assets in a
// data folder written for each test, loaded as plain engine objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/Application.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetCache.h"
#include "framework/services/assetmanagement/AssetManagerFixture.h"
#include "framework/services/assetmanagement/AssetNameGathering.h"
#include "support/ExpectThrow.h"

namespace {

using AssetManagerTesting::CurrentFrame;
using AssetManagerTesting::Log;
using Kestrune::AssetManagement::AssetCache;
using Kestrune::AssetManagement::AssetDictionary;
using Kestrune::AssetManagement::AssetManager;
using Kestrune::AssetManagement::AssetNameGathering;
using Strings = std::vector<std::string>;
using DictionaryRecorder = AssetManagerTesting::Recorder<AssetDictionary>;

/// Acquires the scene manager and the asset manager itself (the cache asks for that exact type).
class CacheInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(CacheInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        // The base class does its own initialising before the managers are acquired.
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<AssetManager>();
    }
};

// The registry is filled and sealed once per process, on first use, and then shared by the tests.
// The comma expression turns a call made for its effect into the value of a static, which C++
// initialises a single time.
Engine::Registry& CacheRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<CacheInitialiser>("Test.CacheInitialiser");
    }), true);
    // Marks the flag as used; its purpose is the work done while it is initialised.
    static_cast<void>(ready);
    return registry;
}

// Sorts the names so that the expectations do not depend on the dictionary's own order.
Strings Names(const AssetDictionary& dictionary) {
    Strings names;
    for (const auto& [name, asset] : dictionary) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a fresh data folder, engine, asset manager and cache. The steps in SetUp depend
// on one another: files first, then the resources that read them, then the initialiser, and the
// cache last.
class AssetCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        // Log lines begin with this frame number, so it returns to zero for a test to expect "1"
        // for its first frame.
        CurrentFrame() = 0;
        for (const char* name : {"Alpha", "Beta", "Gamma", "Delta"}) Write(std::string("resources/") + name + ".txt", std::string("text of ") + name);
        Engine::Resources::Initialise(folder_.Path());
        initialiser_ = Engine::SceneObject::Create("Initialiser")->AddComponent<CacheInitialiser>();
        Engine::Application::Step(kFrame);
        Engine::Application::Step(kFrame);
        // A failure here leaves SetUp at once, before the cache is created.
        ASSERT_TRUE(initialiser_->GetManager<AssetManager>());
        // Drops errors logged during start-up, so a test that reads the engine's errors sees just
        // its own.
        Engine::Application::ClearErrors();
        cache_ = AssetCache::Create(*initialiser_);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and the cache is then still empty.
        if (cache_) cache_->Dispose();
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement.
        std::ofstream(path) << text;
    }
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) {
            // Counts up before the step, so callbacks that run in the first step are logged as
            // frame 1.
            ++CurrentFrame();
            Engine::Application::Step(kFrame);
        }
    }
    static AssetNameGathering Gathering(const Strings& names) {
        AssetNameGathering gathering;
        for (const std::string& name : names) gathering.Add(name);
        return gathering;
    }
    // Suits names that are known to be cached, since the lookup throws for others.
    std::string TextOf(const std::string& name) const { return cache_->GetAsset<Engine::TextAsset>(name)->text(); }

    static constexpr double kFrame = 0.02;

    // Members are destroyed in reverse order, so the cache and the initialiser go before the
    // engine, and the registry scope outlives them all.
    Engine::Registry::Scope scope_{CacheRegistry()};
    TestSupport::LoggerStateGuard logger_;
    TestSupport::TemporaryFolder folder_;
    Engine::TestEngine engine_;
    Engine::Ref<CacheInitialiser> initialiser_;
    Engine::Ref<AssetCache> cache_;
};

TEST_F(AssetCacheTest, GatheringKeepsEachNameOnceAndRefusesAnEmptyLoad) {
    AssetNameGathering gathering;
    gathering.Add("Alpha");
    gathering.Add("Alpha");
    gathering.Add("");
    gathering.Add("Beta");
    EXPECT_EQ(gathering.AssetNames(), (Strings{"Alpha", "Beta"}));
    EXPECT_TRUE(gathering.Remove("Alpha"));
    EXPECT_FALSE(gathering.Remove("Alpha"));
    // "Gamma" was not in the gathering and is passed over quietly. The gathering is now empty,
    // which is what the load below refuses by exception.
    gathering.RemoveRange({"Beta", "Gamma"});
    const auto recorder = std::make_shared<DictionaryRecorder>("gathering");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { gathering.LoadAssets(*initialiser_->GetManager<AssetManager>(), recorder); }, "Must have assets in order to load them.");
}

// A missing asset gets its own failure report and does not stop the rest. The completion comes
// once, in the same frame, with a dictionary that holds just the assets that were found.
TEST_F(AssetCacheTest, GatheringReportsEveryAssetOnceTheChainHasFinalised) {
    AssetNameGathering gathering = Gathering({"Alpha", "Missing", "Beta"});
    const auto recorder = std::make_shared<DictionaryRecorder>("gathering");
    const auto handle = gathering.LoadAssets(*initialiser_->GetManager<AssetManager>(), recorder);
    EXPECT_TRUE(Log().empty());
    Frames(3);
    // The missing asset fails on its own; the completion still follows, once, with the two that loaded.
    ASSERT_EQ(Log(), (Strings{"1 gathering: failed: Kestrune.AssetManagement.AssetManager: Failed to load asset: 'Missing'.",
                              "1 gathering: complete"}));
    // The missing name is left out of the result and not entered with an empty asset, so callers
    // have to check for it.
    EXPECT_EQ(Names(recorder->results[0]), (Strings{"Alpha", "Beta"}));
    EXPECT_TRUE(handle->Finalised());
}

TEST_F(AssetCacheTest, CachesLoadedAssetsAndAnswersTypedQueries) {
    AssetNameGathering gathering = Gathering({"Alpha", "Beta"});
    const auto recorder = std::make_shared<DictionaryRecorder>("cache");
    cache_->LoadAssets(gathering, recorder);
    EXPECT_TRUE(cache_->LoadHandle());
    Frames(3);
    EXPECT_FALSE(cache_->LoadHandle()) << "cleared once the load completed";
    EXPECT_TRUE(cache_->Contains("Alpha"));
    EXPECT_FALSE(cache_->Contains("Gamma"));
    EXPECT_EQ(TextOf("Beta"), "text of Beta");

    Engine::Ref<Engine::TextAsset> text;
    // The reference now holds Alpha, so the later check that it is empty proves that a failed
    // lookup clears it.
    EXPECT_TRUE(cache_->TryGetAsset("Alpha", text));
    EXPECT_EQ(text->text(), "text of Alpha");
    EXPECT_FALSE(cache_->TryGetAsset("", text));
    EXPECT_FALSE(cache_->TryGetAsset("Gamma", text));
    EXPECT_FALSE(text);
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { cache_->GetAsset<Engine::TextAsset>("Gamma"); },
                                                            "The given key 'Gamma' was not present in the dictionary.");
    // A wrong type is treated differently from a missing name. Even the Try form throws when the
    // asset exists but cannot be cast, and returns false just for names that are empty or unknown.
    EXPECT_THROW(cache_->GetAsset<Engine::SceneObject>("Alpha"), Engine::InvalidCastException);
    Engine::Ref<Engine::SceneObject> object;
    EXPECT_THROW(cache_->TryGetAsset("Alpha", object), Engine::InvalidCastException);
    Engine::Ref<Engine::Camera> camera;
    EXPECT_FALSE(cache_->TryGetComponent("", camera));
    EXPECT_FALSE(cache_->TryGetComponent("Gamma", camera));
    EXPECT_THROW(cache_->GetComponent<Engine::Camera>("Alpha"), Engine::InvalidCastException);
}

TEST_F(AssetCacheTest, ALaterLoadSkipsCachedNamesAndReportsOnlyTheNewOnes) {
    AssetNameGathering first = Gathering({"Alpha"});
    cache_->LoadAssets(first, std::make_shared<DictionaryRecorder>("first"));
    Frames(2);
    AssetNameGathering second = Gathering({"Alpha", "Beta"});
    const auto recorder = std::make_shared<DictionaryRecorder>("second");
    // The cache removes the names it already holds from the gathering that was passed in. The
    // caller's object changes, so it cannot be reused as a full list of names.
    cache_->LoadAssets(second, recorder);
    EXPECT_EQ(second.AssetNames(), Strings{"Beta"}) << "the caller's gathering loses the cached name";
    Frames(2);
    ASSERT_EQ(recorder->results.size(), 1u);
    EXPECT_EQ(Names(recorder->results[0]), Strings{"Beta"});
    // Both names are cached by now, so removing them leaves nothing to load, and the call throws
    // as it does for an empty gathering. Callers must be ready for this when the whole list may be
    // cached.
    AssetNameGathering again = Gathering({"Alpha", "Beta"});
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { cache_->LoadAssets(again, recorder); },
                                                                 "Must have assets in order to load them.");
}

// Names are skipped when they are cached, not when they are merely on their way. Two chains may
// therefore bring the same name, and the later arrival must neither replace the cached asset nor
// fail.
TEST_F(AssetCacheTest, OverlappingLoadsOfOneNameKeepTheFirstAndFinaliseBoth) {
    AssetNameGathering first = Gathering({"Alpha", "Beta"});
    AssetNameGathering second = Gathering({"Beta", "Gamma"});
    const auto firstRecorder = std::make_shared<DictionaryRecorder>("first");
    const auto secondRecorder = std::make_shared<DictionaryRecorder>("second");
    const auto firstHandle = cache_->LoadAssets(first, firstRecorder);
    // "Beta" is not cached yet, so both chains load it.
    const auto secondHandle = cache_->LoadAssets(second, secondRecorder);
    EXPECT_EQ(second.AssetNames(), (Strings{"Beta", "Gamma"}));
    Frames(3);
    EXPECT_EQ(Log(), (Strings{"1 first: complete", "1 second: complete"}));
    // Storing a name that is already there must not surface as an engine error, which an exception
    // in a callback might do.
    EXPECT_EQ(TestSupport::EngineErrorMessages(), Strings{});
    EXPECT_TRUE(firstHandle->Finalised());
    EXPECT_TRUE(secondHandle->Finalised());
    // The second caller still gets Beta in its own result, although the cache keeps the asset from
    // the first chain.
    EXPECT_EQ(Names(secondRecorder->results[0]), (Strings{"Beta", "Gamma"}));
    EXPECT_EQ(cache_->GetAsset<Engine::TextAsset>("Beta"), firstRecorder->results[0].at("Beta").As<Engine::TextAsset>()) << "the first wins";
    EXPECT_EQ(TextOf("Gamma"), "text of Gamma");
    // The handle belongs to the later load, and it is cleared once that one has completed too.
    EXPECT_FALSE(cache_->LoadHandle());
}

TEST_F(AssetCacheTest, ResetEmptiesTheCacheAndCancelsOnlyTheLastLoadOfTheChain) {
    AssetNameGathering earlier = Gathering({"Delta"});
    // A finished load shows the simple half of Reset: the cached assets are dropped.
    cache_->LoadAssets(earlier, std::make_shared<DictionaryRecorder>("earlier"));
    Frames(2);
    ASSERT_TRUE(cache_->Contains("Delta"));
    cache_->Reset();
    EXPECT_FALSE(cache_->Contains("Delta"));

    // Removes the completion of the earlier load, so the count of cancel lines covers just the
    // chain.
    Log().clear();
    AssetNameGathering chain = Gathering({"Alpha", "Beta", "Gamma"});
    const auto recorder = std::make_shared<DictionaryRecorder>("chain");
    cache_->LoadAssets(chain, recorder);
    // No frame has run since the load began, so all three assets are still pending. Reset clears
    // the handle at once but does not stop the whole chain.
    cache_->Reset();
    EXPECT_FALSE(cache_->LoadHandle());
    Frames(3);
    // The last load ("Gamma") was cancelled; the earlier two went on, and when the chain finalised
    // what they loaded reached the cache and the completion.
    EXPECT_EQ(std::count_if(Log().begin(), Log().end(), [](const std::string& line) { return line.ends_with("chain: cancel"); }), 1);
    // The caller hears both a cancel for the last asset and one completion for the others. Assets
    // can thus enter the cache after a Reset, so an empty cache right after the call may fill
    // again.
    ASSERT_EQ(recorder->results.size(), 1u);
    EXPECT_EQ(Names(recorder->results[0]), (Strings{"Alpha", "Beta"}));
    EXPECT_TRUE(cache_->Contains("Alpha"));
    EXPECT_TRUE(cache_->Contains("Beta"));
    EXPECT_FALSE(cache_->Contains("Gamma"));
}

} // namespace
