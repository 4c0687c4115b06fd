// The debug manager is a shell that stays callable: its title and watermark are plain values and
// every other operation leaves the game, its preference store and the application as they were.
// Its attributes are checked as values and as attributes attached to a property in a registry.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/debug/DebugManager.h"
#include "framework/services/initialisation/SceneInitialiserFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using Kestrune::DebugManager;
using OptionAttribute = DebugManager::OptionAttribute;
using OptionFlag = DebugManager::OptionFlag;
using OptionalText = std::optional<std::string>;

// Members are built in declaration order and destroyed in reverse, so the engine exists before the
// scene object and component are created and outlives the manager reference. Swapping the two
// fields would create the component with no test engine in place.
class DebugManagerTest : public ::testing::Test {
protected:
    Engine::TestEngine engine;
    Engine::Ref<DebugManager> manager = Engine::SceneObject::Create("Debug")->AddComponent<DebugManager>();

    // The watermark has no getter that a test could call, so its value is fetched through the
    // member record of the manager's type. FindMember is dereferenced unchecked here; the
    // watermark test asserts that the member exists before it calls this helper.
    OptionalText Watermark() const {
        const Engine::Reflected* instance = manager.TryGet();
        return manager->GetType().FindMember("CustomWatermark")->Get(instance).As<OptionalText>();
    }
};

// Null and text are separate states of the title: the value goes from null to a text and back to
// null, and passing nullopt really clears it instead of storing an empty string.
TEST_F(DebugManagerTest, TitleIsAPlainStoredValueThatStartsNull) {
    EXPECT_EQ(manager->Title(), std::nullopt);
    manager->SetTitle("Airport debug");
    EXPECT_EQ(manager->Title(), "Airport debug");
    manager->SetTitle(std::nullopt);
    EXPECT_EQ(manager->Title(), std::nullopt);
}

TEST_F(DebugManagerTest, CustomWatermarkIsWriteOnlyFromOutsideAndKeepsItsValue) {
    const Engine::Member* member = manager->GetType().FindMember("CustomWatermark");
    ASSERT_NE(member, nullptr);
    // The split visibility is the contract under test: code outside the class may set the
    // watermark but not read it back, while reflection still reaches the private getter.
    EXPECT_EQ(member->GetterVisibility(), Engine::Visibility::Private);
    EXPECT_EQ(member->SetterVisibility(), Engine::Visibility::Public);

    EXPECT_EQ(Watermark(), std::nullopt);
    manager->SetCustomWatermark("build 12");
    EXPECT_EQ(Watermark(), "build 12");
}

// Two keys are prepared so that different kinds of damage show up: "saved" has been written to
// disk, while "pending" exists only in memory. An operation that deleted the preferences would
// lose both, and one that reloaded them from disk would lose "pending", which would then read as
// the fallback -1 instead of 7.
TEST_F(DebugManagerTest, MenuOperationsChangeNothingThePreferenceStoreIncluded) {
    const TestSupport::TemporaryFolder folder;
    // The store is one shared instance, not a member of the fixture, so whatever this test leaves
    // in it would be visible to later tests. That is why the test ends by clearing it.
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    store.Open(folder.Path());
    ASSERT_TRUE(store.IsOpen());
    store.SetString("saved", "on disk");
    ASSERT_TRUE(store.Save());
    store.SetInt("pending", 7); // changed in memory, not yet written

    manager->SetTitle("Menu");
    manager->RegisterObject(Engine::Value(std::string("an option holder")), "Options");
    // An empty Value stands for null, and the category argument is left out, so this covers both a
    // null object and the short form of the call.
    manager->RegisterObject(Engine::Value());
    manager->UnregisterObject(Engine::Value(std::string("never registered")));
    manager->CompleteReset();
    // Both forms of the reset are called, with the argument left to its default and with true,
    // since either could take a different path.
    manager->CompleteReset(true);
    manager->Quit();

    EXPECT_EQ(store.GetString("saved"), "on disk");
    EXPECT_EQ(store.GetInt("pending", -1), 7);
    EXPECT_FALSE(Engine::Application::IsQuitting());
    // The title set before the other calls must also survive them, so a reset does not reach the
    // manager's own state either.
    EXPECT_EQ(manager->Title(), "Menu");

    // Nothing was deleted on disk either: a reopened store still has the saved key.
    store.Open(folder.Path());
    EXPECT_EQ(store.GetString("saved"), "on disk");
    // The deletion is saved while the temporary folder still exists, because the folder is a local
    // that goes away when the test returns.
    store.DeleteAll();
    store.Save();
}

