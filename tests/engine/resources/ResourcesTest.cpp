/*
 * Exercises the resources service from path lookup through instantiation to asynchronous loading
 * and unloading, against the small data tree that the fixture's SetUp hands to
 * Resources::Initialise. The suite names are aliases of that one fixture, so every test starts
 * from the same set-up. Comparing two Refs asks whether they name the same object, which is how
 * the tests tell a shared asset from a copy. A Ref turns false once its object is destroyed, and
 * the unloading tests rely on that. Deferred work needs Application::Step before its result can be
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/core/RectTransform.h"
#include "support/ExpectThrow.h"

namespace {

using namespace Engine;
using ResourcesTesting::AudioManager;
using ResourcesTesting::Door;
using ResourcesTesting::Manager;
using ResourcesTesting::ResourcesTest;
using ResourcesTesting::Settings;
using ResourcesTesting::SpecialAudioManager;
using Strings = std::vector<std::string>;

using ResourcePaths = ResourcesTest;

TEST_F(ResourcePaths, MatchCaseInsensitivelyAndReturnTheSameAsset) {
    Ref<Settings> settings = Resources::Load<Settings>("configuration/runtimeconfiguration");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(Resources::Load<Settings>("CONFIGURATION/RuntimeConfiguration") == settings) << "a file is read once";
    // A leading or trailing slash and a backslash as separator are normalised away along with
    // case, so this spelling reaches the asset already loaded.
    EXPECT_TRUE(Resources::Load<Settings>("/Configuration\\runtimeConfiguration/") == settings);
    EXPECT_TRUE(Resources::Load<Object>("configuration/runtimeconfiguration") == settings);
    EXPECT_FALSE(Resources::Load<Settings>("configuration/runtimeconfiguration.json")) << "resource paths have no extension";
    EXPECT_FALSE(Resources::Load<Settings>("configuration/nothing"));
    // Asking for the wrong type gives an empty Ref and no exception, just as a missing path does.
    EXPECT_FALSE(Resources::Load<TextAsset>("configuration/runtimeconfiguration")) << "not a text asset";
    EXPECT_FALSE(Resources::Load<Settings>("Prefabs/Door")) << "a template is no Settings";
    EXPECT_TRUE(Resources::Load<SceneObjectTemplate>("prefabs/door"));
}

TEST_F(ResourcePaths, PathsThatDifferByExtensionArePickedByType) {
    // Two files share this path once the extension is dropped, so the requested type is all that
    // separates them. Both loads run before the checks, to show that the first result does not
    // stand in for the second.
    Ref<TextAsset> text = Resources::Load<TextAsset>("dual/data");
    Ref<Settings> data = Resources::Load<Settings>("dual/data");
    ASSERT_TRUE(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(text->text(), "plain text");
    EXPECT_EQ(data->title, "data");
}

TEST_F(ResourcePaths, LoadAllGivesTheTextAssetsOfAFolderAndBelowInPathOrder) {
    std::vector<std::string> seen;
    for (const Ref<TextAsset>& text : Resources::LoadAll<TextAsset>("TEXTS")) seen.push_back(text->name() + "=" + text->text());
    // The order ignores case: by character code the capital G of Gamma would come before the b of
    // beta.
    EXPECT_EQ(seen, (Strings{"Alpha=alpha\n", "beta=b,1\nc,2\n", "Gamma=gamma"})) << "JSON files are no text assets";
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("texts/nothing").empty());
    EXPECT_EQ(Resources::LoadAll<TextAsset>("texts/alpha").size(), 1u) << "a path naming one file";
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("tex").empty()) << "a folder matches whole names only";
}

TEST_F(ResourcePaths, TemplatesAreFoundByComponentTypeWithDerivedClassesCounting) {
    auto names = [](const std::vector<Ref<SceneObjectTemplate>>& templates) {
        std::vector<std::string> found;
        for (const Ref<SceneObjectTemplate>& t : templates) found.push_back(t->name());
        return found;
    };
    // Both templates match because SpecialAudioManager derives from AudioManager, which derives
    // from Manager. The match runs one way: asking for SpecialAudioManager below leaves out the
    // template that has only the base class.
    EXPECT_EQ(names(Resources::LoadAllTemplatesWithComponent("Managers", TypeOf<AudioManager>())), (Strings{"AudioManager", "SpecialAudio"}));
    EXPECT_EQ(names(Resources::LoadAllTemplatesWithComponent("managers", TypeOf<Manager>())), (Strings{"AudioManager", "SpecialAudio"}));
    EXPECT_EQ(names(Resources::LoadAllTemplatesWithComponent("Managers", TypeOf<SpecialAudioManager>())), (Strings{"SpecialAudio"}));
    EXPECT_TRUE(Resources::LoadAllTemplatesWithComponent("Prefabs", TypeOf<Manager>()).empty());
    EXPECT_TRUE(Object::FindObjectsOfType<Manager>(true).empty()) << "loading a template makes no object";
}

// ---- Instantiation ----

using Instantiation = ResourcesTest;

TEST_F(Instantiation, CopiesStoredMembersAndPointsInnerReferencesIntoTheCopy) {
    Ref<SceneObjectTemplate> prefab = Resources::Load<SceneObjectTemplate>("prefabs/door");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->RootName(), "Door");
    Ref<SceneObject> first = Resources::Instantiate(prefab);
    Ref<SceneObject> second = Resources::Instantiate(prefab);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first->scene() == SceneRegistry::GetActiveScene());

    // Both instances are checked, since references wired to the template or to the other instance
    // could look right on one of them alone.
    for (const Ref<SceneObject>& instance : {first, second}) {
        Ref<Door> door = instance->GetComponent<Door>();
        ASSERT_TRUE(door);
        // Door copies its speed in the creation step, and the recorded value starts at -1 while
        // speed itself starts at 1. Seeing 4 therefore proves that the stored members are filled
        // in before the creation step runs.
        EXPECT_EQ(door->speedAtCreation, 4.0f);
        EXPECT_TRUE(door->hinge == instance->transform()->GetChild(0)) << "the instance's own child";
        EXPECT_TRUE(door->handle == instance->transform()->GetChild(0)->sceneObject());
        EXPECT_TRUE(door->partner == door) << "a reference to the template's own root component";
        EXPECT_TRUE(door->settings == Resources::Load<Settings>("configuration/runtimeconfiguration")) << "assets are shared";
        EXPECT_EQ(instance->transform()->GetChild(0)->localPosition(), Vector3(0.5f, 0, 0));
    }

    // A copy of a live object: stored members as they are now, run-time members fresh.
    Ref<Door> original = first->GetComponent<Door>();
    // These values differ from the template's, so a copy made from the template instead of the
    // live object would fail the checks below.
    original->speed = 9.0f;
    original->openCount = 5;
    original->notes = {"x"};
    Ref<SceneObject> parent = SceneObject::Create("Parent");
    // The offset tells the two ways of parenting apart: if the world position were kept, the
    // copy's local x would be 10 less than that of the original.
    parent->transform()->SetLocalPosition(Vector3(10, 0, 0));
    // A rotation about all three axes, compared exactly later, would show rounding if the copy
    // went through angles on its way.
    first->transform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    Ref<SceneObject> copy = Resources::Instantiate(first, parent->transform());
    Ref<Door> copied = copy->GetComponent<Door>();
    EXPECT_EQ(copied->speedAtCreation, 9.0f);
    EXPECT_EQ(copied->notes, (Strings{"x"}));
    EXPECT_EQ(copied->openCount, 0);
    EXPECT_TRUE(copied->hinge == copy->transform()->GetChild(0));
    EXPECT_TRUE(copied->partner == copied);
    EXPECT_TRUE(copied->settings == original->settings);
    EXPECT_TRUE(copy->transform()->parent() == parent->transform());
    EXPECT_EQ(copy->transform()->localPosition(), first->transform()->localPosition()) << "the local pose is kept under a parent";
    EXPECT_TRUE(copy->transform()->localRotation() == first->transform()->localRotation()) << "exactly";
}

TEST_F(Instantiation, ReferencesBetweenComponentsOfAUiObjectSurviveACopy) {
    // A rect transform is listed among the components, so references count it too.
    Ref<SceneObject> original = SceneObject::Create("Panel");
    // Added before the doors so that it takes a place ahead of them. If the copy counted
    // components without it, the partner references would land on the wrong entries.
    original->AddComponent<UI::RectTransform>();
    Ref<Door> first = original->AddComponent<Door>();
    Ref<Door> second = original->AddComponent<Door>();
    // The doors point at each other and not at themselves, so a reference resolved merely to the
    // first Door would be caught in one of the two directions.
    first->partner = second;
    second->partner = first;
    first->hinge = original->transform();

    Ref<SceneObject> copy = Resources::Instantiate(original);
    const std::vector<Ref<Door>> doors = copy->GetComponents<Door>();
    // Stops the test here on a wrong count, because the checks below index both entries.
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_TRUE(doors[0]->partner == doors[1]);
    EXPECT_TRUE(doors[1]->partner == doors[0]);
    EXPECT_TRUE(copy->GetComponent<UI::RectTransform>());
    EXPECT_TRUE(doors[0]->hinge == copy->transform());
}

TEST_F(Instantiation, CopiesOfLiveObjectsKeepEveryKindOfStoredValue) {
    using ResourcesTesting::Access;
    using ResourcesTesting::Inventory;
    using ResourcesTesting::Mood;
    Ref<SceneObject> original = SceneObject::Create("Bag");
    Ref<Inventory> inventory = original->AddComponent<Inventory>();
    inventory->limits = {{"b", 2}, {"a", 1}};
    inventory->byNumber = {{-3, "minus three"}, {7, "seven"}};
    // Values such as 0.1f have no exact binary form. The exact comparisons below fail if a copy
    // loses digits on the way, for instance through short decimal text.
    inventory->byMood = {{Mood::Angry, 0.1f}};
    inventory->mood = Mood::Angry;
    // Read is 1 and Write is 2, so 3 means both flags together. No single enumerator has this
    // value, and a copy that went by one name would lose it.
    inventory->access = static_cast<Access>(3);
    inventory->stats = {4, 0.3f};
    inventory->lucky = 13;
    // Held through a pointer to Shape, so the copy has to keep the run-time class. A plain Shape
    // in its place would make the dynamic cast below give null and lose the radius.
    auto circle = std::make_shared<ResourcesTesting::Circle>();
    circle->radius = 0.7f;
    inventory->shape = circle;
    inventory->history = {{1, 1.5f}, {2, 2.5f}};
    inventory->anything = Value("text");
    Ref<SceneObject> child = SceneObject::Create("Pocket");
    child->transform()->SetParent(original->transform());
    child->SetActive(false);

    Ref<SceneObject> copy = Resources::Instantiate(original);
    Ref<Inventory> copied = copy->GetComponent<Inventory>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->limits, inventory->limits);
    EXPECT_EQ(copied->byNumber, inventory->byNumber);
    EXPECT_EQ(copied->byMood, inventory->byMood);
    EXPECT_EQ(copied->mood, Mood::Angry);
    EXPECT_EQ(copied->access, static_cast<Access>(3));
    EXPECT_EQ(copied->stats.strength, 4);
    EXPECT_EQ(copied->stats.speed, 0.3f);
    EXPECT_EQ(copied->lucky, 13);
    auto copiedCircle = std::dynamic_pointer_cast<ResourcesTesting::Circle>(copied->shape);
    ASSERT_TRUE(copiedCircle);
    EXPECT_NE(copiedCircle, circle) << "a class instance is copied, not shared";
    EXPECT_EQ(copiedCircle->radius, 0.7f);
    ASSERT_EQ(copied->history.size(), 2u);
    EXPECT_EQ(copied->history[1].speed, 2.5f);
    EXPECT_EQ(copied->anything.AsString(), "text");
    // Left unset in the original, so an empty reference has to stay empty through the copy.
    EXPECT_FALSE(copied->settings);
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->name(), "Pocket");
    EXPECT_FALSE(copy->transform()->GetChild(0)->sceneObject()->activeSelf()) << "active flags are copied";
}

TEST_F(Instantiation, RefusesNullAndEmptyTemplates) {
    EXPECT_THROW(Resources::Instantiate(Ref<SceneObjectTemplate>()), ArgumentNullException);
    // A template that exists but has no content is a different error from a null one: the state is
    // wrong, not the argument, and the message gives its name.
    Ref<SceneObjectTemplate> empty = DataObject::CreateInstance<SceneObjectTemplate>();
    empty->SetName("Blank");
    TestSupport::ExpectThrows<InvalidOperationException>(
        [&] { Resources::Instantiate(empty); },
        "The object template 'Blank' is empty.");
}

// ---- Loading as an operation, failures, unloading ----

using AssetLoading = ResourcesTest;

TEST_F(AssetLoading, RequestsCompleteOnALaterFrame) {
    std::shared_ptr<ResourceRequest> found = Resources::LoadAsync<Settings>("Configuration/RuntimeConfiguration");
    std::shared_ptr<ResourceRequest> missing = Resources::LoadAsync<Settings>("configuration/missing");
    // The same path makes Load throw. Here the exception has to be kept in the request and
    // reported through failed() and error(), so neither this call nor the frame step throws.
    std::shared_ptr<ResourceRequest> broken = Resources::LoadAsync<Settings>("broken/outer");
    EXPECT_FALSE(found->isDone());
    EXPECT_FALSE(found->asset());
    EXPECT_TRUE(Object::FindObjectsOfType<Settings>(true).empty()) << "nothing is read inside the call";
    Application::Step(0.1);
    EXPECT_TRUE(found->isDone());
    EXPECT_FALSE(found->failed());
    EXPECT_TRUE(found->asset() == Resources::Load<Settings>("configuration/runtimeconfiguration"));
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->failed()) << "a path with no asset is no failure";
    EXPECT_FALSE(missing->asset());
    EXPECT_TRUE(broken->failed());
    // The message gives the file with its spelling on disk, although the request was in lower
    // case, and then the member. Elements count from 0, so levels[1] is the second one.
    EXPECT_EQ(broken->error(), "engine/resources/Broken/Outer.json: Test.Settings.levels[1]: expected an integer");
}

TEST_F(AssetLoading, AFailedLoadLeavesNothingOfWhatItLoaded) {
    EXPECT_THROW(Resources::Load<Settings>("broken/outer"), DataFileException);
    EXPECT_TRUE(Object::FindObjectsOfType<Settings>(true).empty()) << "the asset it named went with it";
    Ref<Settings> fine = Resources::Load<Settings>("broken/fine");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->title, "fine");
    // The log holds a single entry, so neither the failed asset nor the one it named was enabled
    // before the error was found. Enabling has to wait until everything a load needs has been
    // read.
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Settings:Enable fine"})) << "no enable step ran for the failed load";
}

TEST_F(AssetLoading, AssetsMayNameEachOther) {
    Ref<Settings> a = Resources::Load<Settings>("cycle/a");
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->next);
    EXPECT_EQ(a->next->title, "B");
    // The way back from B must find the A that is still being loaded. Reading A anew at that point
    // would give a second object, or a load without end.
    EXPECT_TRUE(a->next->next == a);
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Settings:Enable B", "Settings:Enable A"})) << "the named asset first";
}

TEST_F(AssetLoading, UnloadUnusedAssetsKeepsWhatLiveObjectsReference) {
    Ref<Door> door = SceneObject::Create("Door")->AddComponent<Door>();
    // This Ref is a registered field of a live component, and that makes the asset count as used.
    // The local Refs below do not count: unused and prefab are still in scope when their objects
    // are destroyed.
    door->settings = Resources::Load<Settings>("configuration/runtimeconfiguration");
    Ref<Settings> unused = Resources::Load<Settings>("broken/fine");
    Ref<SceneObjectTemplate> prefab = Resources::Load<SceneObjectTemplate>("prefabs/door");
    Ref<Settings> made = DataObject::CreateInstance<Settings>();
    // Puts the asset one step further away, behind a data object that no scene object holds, so
    // the search for used assets has to start from such objects as well.
    made->next = Resources::Load<Settings>("dual/data");
    ASSERT_TRUE(unused);

    std::shared_ptr<AsyncOperation> operation = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(operation->isDone());
    // The call only schedules the work, so a caller can still use the asset until the next step.
    EXPECT_TRUE(unused);
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(door->settings) << "held by a component";
    EXPECT_TRUE(door->settings->nodes[0] && door->settings->nodes[1]) << "sub-objects held by a held asset";
    EXPECT_TRUE(made->next) << "held by a data object made at run time";
    EXPECT_TRUE(made) << "data objects made at run time are not the service's";
    EXPECT_FALSE(unused);
    EXPECT_FALSE(prefab);
    Ref<Settings> again = Resources::Load<Settings>("broken/fine");
    EXPECT_TRUE(again) << "an unloaded asset is read again";
    // The old Ref stays dead and does not turn to the newly read object, so code that kept it must
    // load the asset again.
    EXPECT_FALSE(again == unused);
}

TEST_F(AssetLoading, UnloadAssetDestroysOneAssetOnly) {
    Ref<Settings> settings = Resources::Load<Settings>("configuration/runtimeconfiguration");
    // Taken before the unload, since the asset's members cannot be reached through its Ref
    // afterwards. The sub-object outlives the asset that listed it.
    Ref<ResourcesTesting::Node> node = settings->nodes[0];
    Resources::UnloadAsset(settings);
    EXPECT_FALSE(settings);
    EXPECT_TRUE(node);
    // The Ref is already dead here, and unloading it again does nothing.
    EXPECT_NO_THROW(Resources::UnloadAsset(settings));
    Ref<SceneObject> object = SceneObject::Create("Object");
    // Scene objects and their components are not assets, so they are refused, and the object is
    // left alive.
    EXPECT_THROW(Resources::UnloadAsset(object), ArgumentException);
    EXPECT_THROW(Resources::UnloadAsset(object->transform()), ArgumentException);
    EXPECT_TRUE(object);
}

} // namespace
