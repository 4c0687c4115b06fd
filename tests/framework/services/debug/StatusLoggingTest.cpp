// The status-logging manager and its in-memory service. The manager is driven through the same
// activation handle an initialiser uses, so a first activation, a scene hand-over (deactivation,
// then activation as taken over) and calls before any activation can each be reached directly.
// The service's fields are private; the tests read them through the type registry.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "framework/core/error/LogError.h"
#include "framework/services/debug/DummyStatusLogging.h"
#include "framework/services/debug/StatusLoggingManager.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::DummyStatusLogging;
using Kestrune::IStatusLogging;
using Kestrune::StatusLoggingManager;
using Values = std::map<std::string, std::string>;
using OptionalText = std::optional<std::string>;

/// A private field of a reflected object, read through its registry record.
template <typename T>
T PrivateField(const Engine::Reflected& object, const std::string& name) {
    // An unknown name throws with that name in the message, so a renamed field fails the test
    // clearly instead of dereferencing a null member.
    const Engine::Member* member = object.GetType().FindMember(name);
    if (member == nullptr) throw Engine::KeyNotFoundException("no member " + name);
    return member->Get(&object).As<T>();
}

// Returns the whole map by value, so tests can compare all keys at once and notice an unwanted
// extra key as well as a wrong text.
Values ValuesOf(const DummyStatusLogging& logging) { return PrivateField<Values>(logging, "valuesByKey"); }

// ---- DummyStatusLogging ----

TEST(DummyStatusLogging, StartsEmptyWithNoUser) {
    const DummyStatusLogging logging;
    EXPECT_TRUE(ValuesOf(logging).empty());
    for (const char* field : {"userIdentifier", "username", "userEmailAddress"})
        EXPECT_EQ(PrivateField<OptionalText>(logging, field), std::nullopt) << field;
}

// Every kind of value is stored as text, and the rows pick cases where a careless conversion would
// show. 9007199254740993 is 2^53 + 1, which a double cannot hold, so a detour through double would
// end in 992. The float 0.1f must come out as "0.1" and not with the extra digits of its double
// form, and true is written with a capital T.
TEST(DummyStatusLogging, StoresTheTextOfEachKindOfValue) {
    struct Row {
        const char* key;
        Engine::Value value;
        const char* text;
    };
    const Row rows[] = {
        {"int", Engine::Value(5), "5"},
        {"negative", Engine::Value(-12), "-12"},
        {"long", Engine::Value(9007199254740993LL), "9007199254740993"},
        {"bool", Engine::Value(true), "True"},
        {"float", Engine::Value(0.1f), "0.1"},
        {"double", Engine::Value(2.5), "2.5"},
        {"string", Engine::Value(std::string("gate 7")), "gate 7"},
        {"empty", Engine::Value(std::string()), ""},
    };
    // One service receives all the rows and is compared once at the end, so the test also shows
    // that storing one key leaves the others alone.
    DummyStatusLogging logging;
    Values expected;
    for (const Row& row : rows) {
        logging.SetKeyValue(row.key, row.value);
        expected[row.key] = row.text;
    }
    EXPECT_EQ(ValuesOf(logging), expected);
}

TEST(DummyStatusLogging, ANewValueReplacesAndNullRemovesOnlyItsKey) {
    DummyStatusLogging logging;
    logging.SetKeyValue("a", Engine::Value(5));
    logging.SetKeyValue("b", Engine::Value(std::string("kept")));
    logging.SetKeyValue("a", Engine::Value(6));
    EXPECT_EQ(ValuesOf(logging), (Values{{"a", "6"}, {"b", "kept"}}));

    // An empty Value is null and removes the key, whereas the earlier second call for the same key
    // overwrote 5 with 6. Key b is untouched by both.
    logging.SetKeyValue("a", Engine::Value());
    EXPECT_EQ(ValuesOf(logging), (Values{{"b", "kept"}}));

    // Removing a key that is not there is not an error; an empty text is a value, not a removal.
    logging.SetKeyValue("missing", Engine::Value());
    logging.SetKeyValue("b", Engine::Value(std::string()));
    EXPECT_EQ(ValuesOf(logging), (Values{{"b", ""}}));
}

TEST(DummyStatusLogging, KeepsTheUserIdentityAndCanClearIt) {
    DummyStatusLogging logging;
    logging.SetUserIdentifier("user-42");
    logging.SetUsername("Ada");
    logging.SetUserEmailAddress("ada@example.com");
    EXPECT_EQ(PrivateField<OptionalText>(logging, "userIdentifier"), "user-42");
    EXPECT_EQ(PrivateField<OptionalText>(logging, "username"), "Ada");
    EXPECT_EQ(PrivateField<OptionalText>(logging, "userEmailAddress"), "ada@example.com");

    // Null and empty text are kept apart for the identity fields too: nullopt clears the
    // identifier, while "" is stored as the username. The address is not set again and keeps its
    // earlier value, so the three fields are independent.
    logging.SetUserIdentifier(std::nullopt);
    logging.SetUsername("");
    EXPECT_EQ(PrivateField<OptionalText>(logging, "userIdentifier"), std::nullopt);
    EXPECT_EQ(PrivateField<OptionalText>(logging, "username"), "");
    EXPECT_EQ(PrivateField<OptionalText>(logging, "userEmailAddress"), "ada@example.com");
}

TEST(DummyStatusLogging, LogAndDumpChangeNothing) {
    DummyStatusLogging logging;
    logging.SetKeyValue("a", Engine::Value(1));
    logging.Log("a message");
    logging.Dump();
    // The single entry stored before the calls is still the only one, so neither the message nor
    // the dump ends up among the key values.
    EXPECT_EQ(ValuesOf(logging), (Values{{"a", "1"}}));
}

