// The experiment selector: the running experiment's mode name or "default", read through the
// initialiser of its UI manager, authored in a panel's data file; its state cannot be set.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "engine/resources/Resources.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestData.h"
#include "template/idle/UiDataStorageNodeSelectorIdleExperiment.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/level/TemplateInitialiser.h"
#include "ui/data/UiDataStorageAsset.h"

namespace {

using namespace StartupTesting;
using Template::UiDataStorageNodeSelectorIdleExperiment;
using Mode = Template::IdleTemplateInitialiser::ExperimentMode;

/// An experiment entry as it is after loading from an asset.
std::shared_ptr<Template::IdleTemplateInitialiser::Experiment> Entry(const std::string& modeString) {
    // make_shared loads nothing from an asset, so the serialisation callbacks are called by hand,
    // after the mode string they work from has been set.
    auto entry = std::make_shared<Template::IdleTemplateInitialiser::Experiment>();
    entry->modeString = modeString;
    entry->OnAfterDeserialise();
    entry->OnBeforeSerialise();
    return entry;
}

class ExperimentSelectorTest : public StartupFixture {
protected:
    // The panel is shut down before the base fixture takes the engine state apart. The Manager
    // check skips a panel that was loaded but not initialised, as happens when Selector is given
    // an empty manager.
    void TearDown() override {
        if (panel && panel->Manager()) panel->Shutdown();
        StartupFixture::TearDown();
    }

    /// The authored selector of the fixture panel, initialised with `manager`.
    Engine::Ref<UiDataStorageNodeSelectorIdleExperiment> Selector(const Engine::Ref<Kestrune::Ui::UiManager>& manager) {
        Engine::Resources::Initialise(TestSupport::TestData() / "template" / "experimentselector");
        panel = Engine::Resources::Load<Kestrune::Ui::UiDataStorageAsset>("Selectors/ExperimentPanel");
        EXPECT_TRUE(panel);
        // EXPECT_TRUE records the failure but carries on, so this return keeps the next lines from
        // using an empty reference. Callers then stop at their own ASSERT_TRUE on the selector.
        if (!panel) return {};
        const auto nodes = panel->GetSpecificDataStorage<UiDataStorageNodeSelectorIdleExperiment>();
        EXPECT_EQ(nodes->size(), 1u);
        // An empty manager leaves the panel loaded but uninitialised, which is how a test gets a
        // selector with nobody to ask.
        if (manager) panel->Initialise(manager);
        // The size check above does not stop the run either, so front() needs this guard. A node
        // of another type makes the dynamic_cast null and so also yields an empty reference.
        if (nodes->empty()) return {};
        return Engine::Ref<UiDataStorageNodeSelectorIdleExperiment>(dynamic_cast<UiDataStorageNodeSelectorIdleExperiment*>(nodes->front().TryGet()));
    }
    /// A later session's idle initialiser offering two experiments, set up.
    Engine::Ref<TestIdleInitialiser> Started() {
        MarkLaunched();
        const auto data = Engine::DataObject::CreateInstance<Template::IdleTemplateInitialiserData>();
        // FloatersWithPopup is left out on purpose: it is a real mode that this session does not
        // offer, and one row of the state table depends on that.
        data->experimentList = {Entry("SlidersWithPopup"), Entry("NewPrestige")};
        Engine::Ref<TestIdleInitialiser> initialiser = Create();
        initialiser->embeddedData = data;
        // The data has to be attached before this step, since the UI manager checked next is
        // expected to exist once the step has run the set-up.
        Engine::Application::Step(0.5);
        EXPECT_TRUE(initialiser->UiManager());
        return initialiser;
    }