TEST(DebugManagerAttributes, OptionTakesItsDefaultsAndKeepsEveryArgument) {
    const OptionAttribute plain("Speed");
    EXPECT_EQ(plain.Name(), "Speed");
    EXPECT_EQ(plain.Flags(), OptionFlag::None);
    EXPECT_EQ(plain.ToggleName(), "");
    EXPECT_EQ(plain.DisplayFormat(), "");
    EXPECT_EQ(plain.Order(), 0);

    // The two flags combine to 1 | 4 = 5, which the cast below confirms. Masking 5 with
    // UseSubOption, which is 2, gives 0, so the flag that was not passed stays unset. The negative
    // order shows that the value is kept as given and not clamped to zero.
    const OptionAttribute full("Gems", OptionFlag::HideValue | OptionFlag::CloseWhenPressed, "Unlimited", "N0", -3);
    EXPECT_EQ(full.Name(), "Gems");
    EXPECT_EQ(static_cast<std::int32_t>(full.Flags()), 5);
    EXPECT_EQ(full.Flags() & OptionFlag::UseSubOption, OptionFlag::None);
    EXPECT_EQ(full.ToggleName(), "Unlimited");
    EXPECT_EQ(full.DisplayFormat(), "N0");
    EXPECT_EQ(full.Order(), -3);
}

TEST(DebugManagerAttributes, RangeAndEditFieldKeepTheirArguments) {
    // Both bounds have exact binary forms, so plain equality is enough and no float tolerance is
    // needed.
    const DebugManager::RangeAttribute range(-0.5f, 2.25f);
    EXPECT_EQ(range.Minimum(), -0.5f);
    EXPECT_EQ(range.Maximum(), 2.25f);

    const DebugManager::EditFieldAttribute field("Player name", 24);
    EXPECT_EQ(field.Title(), "Player name");
    EXPECT_EQ(field.MaximumCharacters(), 24);
}

TEST(DebugManagerAttributes, FlagsAreRegisteredAsAFlagsEnumeration) {
    const Engine::Type& flags = Engine::TypeOf<OptionFlag>();
    EXPECT_EQ(flags.FullName(), "Kestrune.DebugManager+OptionFlag");
    EXPECT_TRUE(flags.IsFlagsEnum());
    // Vectors compare element by element, so the order of the members is checked as well as their
    // names and values. The non-zero values are distinct powers of two, which is what lets them be
    // combined without overlapping.
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"None", 0}, {"HideValue", 1}, {"UseSubOption", 2}, {"CloseWhenPressed", 4}};
    EXPECT_EQ(flags.EnumMembers(), expected);
}

/// A class whose properties carry the debug attributes, in a registry of its own.
class Tuning : public Engine::Reflected {
    ENGINE_REFLECTED(Tuning, Engine::Reflected)

public:
    float Speed() const { return speed; }
    std::string Label() const { return label; }

private:
    static void Reflect(Engine::TypeBuilder<Tuning>& builder) {
        // Each With call builds an attribute from its arguments and attaches it to the property
        // just declared, so one property can carry several attributes of different types.
        builder.Property("Speed", &Tuning::Speed)
            .With<OptionAttribute>("Speed", OptionFlag::UseSubOption)
            .With<DebugManager::RangeAttribute>(0.5f, 4.0f);
        // Label carries an edit field but no option on purpose: the lookup test uses it to show
        // that an attribute is not reported on a property that lacks it.
        builder.Property("Label", &Tuning::Label).With<DebugManager::EditFieldAttribute>("Label", 12);
    }
    float speed = 1.0f;
    std::string label;
};

