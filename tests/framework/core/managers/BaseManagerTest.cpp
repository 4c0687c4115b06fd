/*
 * Checks how a manager looks after the objects it owns: registering, listing, persisting,
 * releasing and disposing of them, and also how it cuts epoch seconds to 32 bits. HostManager
 * opens the protected operations, and the test objects write their hooks to the shared Log(), so
 * the order of disposal can be compared as a list of strings. Objects start in a non-persistent
 * set, which deactivation empties; persisting moves them to a second set, which lasts until
 * shutdown. Tests clear Log() midway wherever earlier hooks would blur the comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/managers/ManagerFixture.h"
#include "framework/core/notifications/NotificationManager.h"
#include "support/ExceptionMessages.h"
#include "support/ParamName.h"

namespace {

using namespace ManagerTesting;
using Kestrune::BaseManager;
using Kestrune::IManaged;
using Kestrune::Execution::UpdateType;
using Strings = std::vector<std::string>;

class ManagedObjects : public ManagerTest {
protected:
    /// A manager on its own object, not acquired by any initialiser.
    static Engine::Ref<HostManager> Host(const std::string& name = "Host") {
        // Adding the component logs no manager hook, so tests that use this host can compare the
        // log without filtering out its set-up.
        return Engine::SceneObject::Create(name)->AddComponent<HostManager>();
    }
    /// A HostManager acquired by the first scene's initialiser (so notifications work).
    static Engine::Ref<HostManager> AcquiredHost() {
        // The script runs in the initialiser's OnInitialise, and StartFirstScene steps a frame
        // before it returns, so the manager exists by the time GetManager asks for it.
        return StartFirstScene([](RecordingInitialiser& self) { self.AcquireManager<HostManager>(); })->GetManager<HostManager>();
    }
    // Keeps the order of the list, so comparing the result also checks the order in which the
    // manager returns its objects.
    template <typename T>
    static Strings Tags(const std::vector<T*>& objects) {
        Strings tags;
        for (const auto& object : objects) tags.push_back(object->tag);
        return tags;
    }
};

using TestSupport::MessageOf;

// Registration is part of Create: the returned object already has its owner and has run
// OnInitialise exactly once.
TEST_F(ManagedObjects, CreateForwardsTheArgumentsAndRegistersTheObject) {
    const Engine::Ref<HostManager> host = Host();
    const std::shared_ptr<TestObject> made = host->Create<TestObject>("made", 7);
    EXPECT_EQ(made->tag, "made");
    EXPECT_EQ(made->number, 7);
    EXPECT_TRUE(made->Manager() == host);
    EXPECT_EQ(host->ManagedCount(), 1);
    EXPECT_EQ(Log(), Strings{"made:OnInitialise"});
}

// All three registration routes accept an empty handle, return without throwing and add nothing.
TEST_F(ManagedObjects, RegisteringNullDoesNothing) {
    const Engine::Ref<HostManager> host = Host();
    host->Register(std::shared_ptr<TestObject>());
    host->RegisterBehaviour(Engine::Ref<TestBehaviour>());
    host->RegisterDataObject(Engine::Ref<TestDataObject>());
    EXPECT_EQ(host->ManagedCount(), 0);
}

// The objects that were not persisted keep their order of registration. b was created second but
// is persisted, so it moves behind c.
TEST_F(ManagedObjects, NonPersistentObjectsAreListedBeforePersistentOnes) {
    const Engine::Ref<HostManager> host = Host();
    const auto a = host->Create<TestObject>("a");
    const auto b = host->Create<TestObject>("b");
    const Engine::Ref<TestBehaviour> behaviour = Engine::SceneObject::Create("Panel")->AddComponent<TestBehaviour>();
    host->RegisterBehaviour(behaviour);
    const auto c = host->Create<TestObject>("c");
    host->PersistManagedObject(b.get());

    EXPECT_EQ(Tags(host->GetManagedObjects<TestObject>()), (Strings{"a", "c", "b"}));
    // The type argument filters the list: TestObject leaves out the behaviour, while the common
    // interface gives all four.
    EXPECT_EQ(host->GetManagedObjects<IManaged<>>().size(), 4u);
    Strings visited;
    // Visits both sets in the same order as the lists above, with the behaviour in its place
    // between a and c.
    host->ForEachManaged([&](IManaged<>* managed) {
        if (auto* object = dynamic_cast<TestObject*>(managed)) visited.push_back(object->tag);
        else visited.push_back("behaviour");
    });
    EXPECT_EQ(visited, (Strings{"a", "behaviour", "c", "b"}));
}

TEST_F(ManagedObjects, PersistingIsSilentTwiceAndRefusedForStrangers) {
    const Engine::Ref<HostManager> host = Host();
    const auto owned = host->Create<TestObject>("owned");
    host->PersistManagedObject(owned.get());
    // Persisting again finds the object already in the persistent set and changes nothing, so the
    // count stays at 1.
    host->PersistManagedObject(owned.get());
    EXPECT_EQ(host->ManagedCount(), 1);

    const auto stranger = std::make_shared<TestObject>("stranger");
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { host->PersistManagedObject(stranger.get()); }),
              "Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    // It stays in the persistent set, and so ends with the manager's shutdown.
    EXPECT_EQ(Tags(host->GetManagedObjects<TestObject>()), (Strings{"owned", "stranger"}));
    Log().clear();
    host->Shutdown();
    // The manager's own line comes first because its OnShutdown records before it calls the base,
    // and the base disposes of the objects.
    EXPECT_EQ(Log(), (Strings{"HostManager:OnShutdown", "owned:OnShutdown", "stranger:OnShutdown"}));
    EXPECT_EQ(host->ManagedCount(), 0);
}

TEST_F(ManagedObjects, ReleaseDisposesFirstAndRefusesObjectsOfOthers) {
    const Engine::Ref<HostManager> host = Host();
    const auto owned = host->Create<TestObject>("owned");
    // Releasing disposes of the object as well as dropping it, which is why its owner is empty
    // afterwards although the test still holds it.
    host->ReleaseManagedObject(owned.get());
    EXPECT_EQ(host->ManagedCount(), 0);
    EXPECT_FALSE(owned->Manager());

    const auto stranger = std::make_shared<TestObject>("stranger");
    Log().clear();
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { host->ReleaseManagedObject(stranger.get()); }),
              "Object is not owned by this manager. Ensure HostManager.Create/RegisterManagedObject was called");
    // Disposal comes before the ownership check, so the stranger has already been shut down when
    // the refusal is thrown.
    EXPECT_EQ(Log(), Strings{"stranger:OnShutdown"});
    EXPECT_THROW(host->ReleaseManagedObject(nullptr), Engine::ArgumentNullException);
}

TEST_F(ManagedObjects, ASecondManagerIsRefusedAndKeepsNothing) {
    const Engine::Ref<HostManager> first = Host("First");
    const Engine::Ref<HostManager> second = Host("Second");
    const auto object = first->Create<TestObject>();
    // Gives the object a live update registration, which a refused second registration could
    // otherwise disturb unnoticed.
    object->RegisterForUpdate(UpdateType::Update);
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { second->Register(object); }),
              "Object has already been registered with a manager");
    EXPECT_EQ(second->ManagedCount(), 0);
    EXPECT_TRUE(object->Manager() == first);
    EXPECT_EQ(first->ManagedCount(), 1);
    // The refused registration left the object's update wrapper (and its registration) alone.
    EXPECT_TRUE(object->IsRegisteredForUpdate(UpdateType::Update));
}

// Registering normally adds to the non-persistent set. A refusal that came too late would leave
// the object in both sets and make the count 2.
TEST_F(ManagedObjects, ReRegisteringAPersistentObjectDoesNotPutItInBothSets) {
    const Engine::Ref<HostManager> host = Host();
    const auto object = host->Create<TestObject>();
    host->PersistManagedObject(object.get());
    EXPECT_THROW(host->Register(object), Engine::InvalidOperationException);
    EXPECT_EQ(host->ManagedCount(), 1);
    host->PersistManagedObject(object.get()); // still only persistent: silent
    // Release finds objects in the persistent set too, not only in the other one.
    host->ReleaseManagedObject(object.get());
    EXPECT_EQ(host->ManagedCount(), 0);
}

// RegisterAsHost names HostManager as the owner type while running on an OtherManager, so the
// mismatch shows only at run time, when the manager is cast.
TEST_F(ManagedObjects, AWrongManagerClassIsAnInvalidCastThatLeavesNoHalfRegistration) {
    const Engine::Ref<OtherManager> other = Engine::SceneObject::Create("Other")->AddComponent<OtherManager>();
    const auto object = std::make_shared<TestObject>();
    EXPECT_EQ(MessageOf<Engine::InvalidCastException>([&] { other->RegisterAsHost(object); }), "Specified cast is not valid.");
    EXPECT_EQ(other->ManagedCount(), 0);
    EXPECT_FALSE(object->Manager());

    const Engine::Ref<HostManager> host = Host();
    // Succeeds only if the failed attempt left no owner behind, since an object that has one is
    // refused.
    host->Register(object);
    EXPECT_TRUE(object->Manager() == host);
}

TEST_F(ManagedObjects, DeactivationDisposesNonPersistentObjectsAndShutdownThePersistentOnes) {
    const Engine::Ref<HostManager> host = Host();
    const auto a = host->Create<TestObject>("a");
    const auto b = host->Create<TestObject>("b");
    const auto c = host->Create<TestObject>("c");
    const auto kept = host->Create<TestObject>("kept");
    host->PersistManagedObject(kept.get());
    // Disposing a releases b from the set; the pass must not dispose b a second time.
    a->onShutdown = [&] { host->ReleaseManagedObject(b.get()); };
    // Drops the four OnInitialise lines, so the comparison below sees only the deactivation.
    Log().clear();

    host->Deactivate();
    // b appears straight after a because a's callback releases it in the middle of the pass. The
    // pass then goes on to c, so changing the set while it is being emptied neither skips nor
    // repeats an object.
    EXPECT_EQ(Log(), (Strings{"HostManager:OnDeactivate", "HostManager:OnPause(true)", "a:OnShutdown", "b:OnShutdown", "c:OnShutdown"}));
    EXPECT_EQ(Tags(host->GetManagedObjects<TestObject>()), Strings{"kept"});

    Log().clear();
    host->Shutdown();
    EXPECT_EQ(Log(), (Strings{"HostManager:OnShutdown", "kept:OnShutdown"}));
    EXPECT_EQ(host->ManagedCount(), 0);
}

TEST_F(ManagedObjects, ManagerSetsKeepObjectsTheirCreatorDropped) {
    const Engine::Ref<HostManager> host = Host();
    // The shared pointer returned by Create is a temporary that ends with this statement, so from
    // here on only the manager's set keeps the object alive.
    std::weak_ptr<TestObject> watched = host->Create<TestObject>("dropped");
    EXPECT_FALSE(watched.expired());
    host->Deactivate();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ManagedObjects, ManagerSetsDoNotKeepADestroyedEngineObject) {
    const Engine::Ref<HostManager> host = Host();
    const auto plain = host->Create<TestObject>("plain");
    // Neither kind leaves its owner when destroyed, so only the sets can forget them.
    const Engine::Ref<LoyalBehaviour> behaviour = Engine::SceneObject::Create("Panel")->AddComponent<LoyalBehaviour>();
    const Engine::Ref<LoyalDataObject> data = Engine::DataObject::CreateInstance<LoyalDataObject>();
    host->RegisterBehaviour(behaviour);
    host->RegisterDataObject(data);
    // Moves the data object to the other set, so that each set holds one engine object that is
    // about to be destroyed.
    host->PersistManagedObject(data.Get());
    ASSERT_EQ(host->ManagedCount(), 3);
    // The counters are static and shared by the whole run; zeroing them here makes the two
    // destructions below the only ones counted.
    LoyalBehaviour::freed = 0;
    LoyalDataObject::freed = 0;

    // Destroying the scene object takes its component with it. The test still holds references to
    // both engine objects, and these do not keep them alive either.
    Engine::Object::DestroyImmediate(behaviour->sceneObject());
    Engine::Object::DestroyImmediate(data);
    Frame();
    EXPECT_EQ(LoyalBehaviour::freed, 1) << "the engine freed it although a set had it";
    EXPECT_EQ(LoyalDataObject::freed, 1);
    EXPECT_EQ(host->ManagedCount(), 1);
    // Only the plain object is left, so the lists skip destroyed objects instead of returning
    // dangling pointers.
    EXPECT_EQ(host->GetManagedObjects<IManaged<>>(), std::vector<IManaged<>*>{plain.get()});
    int visited = 0;
    host->ForEachManaged([&](IManaged<>*) { ++visited; });
    EXPECT_EQ(visited, 1);
    Log().clear();
    host->Deactivate();
    host->Shutdown();
    // Neither loyal object appears: the manager does not call shutdown on something the engine has
    // already destroyed.
    EXPECT_EQ(Log(), (Strings{"HostManager:OnDeactivate", "HostManager:OnPause(true)", "plain:OnShutdown", "HostManager:OnShutdown"}));
    EXPECT_EQ(host->ManagedCount(), 0);
}

TEST_F(ManagedObjects, DisposingTwiceIsHarmless) {
    // Needs an acquired host, because the object listens through the host's notification manager.
    const Engine::Ref<HostManager> host = AcquiredHost();
    const Engine::Ref<Kestrune::NotificationManagement::NotificationManager> notifications = host->notificationManager();
    const auto object = host->Create<TestObject>("twice");
    object->Listen<Ping>(object.get(), [](Ping&) {});
    ASSERT_TRUE(notifications->IsListening<Ping>(object.get()));

    object->Dispose();
    EXPECT_FALSE(notifications->IsListening<Ping>(object.get()));
    EXPECT_FALSE(object->Manager());
    // By now the object has neither owner nor listener, so the second call must cope with both
    // being gone.
    EXPECT_NO_THROW(object->Dispose());
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(ManagedObjects, UpdateRegistrationsEndWithTheObject) {
    const Engine::Ref<HostManager> host = Host();
    const auto object = host->Create<TestObject>();
    EXPECT_FALSE(object->IsRegisteredForUpdate(UpdateType::Update));
    object->RegisterForUpdate(UpdateType::Update);
    Frame();
    Frame();
    // The count is noted rather than fixed, since the test only needs some updates before the
    // release and none after it.
    const int updates = object->updates;
    EXPECT_GT(updates, 0);

    host->ReleaseManagedObject(object.get());
    EXPECT_FALSE(object->IsRegisteredForUpdate(UpdateType::Update));
    Frame();
    EXPECT_EQ(object->updates, updates);
    // Release also takes away the object's update wrapper. The object itself is still alive
    // through the test's pointer, so the call is valid but finds nothing behind it.
    EXPECT_THROW(object->GetAsynchronousExecutors(), Engine::NullReferenceException);
}

TEST_F(ManagedObjects, ManagedBehaviourShutdownDestroysTheComponentOnly) {
    const Engine::Ref<HostManager> host = Host();
    const Engine::Ref<Engine::SceneObject> panel = Engine::SceneObject::Create("Panel");
    const Engine::Ref<TestBehaviour> behaviour = panel->AddComponent<TestBehaviour>();
    host->RegisterBehaviour(behaviour);
    EXPECT_TRUE(behaviour->Manager() == host);
    // Deactivation shuts the behaviour down, which destroys the component. The checks follow a
    // frame later: the reference to it reads as empty, while the scene object that carried it
    // remains.
    host->Deactivate();
    Frame();
    EXPECT_FALSE(behaviour);
    EXPECT_TRUE(panel);
    EXPECT_EQ(host->ManagedCount(), 0);
}

TEST_F(ManagedObjects, ManagedBehaviourDestroyedByTheEngineLeavesItsOwner) {
    const Engine::Ref<HostManager> host = AcquiredHost();
    const Engine::Ref<Kestrune::NotificationManagement::NotificationManager> notifications = host->notificationManager();
    const Engine::Ref<Engine::SceneObject> panel = Engine::SceneObject::Create("Panel");
    const Engine::Ref<TestBehaviour> behaviour = panel->AddComponent<TestBehaviour>();
    host->RegisterBehaviour(behaviour);
    int heard = 0;
    behaviour->Listen<Ping>(behaviour.Get(), [&](Ping&) { ++heard; });
    // Taken while the behaviour still exists, because it is needed as the listener's key after the
    // destruction.
    Kestrune::NotificationManagement::INotificationListener* key = behaviour.Get();
    Log().clear();

    Engine::Object::DestroyImmediate(panel);
    // The hook runs once, started by the engine's destruction and not by the manager, which is
    // neither deactivated nor shut down here.
    EXPECT_EQ(Log(), Strings{"behaviour:OnShutdown"});
    EXPECT_EQ(host->ManagedCount(), 0);
    EXPECT_FALSE(notifications->IsListening<Ping>(key));
    // Had the subscription outlived the behaviour, this would run its callback and raise the
    // count.
    notifications->Trigger(Ping());
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(ManagedObjects, ManagedDataObjectDisposalEndsOwnershipAndItsWrapper) {
    const Engine::Ref<HostManager> host = Host();
    const Engine::Ref<TestDataObject> data = Engine::DataObject::CreateInstance<TestDataObject>();
    host->RegisterDataObject(data);
    EXPECT_TRUE(data->Manager() == host);
    data->RegisterForUpdate(UpdateType::LateUpdate);
    ASSERT_TRUE(data->IsRegisteredForUpdate(UpdateType::LateUpdate));

    // Disposal ends both the ownership and the LateUpdate registration, although the test's
    // reference still reaches the data object.
    host->ReleaseManagedObject(data.Get());
    EXPECT_FALSE(data->Manager());
    EXPECT_FALSE(data->IsRegisteredForUpdate(UpdateType::LateUpdate));
    EXPECT_EQ(host->ManagedCount(), 0);

    // Destroyed while owned: the engine's destruction releases it from its owner.
    const Engine::Ref<TestDataObject> other = Engine::DataObject::CreateInstance<TestDataObject>();
    host->RegisterDataObject(other);
    Engine::Object::DestroyImmediate(other);
    EXPECT_EQ(host->ManagedCount(), 0);
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(ManagedObjects, ValidateManagerNeedsAnInitialiser) {
    // A host that no initialiser acquired gets the same message as one that has been shut down.
    EXPECT_EQ(MessageOf<Engine::InvalidOperationException>([&] { Host()->ValidateManager(); }),
              "Manager has been shut down and cannot be used at this point in time");
    EXPECT_NO_THROW(AcquiredHost()->ValidateManager());
}

// The registered name is "Test.HostManager"; only the class part is used, without the prefix.
TEST_F(ManagedObjects, AssetFilenameIsTheClassNameInLowerCase) { EXPECT_EQ(Host()->AssetFilename(), "hostmanager"); }

// The second Pause(true) is no change and logs nothing. Deactivation normally adds an
// OnPause(true) of its own, but here the manager is already paused, so that line is missing as
// well.
TEST_F(ManagedObjects, ApplicationPauseReachesAManagerOncePerChange) {
    const Engine::Ref<HostManager> host = Host();
    Engine::Application::Pause(true);
    Engine::Application::Pause(true);
    host->Deactivate();
    EXPECT_EQ(Log(), (Strings{"HostManager:OnPause(true)", "HostManager:OnDeactivate"}));
}

struct EpochRow {
    const char* name;
    double seconds;
    std::int32_t expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in place
// of its raw bytes.
void PrintTo(const EpochRow& row, std::ostream* out) { *out << row.name; }

class EpochTruncation : public ::testing::TestWithParam<EpochRow> {};

// Cutting toward zero turns -1.9 into -1, where rounding down would give -2. Converting a double
// outside the 32-bit range is undefined in C++, so such values have to be caught before the cast.
TEST_P(EpochTruncation, CutsTowardZeroAndSaturatesOutsideThe32BitRange) {
    EXPECT_EQ(BaseManager::TruncateEpochSeconds(GetParam().seconds), GetParam().expected);
}

// Both limits are exact in a double, so the rows on either side of them test the edge itself and
// not a rounded neighbour.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// 2147483647.9 still fits once its fraction is cut, while 2147483648.0 is the first whole second
// to saturate. NaN compares false with every bound, so range checks alone would not catch it; the
// expected result is 0.
INSTANTIATE_TEST_SUITE_P(Table, EpochTruncation,
                         ::testing::Values(EpochRow{"zero", 0.0, 0}, EpochRow{"fraction", 1.9, 1}, EpochRow{"negative fraction", -1.9, -1},
                                           EpochRow{"start of 2024", 1704067200.75, 1704067200}, EpochRow{"largest", 2147483647.0, kMax},
                                           EpochRow{"largest with fraction", 2147483647.9, kMax}, EpochRow{"just past 2038", 2147483648.0, kMax},
                                           EpochRow{"year 9999", 2.5e11, kMax}, EpochRow{"smallest", -2147483648.0, kMin},
                                           EpochRow{"before 1901", -2147483649.5, kMin}, EpochRow{"infinity", kInfinity, kMax},
                                           EpochRow{"minus infinity", -kInfinity, kMin},
                                           EpochRow{"not a number", std::numeric_limits<double>::quiet_NaN(), 0}),
                         TestSupport::RowName{});

} // namespace