    // Kept as a member, not a local of Selector, so that it outlives the call and TearDown can
    // shut it down.
    Engine::Ref<Kestrune::Ui::UiDataStorageAsset> panel;
};

struct StateRow {
    const char* name;
    // An empty optional leaves the preference unwritten, which is a different case from a stored
    // name that matches nothing.
    std::optional<std::string> debugChoice;
    std::string expected;
};

class ExperimentSelectorState : public ExperimentSelectorTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(ExperimentSelectorState, IsTheRunningModeElseDefault) {
    const StateRow& row = GetParam();
    // The choice is stored before Started because the initialiser picks its experiment while it
    // starts.
    if (row.debugChoice) store.SetString(Template::IdleTemplateInitialiser::DebugExperimentKey, *row.debugChoice);
    const auto initialiser = Started();
    const auto selector = Selector(Engine::Ref<Kestrune::Ui::UiManager>(initialiser->UiManager().TryGet()));
    ASSERT_TRUE(selector);
    EXPECT_EQ(selector->CurrentStateString(), row.expected);
    // The enum state comes from the panel's data file and is NewPrestige in every row, even where
    // the string reports SlidersWithPopup. Reading one says nothing about the other.
    EXPECT_EQ(selector->CurrentState(), Mode::NewPrestige) << "the authored state is stored, and unrelated to the report";
}

// Two rows end at "default" for different reasons. "Control 2" does run, but a control counts as
// no mode. FloatersWithPopup is a known mode without an entry in the list, so the choice of it
// finds nothing to run.
INSTANTIATE_TEST_SUITE_P(Table, ExperimentSelectorState,
                         ::testing::Values(StateRow{"no choice", std::nullopt, "default"},
                                           StateRow{"a mode", std::string("SlidersWithPopup"), "SlidersWithPopup"},
                                           StateRow{"a control", std::string("Control 2"), "default"},
                                           StateRow{"a mode not offered", std::string("FloatersWithPopup"), "default"}),
                         TestSupport::RowName{});

TEST_F(ExperimentSelectorTest, ListsDefaultThenTheModesAndRefusesToBeSet) {
    const auto initialiser = Started();
    const auto selector = Selector(Engine::Ref<Kestrune::Ui::UiManager>(initialiser->UiManager().TryGet()));
    ASSERT_TRUE(selector);
    // The list covers the modes as such, not the ones on offer: FloatersWithPopup appears although
    // Started gives it no entry. "default" comes first.
    EXPECT_EQ(selector->StateStringList(), (std::vector<std::string>{"default", "FloatersWithPopup", "SlidersWithPopup", "NewPrestige"}));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { selector->SetCurrentStateString("SlidersWithPopup"); },
                                                                 "The Experiment value cannot be set");
    int raised = 0;
    selector->stateSetAction += [&] { ++raised; };
    // Unlike the string setter above, the enum setter does not throw. It raises stateSetAction
    // once, yet the reported string still follows the running experiment, here a control.
    selector->SetCurrentState(Mode::SlidersWithPopup);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(selector->CurrentStateString(), "default") << "assigning the state changes nothing reported";
}

TEST_F(ExperimentSelectorTest, NeedsAnIdleInitialiserBehindItsUiManager) {
    Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
    // The level-based initialiser is put together by hand because Started builds the idle one, and
    // this test needs a UI manager whose initialiser is of the wrong type.
    const auto level = Engine::SceneObject::Create("Initialiser")->AddComponent<Template::TemplateInitialiser>();
    level->embeddedData = Engine::DataObject::CreateInstance<Template::TemplateInitialiserData>();
    Engine::Application::Step(0.5);
    ASSERT_TRUE(level->UiManager());

    const auto unmanaged = Selector({});
    ASSERT_TRUE(unmanaged);
    // Loading the panel without a manager is no error in itself; the exception comes when the
    // state string is asked for. The cast to void discards the result.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(unmanaged->CurrentStateString()); },
                                                                 "The experiment selector 'experiment' has no UI manager to ask");

    // Initialising with the level flavour's UI manager also goes through. The type mismatch shows
    // at the first read, when the initialiser behind the manager is cast to the idle one.
    const auto selector = Selector(Engine::Ref<Kestrune::Ui::UiManager>(level->UiManager().TryGet()));
    ASSERT_TRUE(selector);
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { static_cast<void>(selector->CurrentStateString()); },
        "Unable to cast object of type 'Template.TemplateInitialiser' to type 'Template.IdleTemplateInitialiser'.");
}

} // namespace
