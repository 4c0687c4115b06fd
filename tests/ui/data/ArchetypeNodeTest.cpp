// The object-template nodes that load their template by name and play a particle effect, and the
// disabler's handles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Routine.h"
#include "support/ExpectThrow.h"
#include "framework/core/async/IError.h"
#include "ui/data/ArchetypeFixture.h"
#include "ui/data/SceneObjectDisabler.h"
#include "ui/data/UiDataStorageNodeArchetypeReference.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"

namespace ArchetypeTesting {

using Kestrune::Ui::SceneObjectDisabler;
using Kestrune::Ui::UiDataStorageNodeArchetypeReference;
using Kestrune::Ui::UiDataStorageNodeParticleArchetype;

using ArchetypeNodeTest = ArchetypeControllerTest;

// Setting a reference starts a load that later frames finish. No frame runs between the three
// calls below, so each meets the load before it still running.
TEST_F(ArchetypeNodeTest, AReferenceLoadsItsTemplateOnceAndANewOneReplacesTheRunningLoad) {
    const auto node = Author<UiDataStorageNodeArchetypeReference>("shop");
    InitialiseAsset();
    std::vector<std::string> loaded;
    node->onLoaded += Engine::Action<const UiDataStorageNodeArchetypeReference::Template&>(
        [&](const UiDataStorageNodeArchetypeReference::Template& value) { loaded.push_back(value->RootName()); });

    node->SetReference("Archetypes/Missing");
    const auto first = node->Handle();
    ASSERT_TRUE(first);
    node->SetReference("Archetypes/Missing");
    // The same reference again keeps the running load and its handle; starting over would give a
    // new handle.
    EXPECT_EQ(node->Handle(), first);
    // The first load's cancel does not forget the second load's handle.
    node->SetReference("Archetypes/Card");
    EXPECT_TRUE(first->Finalised());
    ASSERT_TRUE(node->Handle());
    EXPECT_NE(node->Handle(), first);
    EXPECT_EQ(node->Reference(), "Archetypes/Card");
    // Waits for the load to clear its handle, for three frames at most, so that a load that does
    // not end fails the check below instead of hanging the run.
    for (int frame = 0; frame < 3 && node->Handle(); ++frame) Frame();
    EXPECT_FALSE(node->Handle());
    ASSERT_TRUE(node->archetype.Assigned());
    EXPECT_EQ(node->archetype.Value(), cardTemplate);
    // One entry shows that the cancelled load raised nothing and that the second one reported
    // once.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Card"}));
}

/// An error that counts how often it is logged.
class CountedError : public Kestrune::IError {
public:
    // Keeps a reference to the caller's counter, so the count can still be read after the error is
    // gone. The counter must outlive the error.
    explicit CountedError(int& logCount) : count(logCount) {}
    void Log() override { ++count; }
    int& count;
};

// The template is set before each failure, because an unset one could not show that the failure
// cleared it.
TEST_F(ArchetypeNodeTest, AFailedLoadIsLoggedAndLeavesTheTemplateUnset) {
    const auto node = Author<UiDataStorageNodeArchetypeReference>("shop");
    node->archetype.SetValue(cardTemplate);
    InitialiseAsset();
    node->SetReference("Archetypes/Missing");
    for (int frame = 0; frame < 3 && node->Handle(); ++frame) Frame();
    EXPECT_FALSE(node->Handle());
    EXPECT_FALSE(node->archetype.Assigned());

    int logged = 0;
    node->archetype.SetValue(cardTemplate);
    // Calls the node's handler directly, without a load, so that the test can pass in an error
    // whose logging it can count.
    node->OnFailed(std::make_shared<CountedError>(logged));
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(node->archetype.Assigned());
    // An exception unsets it too; a cancel changes nothing.
    node->archetype.SetValue(cardTemplate);
    node->OnCancel();
    EXPECT_TRUE(node->archetype.Assigned());
    node->OnException(std::make_exception_ptr(Engine::InvalidOperationException("broken")));
    EXPECT_FALSE(node->archetype.Assigned());
}

TEST_F(ArchetypeNodeTest, ShutdownCancelsTheRunningLoadAndAReferenceNeedsAManager) {
    const auto node = Author<UiDataStorageNodeArchetypeReference>("shop");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { node->SetReference("Archetypes/Card"); },
                                                                 "The node 'shop' has no UI manager: its asset is not initialised");
    // The manager is checked before the reference is stored, so a refused call leaves the node as
    // it was.
    EXPECT_FALSE(node->archetypeReference.Assigned());
    InitialiseAsset();
    int heard = 0;
    node->onLoaded += Engine::Action<const UiDataStorageNodeArchetypeReference::Template&>([&](const auto&) { ++heard; });
    node->SetReference("Archetypes/Card");
    const auto handle = node->Handle();
    asset->Shutdown();
    // The asset is already shut down; clearing the flag keeps TearDown from doing it a second
    // time.
    initialised = false;
    EXPECT_TRUE(handle->Finalised());
    EXPECT_FALSE(node->Handle());
    // Gives a load that had survived the shutdown the frames it would need to finish and be heard.
    Frame();
    Frame();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(node->archetype.Assigned());
}