TEST(DummyStatusLogging, LogsUnderItsFullClassName) {
    const DummyStatusLogging logging;
    // The category is derived from the object passed to LogError, and it includes the namespace,
    // not only the class name.
    EXPECT_EQ(Kestrune::Error::LogError(logging, "m").logCategory, "Kestrune.DummyStatusLogging");
}

// ---- StatusLoggingManager ----

class StatusLoggingManagerTest : public ::testing::Test {
protected:
    // Declared ahead of the manager so that the engine is running when the component is created
    // and is still there when the reference is released.
    Engine::TestEngine engine;
    Engine::Ref<StatusLoggingManager> manager = Engine::SceneObject::Create("Status")->AddComponent<StatusLoggingManager>();

    /// Activates the manager as an initialiser does: first acquisition, or taken over after a scene change.
    void Activate(bool firstActivation) {
        // The steps go through one Activation handle for the manager: the initialiser step is
        // issued first and Complete finishes it. A new handle is made for each activation or
        // deactivation.
        Kestrune::BaseManager::Activation activation(*manager);
        activation.ActivateInitialiser(firstActivation);
        activation.Complete();
    }
    void Deactivate() {
        Kestrune::BaseManager::Activation activation(*manager);
        activation.DeactivateInitialiser();
        activation.Complete();
    }
    // Reads the manager's private service pointer. It is null until a first activation, and since
    // the pointer itself is returned, two results can be compared to tell whether the service is
    // still the same object.
    std::shared_ptr<IStatusLogging> Handler() const {
        return PrivateField<std::shared_ptr<IStatusLogging>>(*manager, "handler");
    }
    // The cast gives null both when there is no service and when it is of another type, so a
    // non-null result proves that the in-memory service is in use.
    std::shared_ptr<DummyStatusLogging> Service() const { return std::dynamic_pointer_cast<DummyStatusLogging>(Handler()); }
};

TEST_F(StatusLoggingManagerTest, EveryCallBeforeTheFirstActivationFailsAsAnError) {
    // Each entry pairs a name with one call, so all five forwarding methods go through the same
    // check and a failure is traced to its method by name.
    const std::pair<const char*, std::function<void(StatusLoggingManager&)>> calls[] = {
        {"SetKeyValue", [](StatusLoggingManager& m) { m.SetKeyValue("a", Engine::Value(5)); }},
        {"Log", [](StatusLoggingManager& m) { m.Log("message"); }},
        {"SetUserIdentifier", [](StatusLoggingManager& m) { m.SetUserIdentifier("id"); }},
        {"SetUsername", [](StatusLoggingManager& m) { m.SetUsername("name"); }},
        {"SetUserEmailAddress", [](StatusLoggingManager& m) { m.SetUserEmailAddress("mail"); }},
    };
    // Confirms the starting point: the calls below fail because the service pointer is null, not
    // because of their arguments.
    EXPECT_EQ(Handler(), nullptr);
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        TestSupport::ExpectThrows<Engine::NullReferenceException>(
            [&] { call(*manager); },
            "Object reference not set to an instance of an object.");
    }
    // A take-over activation without a first one still has no service.
    Activate(false);
    EXPECT_THROW(manager->Log("message"), Engine::NullReferenceException);
}

TEST_F(StatusLoggingManagerTest, FirstActivationMakesTheInMemoryServiceAndCallsReachIt) {
    Activate(true);
    // Holding the pointer here lets the checks at the end inspect the very object that was present
    // before the calls were made.
    const std::shared_ptr<DummyStatusLogging> service = Service();
    ASSERT_NE(service, nullptr);

    IStatusLogging& logging = *manager; // callers may hold the manager through its interface
    logging.SetKeyValue("a", Engine::Value(5));
    logging.SetKeyValue("b", Engine::Value(std::string("x")));
    logging.SetKeyValue("a", Engine::Value());
    logging.Log("message");
    logging.SetUserIdentifier("user-42");
    logging.SetUsername("Ada");
    logging.SetUserEmailAddress("ada@example.com");

    // Key a was set to 5 and then removed by the null value, so only b remains. This shows that
    // the manager passes null on as a removal.
    EXPECT_EQ(ValuesOf(*service), (Values{{"b", "x"}}));
    EXPECT_EQ(PrivateField<OptionalText>(*service, "userIdentifier"), "user-42");
    EXPECT_EQ(PrivateField<OptionalText>(*service, "username"), "Ada");
    EXPECT_EQ(PrivateField<OptionalText>(*service, "userEmailAddress"), "ada@example.com");
}

TEST_F(StatusLoggingManagerTest, LaterActivationsKeepTheServiceAndItsValues) {
    Activate(true);
    // The original pointer is kept for the whole test. Because it holds shared ownership, the
    // object cannot be freed and its address reused, so equality at the end really means the same
    // service.
    const std::shared_ptr<IStatusLogging> first = Handler();
    manager->SetKeyValue("a", Engine::Value(5));
    manager->SetUsername("Ada");

    // Two rounds are run, so a service that survived the first hand-over but was lost or replaced
    // on the second would still be caught.
    for (int sceneChange = 0; sceneChange < 2; ++sceneChange) {
        Deactivate();
        Activate(false);
    }

    EXPECT_EQ(Handler(), first);
    EXPECT_EQ(ValuesOf(*Service()), (Values{{"a", "5"}}));
    EXPECT_EQ(PrivateField<OptionalText>(*Service(), "username"), "Ada");
}

} // namespace
