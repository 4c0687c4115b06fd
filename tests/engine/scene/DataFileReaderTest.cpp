/*
 * Feeds JSON scenes, templates and data assets to the reader and checks both what is built and how
 * misfits are reported. Scenes are loaded by name through SceneRegistry and finish when the engine
 * is stepped, while the error tables pass their text straight to Parse and on to the populate,
 * template or asset call. An expected error starts with the file name and, where a member is at
 * fault, gives the path to it; objects made before the failure must be gone. The later groups
 * register small data classes of their own to test callbacks and number ranges.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/ResourcesFixture.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/scene/SceneRegistry.h"
#include "support/ExpectThrow.h"

namespace {

using namespace Engine;
using ResourcesTesting::Door;
using ResourcesTesting::Node;
using ResourcesTesting::ResourcesTest;
using ResourcesTesting::Settings;
using Strings = std::vector<std::string>;

// Keeps the registry's order, in which scenes appear as they were loaded, so comparisons check the
// order too.
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < SceneRegistry::sceneCount(); ++i) names.push_back(SceneRegistry::GetSceneAt(i).name());
    return names;
}

// Keeps the order of the list. Each reference is followed without a check, so none may be empty.
std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& object : objects) names.push_back(object->name());
    return names;
}

// Looks at root objects only and returns the first match. Without a match the result is an empty
// reference, so a caller that uses it directly relies on the object being in the scene.
Ref<SceneObject> RootNamed(const Scene& scene, const std::string& name) {
    for (const Ref<SceneObject>& root : scene.GetRootSceneObjects())
        if (root->name() == name) return root;
    return {};
}

// Starts a load and brings it to its end with one frame. A failed load is done as well, so callers
// still have to check failed() themselves.
std::shared_ptr<AsyncOperation> LoadAndStep(const std::string& name, LoadSceneMode mode) {
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync(name, mode);
    EXPECT_FALSE(operation->isDone()) << "never inside the call";
    Application::Step(0.1);
    EXPECT_TRUE(operation->isDone());
    return operation;
}

using SceneFiles = ResourcesTest;

TEST_F(SceneFiles, FillStoredMembersAndReferencesBeforeAnyCreationStep) {
    std::shared_ptr<AsyncOperation> operation = LoadAndStep("Level", LoadSceneMode::Additive);
    ASSERT_FALSE(operation->failed()) << operation->error();
    const Scene level = SceneRegistry::GetSceneByName("Level");
    EXPECT_EQ(Names(level.GetRootSceneObjects()), (Strings{"Door", "Back Door"}));

    Ref<SceneObject> doorObject = RootNamed(level, "Door");
    Ref<Door> door = doorObject->GetComponent<Door>();
    ASSERT_TRUE(door);
    EXPECT_TRUE(door->created);
    // The values captured at creation are the point of this test: the current members alone could
    // not tell whether the reader filled them before or after the creation step.
    EXPECT_EQ(door->speedAtCreation, 2.5f);
    EXPECT_TRUE(door->hingeAtCreation);
    EXPECT_TRUE(door->settingsEnabledAtCreation) << "assets a scene names are enabled before its creation steps";
    EXPECT_EQ(door->notes, (Strings{"a", "b"}));

    // Object keys and the transform.
    EXPECT_EQ(doorObject->layer(), 3);
    EXPECT_EQ(doorObject->tag(), "Exit");
    Ref<Transform> transform = doorObject->transform();
    EXPECT_EQ(transform->localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(transform->localScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(transform->localRotation() == Quaternion::Euler(0, 90, 0));
    ASSERT_EQ(transform->childCount(), 2);
    EXPECT_EQ(transform->GetChild(0)->name(), "Hinge");
    EXPECT_EQ(transform->GetChild(1)->name(), "Handle");

    // References within the file: a transform, a scene object, a component by type and by class.
    EXPECT_TRUE(door->hinge == transform->GetChild(0));
    EXPECT_TRUE(door->handle == transform->GetChild(1)->sceneObject());
    Ref<SceneObject> backObject = RootNamed(level, "Back Door");
    Ref<Door> back = backObject->GetComponent<Door>();
    // The doors name each other, so one of the two references points forward in the file. It can
    // be resolved only once the later object exists.
    EXPECT_TRUE(door->partner == back);
    EXPECT_TRUE(back->partner == door);

    // An inactive object's behaviour waits for its activation; a disabled one is still created.
    Ref<Door> handleDoor = door->handle->GetComponent<Door>();
    EXPECT_FALSE(door->handle->activeSelf());
    EXPECT_FALSE(handleDoor->created);
    EXPECT_TRUE(back->created);
    // Being disabled is separate from being created: this door has run its creation step although
    // it is switched off.
    EXPECT_FALSE(back->enabled());
    EXPECT_FALSE(back->isActiveAndEnabled());
}

TEST_F(SceneFiles, DataAssetsReadEveryMemberKind) {
    Ref<Settings> settings = Resources::Load<Settings>("Configuration/RuntimeConfiguration");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->name(), "RuntimeConfiguration");
    EXPECT_EQ(settings->volume, 7);
    EXPECT_EQ(settings->title, "Runtime");
    EXPECT_EQ(settings->levels, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(settings->limits, (std::map<std::string, int>{{"max", 10}, {"min", 1}}));
    EXPECT_EQ(settings->mood, ResourcesTesting::Mood::Angry);
    EXPECT_EQ(static_cast<int>(settings->access), 3) << "flag names joined with commas";
    EXPECT_EQ(settings->stats.strength, 5) << "a struct as the array of its members";
    EXPECT_EQ(settings->stats.speed, 1.5f);
    EXPECT_FALSE(settings->lucky.has_value());
    auto circle = std::dynamic_pointer_cast<ResourcesTesting::Circle>(settings->shape);
    // The member holds a base class pointer, so the cast succeeds only if the reader built the
    // class named in the file.
    ASSERT_TRUE(circle) << "a derived class named with \"class\"";
    EXPECT_EQ(circle->size, 2.0f);
    EXPECT_EQ(circle->radius, 0.5f);
    EXPECT_EQ(settings->cache, 0);

    // Sub-objects: data objects of their own, enabled before the asset that holds them.
    ASSERT_EQ(settings->nodes.size(), 2u);
    EXPECT_EQ(settings->nodes[0]->name(), "first");
    EXPECT_EQ(settings->nodes[1]->name(), "Node");
    EXPECT_EQ(settings->nodes[1]->key, "loc_b");
    EXPECT_TRUE(settings->nodesEnabledFirst);
    // Sub-objects are enabled in list order and the asset last, so its enable step can rely on its
    // nodes being ready.
    EXPECT_EQ(EngineTesting::Log(), (Strings{"Node:Enable loc_a", "Node:Enable loc_b", "Settings:Enable Runtime"}));
}

TEST_F(SceneFiles, AdditiveSingleAndUnloadByName) {
    Ref<SceneObject> kept = SceneObject::Create("Kept");
    // Without this mark the object would go with its scene in the single load further down.
    Object::DontDestroyOnLoad(kept);
    ASSERT_FALSE(LoadAndStep("Level", LoadSceneMode::Additive)->failed());
    ASSERT_FALSE(LoadAndStep("Other", LoadSceneMode::Additive)->failed());
    EXPECT_EQ(SceneNames(), (Strings{"Untitled", "Level", "Other"}));
    // An additive load extends the list but leaves the active scene as it was.
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Untitled");

    ASSERT_FALSE(LoadAndStep("Other", LoadSceneMode::Single)->failed());
    EXPECT_EQ(SceneNames(), (Strings{"Other"})) << "a single load replaces every loaded scene, the same name included";
    // The former active scene has been replaced, so the newly loaded one takes its place.
    EXPECT_EQ(SceneRegistry::GetActiveScene().name(), "Other");
    EXPECT_TRUE(kept) << "objects kept across loads survive";

    ASSERT_FALSE(LoadAndStep("Level", LoadSceneMode::Additive)->failed());
    // Other has been the active scene since the single load, so this unloads the active scene
    // while Level stays.
    std::shared_ptr<AsyncOperation> unload = SceneRegistry::UnloadSceneAsync("Other");
    Application::Step(0.1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(unload->failed());
    EXPECT_EQ(SceneNames(), (Strings{"Level"}));
    // The three are on Door, Back Door and the inactive Handle, so the search has to include
    // inactive objects to find them all.
    EXPECT_EQ(Object::FindObjectsOfType<Door>(true).size(), 3u) << "only the Level scene's doors remain";
}

// One row of the table: the name of the test case, the scene name to load and the complete error
// text.
struct FailedScene {
    const char* name;
    const char* scene;
    const char* error;
};

// GoogleTest finds this overload through the argument's type and prints the row's name in place of
// the raw bytes of the struct.
void PrintTo(const FailedScene& row, std::ostream* out) { *out << row.name; }

class SceneLoadFailure : public ResourcesTest, public ::testing::WithParamInterface<FailedScene> {};

TEST_P(SceneLoadFailure, IsAFailedOperationThatLeavesNothing) {
    const FailedScene& row = GetParam();
    // The operation does not finish inside this call, so the handler added next is in place before
    // the step that runs it.
    std::shared_ptr<AsyncOperation> operation = SceneRegistry::LoadSceneAsync(row.scene, LoadSceneMode::Additive);
    std::string seen;
    // Storing "completed" on success keeps an unexpected success apart from a handler that was not
    // called, which would leave the text empty.
    operation->AddCompleted([&](AsyncOperation& done) { seen = done.failed() ? done.error() : "completed"; });
    Application::Step(0.1);
    EXPECT_EQ(seen, row.error);
    // Only the scene that was there at the start remains, so the failed one is gone from the
    // registry as well.
    EXPECT_EQ(SceneNames(), (Strings{"Untitled"}));
    EXPECT_TRUE(Object::FindObjectsOfType<SceneObject>(true).empty()) << "a partly built scene is removed";
    // The operation alone carries the failure; it is not reported a second time as an application
    // error.
    EXPECT_TRUE(Application::Errors().empty());
}

// The first three rows fail on the name itself. The last one names a scene that exists but has a
// bad member, so it fails while the file is being read. Row names become part of the test names
// and so have to be plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    SceneFiles, SceneLoadFailure,
    ::testing::Values(FailedScene{"UnknownName", "Nowhere", "The scene 'Nowhere' cannot be loaded: there is no scene of that name."},
                      FailedScene{"EmptyName", "", "The scene cannot be loaded: its name is empty."},
                      FailedScene{"NameIsCaseSensitive", "level", "The scene 'level' cannot be loaded: there is no scene of that name."},
                      FailedScene{"BadMember", "Broken", "engine/scenes/Broken.scene.json: Test.Door.speed: expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Errors: every kind of misfit names the file and the member ----

enum class Kind { Scene, Template, Data };

// One malformed text with its expected error. The kind selects the reader call and the file name;
// the error leaves out the file name, which the test puts in front.
struct BadFile {
    const char* name;
    Kind kind;
    std::string text;
    std::string error;
};

// Nests the given number of arrays inside two objects, the file itself and its "fields", so the
// depth is levels + 2. Deep(63) therefore makes 65 levels.
std::string Deep(int levels) {
    std::string text = R"({"class": "Test.Settings", "fields": {"levels": )";
    for (int i = 0; i < levels; ++i) text += "[";
    for (int i = 0; i < levels; ++i) text += "]";
    return text + "}}";
}

// Builds a scene file with one object that carries one Test.Door. The argument is pasted in
// unchanged, so it has to be a complete JSON object with its own braces.
std::string OneDoor(const std::string& fields) {
    return R"({"objects": [{"id": 1, "name": "Door", "components": [{"class": "Test.Door", "fields": )" + fields + "}]}]}";
}

void PrintTo(const BadFile& row, std::ostream* out) { *out << row.name; }

class DataFileErrors : public ResourcesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(DataFileErrors, NameTheFileAndTheMember) {
    const BadFile& row = GetParam();
    // The text comes from the row, so this name serves as the label that errors must carry.
    const std::string file = row.kind == Kind::Data ? "bad.json" : "bad.scene.json";
    // Stays as it is when the reader accepts the text, so the comparison below then fails with a
    // readable message.
    std::string message = "no exception";
    const Scene target = SceneRegistry::CreateScene("Target");
    try {
        const DataDocument document = DataFileReader::Parse(row.text, file);
        switch (row.kind) {
        case Kind::Scene: DataFileReader::PopulateScene(document, target); break;
        case Kind::Template:
            // Inspection runs first, as either call may find the misfit; the row only fixes the
            // message that comes out.
            DataFileReader::InspectTemplate(document);
            DataFileReader::InstantiateTemplate(document, target, {});
            break;
        case Kind::Data: DataFileReader::ReadDataAsset(document, "bad", {}); break;
        }
    } catch (const DataFileException& e) {
        message = e.what();
        // The file name is also kept apart from the message, so a caller need not cut it out of
        // the text.
        EXPECT_EQ(e.File(), file);
    }
    EXPECT_EQ(message, file + ": " + row.error);
    EXPECT_TRUE(Object::FindObjectsOfType<Settings>(true).empty()) << "the file's data objects are gone";
    // Nodes are checked separately because they are made as sub-objects. In the SubObjectMember
    // row the first node is well formed and the second is not, and neither may remain.
    EXPECT_TRUE(Object::FindObjectsOfType<Node>(true).empty());
    // Checked for templates only: the rows for scenes make no statement about what stays in the
    // target after a failure.
    if (row.kind == Kind::Template) {
        EXPECT_EQ(target.rootCount(), 0) << "nothing of a failed instance stays";
    }
}

// Misfits in the object layout are named by position, as in objects[0].layer, and those in stored
// members by class, as in Test.Door.notes[1]. The two numeric mood rows lie one past either end of
// a 32-bit signed integer. TemplateMember has its mistake in the third object, so a failure late
// in the file must still leave the target empty. MalformedJson expects the JSON library's own
// wording, so that row depends on it; column 51 is the brace after the trailing comma.
INSTANTIATE_TEST_SUITE_P(
    DataFiles, DataFileErrors,
    ::testing::Values(
        BadFile{"UnknownClass", Kind::Scene, R"({"objects": [{"components": [{"class": "Test.Nope"}]}]})",
                "objects[0].components[0].class: unknown class 'Test.Nope'"},
        BadFile{"NotAComponent", Kind::Scene, R"({"objects": [{"components": [{"class": "Test.Settings"}]}]})",
                "objects[0].components[0].class: 'Test.Settings' is not a component class"},
        BadFile{"UnknownMember", Kind::Scene, OneDoor(R"({"sped": 2})"), "Test.Door.sped: unknown member"},
        BadFile{"RunTimeMember", Kind::Scene, OneDoor(R"({"openCount": 2})"), "Test.Door.openCount: not a stored member"},
        BadFile{"WrongType", Kind::Scene, OneDoor(R"({"speed": "fast"})"), "Test.Door.speed: expected a number"},
        BadFile{"WrongListItem", Kind::Scene, OneDoor(R"({"notes": ["a", 2]})"), "Test.Door.notes[1]: expected a string"},
        BadFile{"DanglingRef", Kind::Scene, OneDoor(R"({"hinge": {"ref": 9}})"), "Test.Door.hinge: no object with the id 9 in the file"},
        BadFile{"RefOfWrongType", Kind::Scene,
                R"({"objects": [{"id": 1, "components": [{"class": "Test.Door", "fields": {"partner": {"ref": 2}}}]}, {"id": 2}]})",
                "Test.Door.partner: the object with the id 2 has no component of type Test.Door"},
        BadFile{"MissingAsset", Kind::Scene, OneDoor(R"({"settings": {"asset": "nowhere/none"}})"),
                "Test.Door.settings: no asset at 'nowhere/none'"},
        BadFile{"AssetOfWrongType", Kind::Scene, OneDoor(R"({"settings": {"asset": "texts/alpha"}})"),
                "Test.Door.settings: expected a Test.Settings, found a Engine.TextAsset"},
        BadFile{"ParentNotEarlier", Kind::Scene, R"({"objects": [{"id": 1, "parent": 2}, {"id": 2}]})",
                "objects[0].parent: no earlier object has the id 2"},
        BadFile{"IdTwice", Kind::Scene, R"({"objects": [{"id": 1}, {"id": 1}]})", "objects[1].id: the id 1 is used twice"},
        BadFile{"LayerOutOfRange", Kind::Scene, R"({"objects": [{"layer": 32}]})", "objects[0].layer: expected a layer number from 0 to 31"},
        BadFile{"UnknownObjectKey", Kind::Scene, R"({"objects": [{"nmae": "Door"}]})", "objects[0].nmae: unknown member"},
        BadFile{"TwoRoots", Kind::Template, R"({"objects": [{"name": "A"}, {"name": "B"}]})",
                "objects: an object template has exactly one root object; this file has 2"},
        BadFile{"TemplateMember", Kind::Template,
                R"({"objects": [{"id": 1, "components": [{"class": "Test.Door", "fields": {"hinge": {"ref": 2}}}]}, {"id": 2, "parent": 1}, {"id": 3, "parent": 2, "components": [{"class": "Test.Door", "fields": {"speed": true}}]}]})",
                "Test.Door.speed: expected a number"},
        BadFile{"DataUnknownClass", Kind::Data, R"({"class": "Test.Nope"})", "class: unknown class 'Test.Nope'"},
        BadFile{"DataNotADataClass", Kind::Data, R"({"class": "Test.Door"})", "class: 'Test.Door' is not a data object class"},
        BadFile{"NestedStructMember", Kind::Data, R"({"class": "Test.Settings", "fields": {"stats": {"strength": 1.5}}})",
                "Test.Settings.stats.strength: expected an integer"},
        BadFile{"OutOfRange", Kind::Data, R"({"class": "Test.Settings", "fields": {"volume": 3000000000}})",
                "Test.Settings.volume: 3000000000 is out of range for System.Int32"},
        BadFile{"EnumAboveItsType", Kind::Data, R"({"class": "Test.Settings", "fields": {"mood": 2147483648}})",
                "Test.Settings.mood: 2147483648 is out of range for Test.Mood"},
        BadFile{"EnumBelowItsType", Kind::Data, R"({"class": "Test.Settings", "fields": {"mood": -2147483649}})",
                "Test.Settings.mood: -2147483649 is out of range for Test.Mood"},
        BadFile{"ZeroQuaternion", Kind::Scene, R"({"objects": [{"transform": {"rotation": [0, 0, 0, 0]}}]})",
                "objects[0].transform.rotation: a quaternion of zeros is no rotation"},
        BadFile{"ZeroQuaternionInTemplate", Kind::Template, R"({"objects": [{"transform": {"rotation": [0.0, -0.0, 0, 0]}}]})",
                "objects[0].transform.rotation: a quaternion of zeros is no rotation"},
        BadFile{"UnknownEnumName", Kind::Data, R"({"class": "Test.Settings", "fields": {"mood": "Sleepy"}})",
                "Test.Settings.mood: 'Sleepy' is not a member of Test.Mood"},
        BadFile{"StructArrayLength", Kind::Data, R"({"class": "Test.Settings", "fields": {"stats": [1]}})",
                "Test.Settings.stats: expected an array of the 2 members strength, speed"},
        BadFile{"SubObjectMember", Kind::Data,
                R"({"class": "Test.Settings", "fields": {"nodes": [{"class": "Test.Node", "fields": {"key": "a"}}, {"class": "Test.Node", "fields": {"kye": "b"}}]}})",
                "Test.Settings.nodes[1].kye: unknown member"},
        BadFile{"RefInDataAsset", Kind::Data, R"({"class": "Test.Settings", "fields": {"next": {"ref": 1}}})",
                "Test.Settings.next: {\"ref\": id} names an object of a scene or template file; this file has no objects"},
        BadFile{"MalformedJson", Kind::Data, R"({"class": "Test.Settings", "fields": {"volume": 3,}})",
                "the text is not valid JSON: parse error at line 1, column 51: syntax error while parsing object key - unexpected '}'; "
                "expected string literal"},
        BadFile{"RepeatedMember", Kind::Data, R"({"class": "Test.Settings", "class": "Test.Node"})",
                "the member 'class' is given twice in one object"},
        BadFile{"TooDeep", Kind::Data, Deep(63), "the text is nested deeper than 64 levels"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DataFileLimits, DepthAndSizeAreBounded) {
    // 62 arrays inside the file's two objects: 64 levels, the most that is read.
    EXPECT_NO_THROW(DataFileReader::Parse(Deep(62), "deep.json"));
    // One byte over the limit of 64 * 1024 * 1024. Blanks alone are not valid JSON either, so
    // getting the size message shows that the length is checked before the text is parsed.
    TestSupport::ExpectThrows<DataFileException>(
        [&] { DataFileReader::Parse(std::string(DataFileReader::kMaxFileBytes + 1, ' '), "big.json"); },
        "big.json: the text is 67108865 bytes long, more than the limit of 67108864");
}

} // namespace

namespace {

using namespace Engine;

// Rebuilds a lookup from its stored list after reading, as data storage assets do; a repeated key
// fails the load.
class Table : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(Table, DataObject)
public:
    std::vector<std::string> keys;
    // Left out of Reflect, so a file cannot fill it and it has to be rebuilt from the keys.
    std::set<std::string> lookup;
    bool builtBeforeEnable = false;

    void OnBeforeSerialise() override {}
    // Runs once the keys have been read. For a repeated key insert returns false in its second
    // part, and the exception thrown here leaves the reader as a DataFileException with the file
    // and class name in front.
    void OnAfterDeserialise() override {
        for (const std::string& key : keys)
            if (!lookup.insert(key).second) throw ArgumentException("An item with the same key has already been added. Key: " + key);
    }
    static void Reflect(TypeBuilder<Table>& b) { b.Field("keys", &Table::keys); }

protected:
    // Records whether the lookup was complete when this step ran. Without the test for empty keys,
    // a table that had read nothing would pass too, because 0 equals 0.
    void EnableStep() override { builtBeforeEnable = lookup.size() == keys.size() && !keys.empty(); }
};

class SerialisationCallbacks : public ResourcesTesting::ResourcesTest {
protected:
    // The base call has to stay, since it registers the types that the resources fixture brings
    // along. Table is added under the name that the JSON gives as its class.
    void RegisterTypes(Registry& registry) override {
        ResourcesTest::RegisterTypes(registry);
        registry.Class<Table>("Test.Table");
    }
    // Turns success and failure into text, so that a test can compare both in the same way. The
    // reference is assigned last and keeps its earlier value when reading fails.
    static std::string Read(const std::string& text, Ref<Table>& table) {
        try {
            DataFileReader::LoadedData loaded = DataFileReader::ReadDataAsset(DataFileReader::Parse(text, "table.json"), "table", {});
            // Finishing is a separate pass after the whole file has been read, so the callbacks
            // have already run by then.
            for (const Ref<DataObject>& made : loaded.made) DataObject::FinishLoading(made);
            table = loaded.asset.As<Table>();
            return "read";
        } catch (const DataFileException& e) {
            return e.what();
        }
    }
};

TEST_F(SerialisationCallbacks, RunAfterTheMembersAreReadAndBeforeTheEnableStep) {
    Ref<Table> table;
    ASSERT_EQ(Read(R"({"class": "Test.Table", "fields": {"keys": ["a", "b"]}})", table), "read");
    EXPECT_EQ(table->lookup, (std::set<std::string>{"a", "b"}));
    EXPECT_TRUE(table->builtBeforeEnable);
    // The reference still holds the first table during this failing read, so the single table
    // counted below is that one.
    EXPECT_EQ(Read(R"({"class": "Test.Table", "fields": {"keys": ["a", "a"]}})", table),
              "table.json: Test.Table: An item with the same key has already been added. Key: a");
    EXPECT_TRUE(Object::FindObjectsOfType<Table>(true).size() == 1u) << "the failed one is gone";
}

} // namespace

namespace {

using namespace Engine;

// The two enumerations cover a signed and an unsigned type narrower than int: Shade can hold -128
// to 127 and Tone 0 to 65535.
enum class Shade : std::int8_t { Dark = -1, Light = 1 };
enum class Tone : std::uint16_t { Low = 0, High = 65535 };

// Holds enumerations both as single members and as list items, because an error in a list must
// also give the index.
class Palette : public DataObject {
    ENGINE_REFLECTED(Palette, DataObject)
public:
    Shade shade = Shade::Light;
    Tone tone = Tone::Low;
    std::vector<Shade> shades;
    // The names given here are the keys used in the file and the ones that appear in error paths.
    static void Reflect(TypeBuilder<Palette>& b) {
        b.Field("shade", &Palette::shade);
        b.Field("tone", &Palette::tone);
        b.Field("shades", &Palette::shades);
    }
};

class EnumerationRange : public ResourcesTesting::ResourcesTest {
protected:
    void RegisterTypes(Registry& registry) override {
        ResourcesTest::RegisterTypes(registry);
        // A range error names the type by the first argument; the pairs give the names of its
        // members.
        registry.Enum<Shade>("Test.Shade", {{"Dark", Shade::Dark}, {"Light", Shade::Light}});
        registry.Enum<Tone>("Test.Tone", {{"Low", Tone::Low}, {"High", Tone::High}});
        registry.Class<Palette>("Test.Palette");
    }
    // Takes just the fields object, wraps it in a Test.Palette file and reports like the Read
    // above: "read" or the error text, with the reference untouched on failure.
    static std::string Read(const std::string& fields, Ref<Palette>& palette) {
        try {
            const std::string text = R"({"class": "Test.Palette", "fields": )" + fields + "}";
            DataFileReader::LoadedData loaded = DataFileReader::ReadDataAsset(DataFileReader::Parse(text, "palette.json"), "palette", {});
            for (const Ref<DataObject>& made : loaded.made) DataObject::FinishLoading(made);
            palette = loaded.asset.As<Palette>();
            return "read";
        } catch (const DataFileException& e) {
            return e.what();
        }
    }
};

// Any number the enumeration's own integer type holds is kept (members or not); past it the
// value would be cut to another one.
TEST_F(EnumerationRange, NumbersMustFitTheUnderlyingType) {
    struct Row {
        const char* fields;
        const char* result;
    };
    // The rows go up to each limit and one past it. Without the check, wrong values would slip in:
    // cut to eight bits, 300 becomes 44 and 18446744073709551615, which is 2^64 - 1, becomes -1,
    // the value of Dark. Cut to sixteen bits, 65536 becomes 0, the value of Low.
    const std::vector<Row> rows = {
        {R"({"shade": -128})", "read"},
        {R"({"shade": 127})", "read"},
        {R"({"shade": 128})", "palette.json: Test.Palette.shade: 128 is out of range for Test.Shade"},
        {R"({"shade": -129})", "palette.json: Test.Palette.shade: -129 is out of range for Test.Shade"},
        {R"({"shade": 18446744073709551615})",
         "palette.json: Test.Palette.shade: 18446744073709551615 is out of range for Test.Shade"},
        {R"({"tone": 65535})", "read"},
        {R"({"tone": 65536})", "palette.json: Test.Palette.tone: 65536 is out of range for Test.Tone"},
        {R"({"tone": -1})", "palette.json: Test.Palette.tone: -1 is out of range for Test.Tone"},
        {R"({"shades": [1, 300]})", "palette.json: Test.Palette.shades[1]: 300 is out of range for Test.Shade"},
    };
    for (const Row& row : rows) {
        Ref<Palette> palette;
        EXPECT_EQ(Read(row.fields, palette), row.result) << row.fields;
    }
    Ref<Palette> palette;
    // The table above only shows that the limits are accepted; this reads them back to show that
    // they are kept. -128 and 127 have no names in Shade and still arrive unchanged.
    ASSERT_EQ(Read(R"({"shade": -128, "tone": 65535, "shades": [127, -1]})", palette), "read");
    EXPECT_EQ(static_cast<int>(palette->shade), -128);
    EXPECT_EQ(palette->tone, Tone::High);
    EXPECT_EQ(palette->shades, (std::vector<Shade>{static_cast<Shade>(127), Shade::Dark}));
}

using Rotations = ResourcesTesting::ResourcesTest;

TEST_F(Rotations, WrittenQuaternionsAreScaledToUnitLength) {
    struct Row {
        const char* rotation;
        Quaternion expected;
    };
    // Two equal components at unit length are each the square root of one half, about 0.7071.
    const float half = std::sqrt(0.5f);
    // [0, 0, 3, 4] has length 5 and gives 0.6 and 0.8. [0, -6, 0, -8] has length 10 and keeps its
    // signs. The last two rows rule out a plain sum of squares: 1e-30 squared is 1e-60, too small
    // for a float, and 1e300 squared is too large even for a double.
    const std::vector<Row> rows = {
        {"[0, 0, 0, 1]", Quaternion(0, 0, 0, 1)},
        {"[0, 0, 0, 2]", Quaternion(0, 0, 0, 1)},
        {"[0, 0, 3, 4]", Quaternion(0, 0, 0.6f, 0.8f)},
        {"[0, -6, 0, -8]", Quaternion(0, -0.6f, 0, -0.8f)},
        {"[1e-30, 0, 0, 1e-30]", Quaternion(half, 0, 0, half)},
        {"[1e300, 0, 0, 1e300]", Quaternion(half, 0, 0, half)},
    };
    for (const Row& row : rows) {
        // A new scene for each row makes the object just read the first root, which at(0) relies
        // on below.
        const Scene target = SceneRegistry::CreateScene(std::string("Target ") + row.rotation);
        const std::string text = std::string(R"({"objects": [{"name": "Spun", "transform": {"rotation": )") + row.rotation + "}}]}";
        DataFileReader::PopulateScene(DataFileReader::Parse(text, "spun.scene.json"), target);
        const Quaternion q = target.GetRootSceneObjects().at(0)->transform()->localRotation();
        // Comparing component by component also catches a flipped sign, which a comparison of
        // rotations could hide, since a quaternion and its negative describe the same rotation.
        // The tolerance allows for float rounding.
        EXPECT_NEAR(q.x, row.expected.x, 1e-6f) << row.rotation;
        EXPECT_NEAR(q.y, row.expected.y, 1e-6f) << row.rotation;
        EXPECT_NEAR(q.z, row.expected.z, 1e-6f) << row.rotation;
        EXPECT_NEAR(q.w, row.expected.w, 1e-6f) << row.rotation;
    }
}

} // namespace