// Both statics are initialised once, on the first call, so the registry is filled and sealed a
// single time however often it is requested. The comma expression runs the sealing call and then
// yields true, which gives the static a value to hold.
Engine::Registry& TuningRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<Tuning>("Test.Tuning");
    }), true);
    static_cast<void>(ready);
    return registry;
}

TEST(DebugManagerAttributes, MarkPropertiesAndAreFoundAsAttributes) {
    // The scope has to be opened before TypeOf is called, since Tuning is registered only in this
    // test's registry and the type lookup depends on which registry is current.
    const Engine::Registry::Scope scope(TuningRegistry());
    const Engine::Type& type = Engine::TypeOf<Tuning>();

    const Engine::Member* speed = type.FindMember("Speed");
    ASSERT_NE(speed, nullptr);
    // A missing attribute would come back as a null pointer, so each result is asserted before it
    // is dereferenced.
    const std::shared_ptr<const OptionAttribute> option = speed->GetAttribute<OptionAttribute>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Name(), "Speed");
    EXPECT_EQ(option->Flags(), OptionFlag::UseSubOption);
    const auto range = speed->GetAttribute<DebugManager::RangeAttribute>();
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->Maximum(), 4.0f);

    const Engine::Member* label = type.FindMember("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->HasAttribute<OptionAttribute>());
    const auto field = label->GetAttribute<DebugManager::EditFieldAttribute>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->MaximumCharacters(), 12);
}

} // namespace

namespace {

using Kestrune::DebugManager;

// Reads a private member of the manager that holds a reference to another component. The gtest
// ASSERT macros cannot be used in a function that returns a value, so a missing member is recorded
// with EXPECT and an empty reference is returned by hand.
template <typename T>
Engine::Ref<T> Lookup(const Engine::Ref<DebugManager>& manager, const char* name) {
    const Engine::Member* member = manager->GetType().FindMember(name);
    EXPECT_NE(member, nullptr) << name;
    if (member == nullptr) return {};
    EXPECT_EQ(member->GetterVisibility(), Engine::Visibility::Private) << name;
    return member->Get(manager.TryGet()).As<Engine::Ref<T>>();
}

class DebugManagerLookup : public SceneInitialiserTesting::SceneInitialiserTest {};

TEST_F(DebugManagerLookup, FindsTheSaveGameOfItsSceneInitialiser) {
    Frame();
    const Engine::Ref<DebugManager> debug = Initialiser().DebugManager();
    // Both managers must exist before the comparisons below; otherwise two empty references could
    // compare equal and the test would pass without having found anything.
    ASSERT_TRUE(debug);
    ASSERT_TRUE(Initialiser().SaveGameManager());
    EXPECT_EQ(Lookup<Kestrune::SceneInitialiser>(debug, "SceneInitialiser"), Engine::Ref<Kestrune::SceneInitialiser>(&Initialiser()));
    EXPECT_EQ(Lookup<Kestrune::SaveGameManager>(debug, "SaveGameManager"), Initialiser().SaveGameManager());
}

// A manager on a scene object of its own, with no initialiser involved, yields empty references
// for both lookups. Lookup also returns an empty reference for an unknown member, but then its own
// EXPECT has already failed the test.
TEST_F(DebugManagerLookup, FindsNothingWithoutAnInitialiser) {
    const Engine::Ref<DebugManager> loose = Engine::SceneObject::Create("Loose")->AddComponent<DebugManager>();
    EXPECT_FALSE(Lookup<Kestrune::SceneInitialiser>(loose, "SceneInitialiser"));
    EXPECT_FALSE(Lookup<Kestrune::SaveGameManager>(loose, "SaveGameManager"));
}

} // namespace
