/*
 * Loads asset bundles packed in memory or read from a file and checks what comes out of them. The
 * tests follow an entry from its name in the bundle to a live object, through the immediate load
 * and through a request that completes in a later engine step. Further tests cover entries that
 * cannot be read, unloading with and without the loaded objects, and input that is not a bundle.
 * The fixture supplies the resources that bundled assets refer to, so a bundle and the resources
 * service can be compared by object identity.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleRequest.h"
#include "engine/resources/bundles/BundlesFixture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace {

using namespace Engine;
using BundleTesting::BundlesTest;
using ResourcesTesting::Door;
using ResourcesTesting::Node;
using ResourcesTesting::Settings;
using Strings = std::vector<std::string>;

using AssetBundles = BundlesTest;

TEST_F(AssetBundles, EntriesLoadAsTheObjectsAResourceLoadGives) {
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(BundleTesting::CharactersBundle(), "characters");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name(), "characters");
    // Names keep the case they were packed with, in byte order of their paths: 'H' and 'P' sort
    // before the lower-case 'n' of notes.txt.
    EXPECT_EQ(bundle->GetAllAssetNames(), (Strings{"Hero.json", "Prefabs/Guard.json", "notes.txt"}));
    EXPECT_TRUE(bundle->Contains("prefabs/GUARD.json"));
    // Case is ignored but the folder is not: the entry is "Prefabs/Guard.json", so its last part
    // alone finds nothing.
    EXPECT_FALSE(bundle->Contains("Guard.json"));

    // A data asset: named after the entry's stem, sub-objects enabled before it, asset references
    // resolved through the resources service.
    Ref<Settings> hero = bundle->LoadAsset<Settings>("HERO.json");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->name(), "Hero");
    EXPECT_EQ(hero->title, "Hero");
    EXPECT_EQ(hero->volume, 5);
    EXPECT_EQ(hero->levels, (std::vector<int>{4, 5}));
    ASSERT_EQ(hero->nodes.size(), 2u);
    EXPECT_EQ(hero->nodes[1]->key, "hero_b");
    EXPECT_TRUE(hero->IsEnabled());
    EXPECT_TRUE(hero->nodesEnabledFirst);
    // Compares identity, not content: a reference from a bundled asset must lead to the same
    // object that a resource load returns, not to a second copy.
    EXPECT_TRUE(hero->next == Resources::Load<Settings>("configuration/runtimeconfiguration"));
    EXPECT_TRUE(bundle->LoadAsset<Settings>("Hero.json") == hero) << "an entry is read once";
    EXPECT_TRUE(bundle->LoadAsset("hero.json") == hero);

    // Text, by the whole entry name.
    Ref<TextAsset> notes = bundle->LoadAsset<TextAsset>("notes.txt");
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->name(), "notes");
    EXPECT_EQ(notes->text(), "bundled notes\nsecond line\n");

    // An object template, instantiated as one from the resources.
    Ref<SceneObjectTemplate> guard = bundle->LoadAsset<SceneObjectTemplate>("Prefabs/Guard.json");
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->name(), "Guard");
    EXPECT_EQ(guard->RootName(), "Guard");
    EXPECT_TRUE(guard->HasComponent(TypeOf<Door>()));
    Ref<SceneObject> instance = Resources::Instantiate(guard);
    ASSERT_TRUE(instance);
    Ref<Door> door = instance->GetComponent<Door>();
    ASSERT_TRUE(door);
    EXPECT_EQ(door->speed, 3.0f);
    EXPECT_TRUE(door->hinge && door->hinge->sceneObject()->name() == "Hinge");
    // The door's settings and the hero's next reference were read from two different entries, yet
    // must end at one shared object.
    EXPECT_TRUE(door->settings == hero->next);

    // Wrong types and unknown names give nothing (and load nothing).
    EXPECT_FALSE(bundle->LoadAsset<TextAsset>("Hero.json"));
    EXPECT_FALSE(bundle->LoadAsset<Settings>("notes.txt"));
    EXPECT_FALSE(bundle->LoadAsset<Settings>("Prefabs/Guard.json"));
    EXPECT_FALSE(bundle->LoadAsset("missing.json"));
    // An empty name counts as a misuse by the caller and throws, unlike an unknown name, which
    // gives null.
    EXPECT_THROW(bundle->LoadAsset(""), ArgumentException);
}

TEST_F(AssetBundles, AsyncLoadsCompleteInTheNextOperationsPass) {
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(BundleTesting::CharactersBundle(), "characters");
    std::shared_ptr<AssetBundleRequest> hero = bundle->LoadAssetAsync<Settings>("Hero.json");
    // The unknown name is requested alongside a good one to show that it completes normally, with
    // a null asset and no error.
    std::shared_ptr<AssetBundleRequest> missing = bundle->LoadAssetAsync("nothing");
    bool completedInFrame = false;
    // The callback captures a local by reference, so the step that fires it has to run before this
    // test returns.
    hero->AddCompleted([&](AsyncOperation&) { completedInFrame = Application::IsInFrame(); });
    EXPECT_FALSE(hero->isDone());
    EXPECT_TRUE(Object::FindObjectsOfType<Settings>().empty()) << "nothing is read inside the call";

    // One step is enough for both requests. The callback records whether it ran inside a frame,
    // which tells completion by the engine loop from completion inside LoadAssetAsync.
    Application::Step(0.1);
    ASSERT_TRUE(hero->isDone());
    EXPECT_FALSE(hero->failed());
    EXPECT_TRUE(completedInFrame);
    ASSERT_TRUE(hero->asset());
    // A later immediate load returns the object the request produced, so both ways of loading
    // share one record of what was already read.
    EXPECT_TRUE(hero->asset() == bundle->LoadAsset("Hero.json"));
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->failed());
    EXPECT_FALSE(missing->asset());
}

TEST_F(AssetBundles, ABrokenEntryFailsItsLoadAndLeavesNothingBehind) {
    BundleBuilder builder("broken");
    // The volume is text where Settings holds a number, so reading fails after the class has been
    // recognised. The searches below then prove that no half-built Settings or Node stays alive.
    builder.AddData("Bad.json", R"({"class": "Test.Settings", "fields": {"volume": "loud", "nodes": [{"class": "Test.Node"}]}})");
    builder.AddData("Neither.json", R"({"fields": {}})");
    Ref<AssetBundle> bundle = AssetBundle::LoadFromMemory(builder.Build(), "broken");

    try {
        bundle->LoadAsset("Bad.json");
        FAIL();
    } catch (const DataFileException& e) {
        // The error's file is the bundle name, a colon and the entry name, which tells equal entry
        // names in different bundles apart.
        EXPECT_EQ(e.File(), "broken:Bad.json");
        EXPECT_NE(e.Where().find("volume"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Object::FindObjectsOfType<Settings>().empty());
    EXPECT_TRUE(Object::FindObjectsOfType<Node>().empty());
    try {
        bundle->LoadAsset("Neither.json");
        FAIL();
    } catch (const DataFileException& e) {
        EXPECT_EQ(std::string(e.what()), "broken:Neither.json: expected \"class\" (a data asset) or \"objects\" (an object template)");
    }

    // The same broken entry through a request: the exception does not escape from the step but
    // becomes the request's failed state and error text.
    std::shared_ptr<AssetBundleRequest> request = bundle->LoadAssetAsync("Bad.json");
    Application::Step(0.1);
    ASSERT_TRUE(request->isDone());
    EXPECT_TRUE(request->failed());
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(request->error().rfind("broken:Bad.json: ", 0), 0u) << request->error();
    EXPECT_FALSE(request->asset());
}

TEST_F(AssetBundles, UnloadKeepsOrDestroysWhatWasLoadedFromTheBundle) {
    Ref<AssetBundle> kept = AssetBundle::LoadFromMemory(BundleTesting::CharactersBundle(), "characters");
    Ref<Settings> survivor = kept->LoadAsset<Settings>("Hero.json");
    // Unload(false) still destroys the bundle object, so the reference tests false, while the
    // asset loaded from it lives on.
    kept->Unload(false);
    EXPECT_FALSE(kept);
    ASSERT_TRUE(survivor);
    EXPECT_EQ(survivor->title, "Hero");

    Ref<AssetBundle> dropped = AssetBundle::LoadFromMemory(BundleTesting::CharactersBundle(), "characters");
    Ref<Settings> hero = dropped->LoadAsset<Settings>("Hero.json");
    Ref<TextAsset> notes = dropped->LoadAsset<TextAsset>("notes.txt");
    // Copied before unloading, because the list belongs to the hero object and cannot be reached
    // through it once that is destroyed.
    const std::vector<Ref<Node>> nodes = hero->nodes;
    // Left pending on purpose: no step runs between this call and the unload, so the request finds
    // its bundle gone when it is processed.
    std::shared_ptr<AssetBundleRequest> late = dropped->LoadAssetAsync("Prefabs/Guard.json");
    dropped->Unload(true);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(hero);
    EXPECT_FALSE(notes);
    for (const Ref<Node>& node : nodes) EXPECT_FALSE(node) << "sub-objects go with their asset";
    EXPECT_TRUE(survivor) << "another bundle's assets stay";
    EXPECT_TRUE(Resources::Load<Settings>("configuration/runtimeconfiguration")) << "referenced resources stay";

    // The request must still finish, as a failure with a reason, so that code waiting for it does
    // not wait forever.
    Application::Step(0.1);
    ASSERT_TRUE(late->isDone());
    EXPECT_TRUE(late->failed());
    EXPECT_EQ(late->error(), "The asset bundle was unloaded before 'Prefabs/Guard.json' could be loaded from it.");
}

TEST_F(AssetBundles, FilesThatAreNoBundlesAreRefused) {
    const std::filesystem::path path = folder_ / "notabundle";
    // A minimal real bundle is written and loaded first, so that the refusals below cannot come
    // from LoadFromFile failing in general.
    BundleBuilder("x").AddText("a", "b").Write(path);
    EXPECT_TRUE(AssetBundle::LoadFromFile(path));
    EXPECT_THROW(AssetBundle::LoadFromFile(folder_ / "missing"), IOException);
    // A file that cannot be found is an IOException; content that is there but is not a bundle is
    // a DataFileException.
    EXPECT_THROW(AssetBundle::LoadFromMemory("{\"class\": \"Test.Settings\"}", "plain"), DataFileException);
}

} // namespace