namespace {

// The node and the frames are taken by value, because the routine goes on running after the call
// that created it has returned. The list is taken by reference, so the caller must keep it until
// the fourth frame is over.
Engine::Routine TriggerInFrames(Engine::Ref<UiDataStorageNodeParticleArchetype> node, std::vector<int> frames, std::vector<std::string>& seen) {
    for (int frame = 1; frame <= 4; ++frame) {
        co_yield Engine::NextFrame{};
        // Recorded before the triggers of the same frame, so a trigger in frame 1 still reads "1
        // off" and first shows as "2 on".
        seen.push_back(std::to_string(frame) + (node->active.Assigned() ? " on" : " off"));
        for (const int at : frames)
            if (at == frame) node->Trigger();
    }
}

} // namespace

// Each trigger keeps the effect on up to the end of the following frame. A second trigger in the
// same frame adds nothing, while triggers in frames 1 and 2 keep it on through frame 3.
TEST_F(ArchetypeNodeTest, ATriggerShowsTheEffectForTheRestOfTheFrameAndAllOfTheNext) {
    struct Row {
        const char* name;
        std::vector<int> triggers;
        std::vector<std::string> seen;
    };
    for (const Row& row : {Row{"once", {1}, {"1 off", "2 on", "3 off", "4 off"}},
                           Row{"twice in one frame", {1, 1}, {"1 off", "2 on", "3 off", "4 off"}},
                           Row{"again in the next frame", {1, 2}, {"1 off", "2 on", "3 on", "4 off"}}}) {
        const auto node = Author<UiDataStorageNodeParticleArchetype>(row.name);
        // The asset is initialised once, in the first row; the nodes of the later rows are added
        // to it while it is running.
        if (!initialised) InitialiseAsset();
        std::vector<std::string> seen;
        manager->StartRoutine(TriggerInFrames(node, row.triggers, seen));
        // The routine records four frames, so five steps let it finish before its list goes out of
        // scope.
        for (int frame = 0; frame < 5; ++frame) Frame();
        EXPECT_EQ(seen, row.seen) << row.name;
        EXPECT_FALSE(node->active.Assigned()) << row.name;
    }
}

// Two handles hold the same object. Releasing the first must not show it, since the second still
// counts, and a handle that is released twice must not count twice.
TEST_F(ArchetypeNodeTest, DisablerHandlesAreIndependent) {
    const auto object = Engine::SceneObject::Create("Badge");
    const auto disabler = object->AddComponent<SceneObjectDisabler>();
    const auto first = disabler->Disable();
    const auto second = disabler->Disable();
    EXPECT_FALSE(object->activeSelf());
    first->Dispose();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(disabler->Disabled());
    second->Dispose();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(disabler->Disabled());
    // Disposing again is a no-op.
    EXPECT_NO_THROW(second->Dispose());
    EXPECT_TRUE(object->activeSelf());
}

} // namespace ArchetypeTesting
