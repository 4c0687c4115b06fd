// The populator base: set-up at start (and the warning of a failed one), per-frame refreshes with
// the animate hook, observer-mode refreshes on every change of an observed value (also a first set
// to the held value, an unset and a shared override), enable and disable, destruction, and a
// throwing refresh that does not freeze the populators behind it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "framework/core/execution/UpdateType.h"
#include "support/RecordingLogHandler.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using ViewTesting::FlagPopulator;
using UiDataTesting::Cell;
using UiDataTesting::SharedFlag;
using Strings = std::vector<std::string>;
using Kestrune::Execution::UpdateType;

class UiPopulatorTest : public ::testing::Test {
protected:
    /// A populator on an object of its own, bound to the fixture's cell unless `bound` is false.
    Ref<FlagPopulator> Make(const std::string& name, bool observe, bool bound = true) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        const Ref<FlagPopulator> populator = object->AddComponent<FlagPopulator>();
        populator->observe = observe;
        if (bound) populator->cellData = cell;
        object->SetActive(true);
        return populator;
    }

    static void Frame() { Engine::Application::Step(0.02); }

    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Cell> cell = Engine::DataObject::CreateInstance<Cell>();
};

TEST_F(UiPopulatorTest, APerFramePopulatorRefreshesEveryFrameAndAnimatesFirstWhileDriven) {
    const Ref<FlagPopulator> populator = Make("Flag", false);
    EXPECT_FALSE(populator->WasSetup());
    Frame(); // start: set-up, registration, one refresh
    EXPECT_TRUE(populator->WasSetup());
    EXPECT_TRUE(populator->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_EQ(populator->shown, Strings{"on"});
    Frame();
    EXPECT_EQ(populator->shown, (Strings{"on", "on"}));

    populator->shown.clear();
    cell->flag.SetValue(false);
    cell->SetAnimatorReferenceCount(1);
    Frame();
    cell->SetAnimatorReferenceCount(0);
    Frame();
    EXPECT_EQ(populator->shown, (Strings{"animate", "off", "off"}));

    // Disabled it neither refreshes nor stays registered; enabled it catches up once.
    populator->shown.clear();
    populator->SetEnabled(false);
    EXPECT_FALSE(populator->IsRegisteredForUpdate(UpdateType::Update));
    cell->flag.SetValue(true);
    Frame();
    EXPECT_TRUE(populator->shown.empty());
    populator->SetEnabled(true);
    EXPECT_EQ(populator->shown, Strings{"on"});
    EXPECT_TRUE(populator->IsRegisteredForUpdate(UpdateType::Update));

    Engine::Object::DestroyImmediate(populator->sceneObject());
}

TEST_F(UiPopulatorTest, AnObserverRefreshesOnEveryChangeOfWhatTheValueAnswers) {
    const Ref<FlagPopulator> populator = Make("Observer", true);
    Frame();
    EXPECT_FALSE(populator->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_EQ(populator->shown, Strings{"on"});
    Frame();
    EXPECT_EQ(populator->shown, Strings{"on"}) << "no work in frames without changes";

    const Ref<SharedFlag> shared = Engine::DataObject::CreateInstance<SharedFlag>();
    shared->used = false;
    cell->flag.referenceValue = shared;
    // Observers subscribed to the shared node at start; this one was named after, so re-register.
    populator->UnregisterObservers();
    populator->RegisterObservers();

    populator->shown.clear();
    cell->flag.SetValue(false); // first set to the value the data value already held
    cell->flag.SetValue(false); // no change
    cell->flag.SetValue(true);
    cell->flag.Unset();
    shared->Override(false);
    shared->CancelOverride();
    EXPECT_EQ(populator->shown, (Strings{"off", "on", "on", "off", "on"}));

    // Observers stay subscribed while disabled.
    populator->SetEnabled(false);
    populator->shown.clear();
    cell->flag.SetValue(false);
    EXPECT_EQ(populator->shown, Strings{"off"});

    // Destroyed, it unsubscribes and shuts down.
    Engine::Object::DestroyImmediate(populator->sceneObject());
    EXPECT_EQ(populator.TryGet(), nullptr);
    cell->flag.SetValue(true);
    shared->Override(true);
}

TEST_F(UiPopulatorTest, AFailedSetUpDisablesThePopulatorWithOneWarning) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const Ref<FlagPopulator> populator = Make("Unbound Flag", false, false);
    Frame();
    EXPECT_FALSE(populator->enabled());
    EXPECT_FALSE(populator->WasSetup());
    EXPECT_EQ(recorded.Texts(), Strings{"Warning: FlagPopulator on 'Unbound Flag' is disabled: its set-up failed, missing reference 'cellData'"});

    populator->cellData = cell;
    populator->SetEnabled(true);
    Frame();
    EXPECT_TRUE(populator->shown.empty()) << "no refresh after a failed set-up";
    Engine::Object::DestroyImmediate(populator->sceneObject());
    EXPECT_EQ(recorded.Texts().size(), 1u);
}

TEST_F(UiPopulatorTest, AThrowingRefreshDoesNotFreezeThePopulatorsBehindIt) {
    TestSupport::RecordingLogHandler recorded;
    const auto installed = recorded.Install();
    const Ref<FlagPopulator> failing = Make("Failing", false);
    const Ref<FlagPopulator> behind = Make("Behind", false);
    Frame();
    failing->failRefresh = true;
    behind->shown.clear();
    Frame();
    Frame();
    EXPECT_EQ(behind->shown, (Strings{"on", "on"}));
    EXPECT_TRUE(failing->IsRegisteredForUpdate(UpdateType::Update)) << "a failing call stays registered";
    EXPECT_EQ(recorded.Texts(), (Strings{"InvalidOperationException: refresh failed", "InvalidOperationException: refresh failed"}));
    Engine::Application::ClearErrors();
}

TEST_F(UiPopulatorTest, RegisterRebindsThePopulator) {
    const Ref<FlagPopulator> populator = Make("Flag", false, false);
    populator->Register(cell);
    EXPECT_EQ(populator->Node(), cell);
    populator->Register(Engine::DataObject::CreateInstance<SharedFlag>());
    EXPECT_FALSE(populator->Node()) << "a node of another kind binds nothing";
}

} // namespace
