/*
 * Runs a ControllerGroup through simulated frames and checks when it reports that its controllers
 * are done. Controllers and group handlers write to one shared text log, so the order of entries
 * shows the order of events. A test registers controllers, calls Initialise(true) on them and then
 * Frame() to let pending completions run. The group reports one pass later than its last
 * controller, which is why many tests call Frame() twice. Other tests change the group in that
 * gap, or after it, by reset, disposal, destruction or unregistering.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/enginewrapper/NotificationObjectFixture.h"
#include "framework/core/pattern/ControllerGroup.h"

namespace {

using namespace NotificationObjectTesting;
using Kestrune::EngineWrapper::BaseNotificationObject;
using Kestrune::Pattern::ControllerGroup;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

class ControllerGroups : public NotificationObjectTest {
protected:
    void SetUp() override {
        NotificationObjectTest::SetUp();
        // The handler captures nothing and reaches Log() without the fixture object. Its entry is
        // how the tests see that the group has raised its completion.
        group = ControllerGroup::Create([] { Log().push_back("group:complete"); });
    }

    template <typename TController>
    Engine::Ref<TController> Make(const std::string& tag) {
        const Engine::Ref<TController> controller = BaseNotificationObject<>::Create<TController>(initialiser);
        // The tag is set once Create has returned and becomes the prefix of the controller's log
        // entries, as in "a:OnInitialisationComplete".
        controller->tag = tag;
        return controller;
    }
    /// Registers A (TestController) and B (SecondController), lets both complete and the group after them.
    void CompleteTwo() {
        a = Make<TestController>("a");
        b = Make<SecondController>("b");
        group->RegisterController(a);
        group->RegisterController(b);
        a->Initialise(true);
        b->Initialise(true);
        Frame();
        Frame();
        // A failed ASSERT_ returns from this helper and not from the test that called it, so the
        // log would then stay uncleared.
        ASSERT_TRUE(group->allControllersInitialised());
        // Callers compare the log with what happens after this point, without the three completion
        // entries made so far.
        Log().clear();
    }
    std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        // SecondController and ThirdController also convert to TestController, so one walk with
        // that type collects the tags of mixed groups.
        group->ForeachController<TestController>([&tags](TestController* controller) { tags.push_back(controller->tag); });
        return tags;
    }

    Engine::Ref<ControllerGroup> group;
    Engine::Ref<TestController> a;
    Engine::Ref<SecondController> b;
};

// An empty group must not count as one whose controllers are all initialised, however many passes
// go by.
TEST_F(ControllerGroups, WithoutControllersNeverCompletes) {
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_FALSE(group->allControllersInitialised());
    EXPECT_THAT(Log(), IsEmpty());
}

// The completions are spread over three passes: a in the first, b in the second, the group in the
// third. After the second pass both controllers are done, yet the group still answers false.
TEST_F(ControllerGroups, CompletesOnThePassAfterTheLastControllersCompletion) {
    a = Make<TestController>("a");
    b = Make<SecondController>("b");
    group->RegisterController(a);
    group->RegisterController(b);
    a->Initialise(true);
    Frame();
    b->Initialise(true);
    Frame();
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete", "b:OnInitialisationComplete"));
    EXPECT_FALSE(group->allControllersInitialised());
    Frame();
    EXPECT_TRUE(group->allControllersInitialised());
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete", "b:OnInitialisationComplete", "group:complete"));
}

TEST_F(ControllerGroups, RegistersOnePerClassAndOnlyUntilComplete) {
    a = Make<TestController>("a");
    group->RegisterController(a);
    // The key is the controller's class and not its tag or identity, so a different object of the
    // same class is refused.
    EXPECT_THAT([&] { group->RegisterController(Make<TestController>("twin")); },
                ThrowsMessage<Engine::ArgumentException>(StrEq("An item with the same key has already been added. Key: Test.TestController")));
    EXPECT_THAT([&] { group->UnregisterController(a); },
                ThrowsMessage<Engine::InvalidOperationException>(StrEq("Cannot unregister controllers during initialisation.")));
    a->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete", "group:complete"));

    // Completion turns the rules round: before it a controller can be added but not removed, after
    // it one can be removed but not added.
    EXPECT_THAT([&] { group->RegisterController(Make<SecondController>("late")); },
                ThrowsMessage<Engine::InvalidOperationException>(
                    StrEq("Cannot add any controllers to a group once it's fully initialised.")));
    group->UnregisterController(a);
    EXPECT_THAT(Tags(), IsEmpty());
    // No longer subscribed: a new completion of the controller does not reach the group.
    a->Initialise(false);
    // Going from false to true makes the controller complete a second time. The log gains one more
    // entry for a and no second "group:complete".
    a->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete", "group:complete", "a:OnInitialisationComplete"));
}

// The tags are chosen so that registration order (second, first, third) differs from alphabetical
// order. The typed walk fails because the group also holds controllers that are not a
// SecondController.
TEST_F(ControllerGroups, ForeachControllerWalksInRegistrationOrderAndRefusesAnotherClass) {
    group->RegisterController(Make<SecondController>("second"));
    group->RegisterController(Make<TestController>("first"));
    group->RegisterController(Make<ThirdController>("third"));
    EXPECT_THAT(Tags(), ElementsAre("second", "first", "third"));
    EXPECT_THAT([&] { group->ForeachController<SecondController>([](SecondController*) {}); },
                ThrowsMessage<Engine::InvalidCastException>(StrEq("Specified cast is not valid.")));
}

TEST_F(ControllerGroups, ResetDropsThePendingCompletionAndWaitsForEveryControllerAgain) {
    a = Make<TestController>("a");
    b = Make<SecondController>("b");
    group->RegisterController(a);
    group->RegisterController(b);
    a->Initialise(true);
    b->Initialise(true);
    Frame(); // both complete; the group's completion waits for the next pass
    // The reset falls between the controllers' completion and the group's. Without it the next
    // Frame() would log "group:complete".
    group->Reset();
    Frame();
    EXPECT_FALSE(group->allControllersInitialised());
    EXPECT_THAT(Log(), UnorderedElementsAre("a:OnInitialisationComplete", "b:OnInitialisationComplete"));

    // Registering works again here because the group has not completed.
    group->RegisterController(Make<ThirdController>("c"));
    Log().clear();
    // Both references are converted to one element type, as the braced list needs. After the reset
    // their earlier completion no longer counts, so each has to complete anew.
    for (const auto& controller : {Engine::Ref<TestController>(a), Engine::Ref<TestController>(b)}) {
        controller->Initialise(false);
        controller->Initialise(true);
    }
    Frame();
    Frame();
    EXPECT_FALSE(group->allControllersInitialised()) << "c has not completed";
    // The test kept no reference to c, so it finds the controller by its tag through the group.
    group->ForeachController<TestController>([](TestController* controller) {
        if (controller->tag == "c") controller->Initialise(true);
    });
    Frame();
    Frame();
    EXPECT_TRUE(group->allControllersInitialised());
    // Controllers complete in one pass in no fixed order; the group comes on the pass after the last.
    ASSERT_EQ(Log().size(), 4U);
    // The size assertion above ends the test on a short log, so begin() + 2 stays within range
    // here.
    EXPECT_THAT(std::vector<std::string>(Log().begin(), Log().begin() + 2),
                UnorderedElementsAre("a:OnInitialisationComplete", "b:OnInitialisationComplete"));
    EXPECT_THAT(std::vector<std::string>(Log().begin() + 2, Log().end()), ElementsAre("c:OnInitialisationComplete", "group:complete"));
}

TEST_F(ControllerGroups, DisposeDisposesEveryControllerAndTheGroupHoldsNoneAfterwards) {
    CompleteTwo();
    // Disposal reaches the controllers too: a and b were initialised by CompleteTwo and answer
    // false afterwards.
    group->Dispose();
    EXPECT_FALSE(group->allControllersInitialised());
    EXPECT_FALSE(a->isInitialised());
    EXPECT_FALSE(b->isInitialised());

    // Nothing could ever complete it again: its uses are refused at once rather than from a later pass.
    const Engine::Ref<ThirdController> late = Make<ThirdController>("late");
    EXPECT_THROW(group->RegisterController(late), Engine::NullReferenceException);
    EXPECT_THROW(static_cast<void>(Tags()), Engine::NullReferenceException);
    EXPECT_THROW(group->Reset(), Engine::NullReferenceException);
    // A second Dispose is accepted, unlike the other calls on a disposed group.
    EXPECT_NO_THROW(group->Dispose());
    // The refused controller still works by itself, and its completion brings no entry from the
    // group.
    late->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("late:OnInitialisationComplete"));
}

TEST_F(ControllerGroups, AControllerThatOutlivesItsGroupCompletesAlone) {
    a = Make<TestController>("a");
    group->RegisterController(a);
    // The group is destroyed while a is registered and still waiting, so a's later completion must
    // not depend on the group being there.
    Engine::Object::DestroyImmediate(group.Get());
    a->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete"));
}

TEST_F(ControllerGroups, UnregisteringAControllerItDoesNotHoldLeavesTheOneOfThatClass) {
    CompleteTwo();
    // The stranger has the same class as a, so a lookup by class alone would remove the wrong
    // object. The instance has to match as well.
    group->UnregisterController(Make<TestController>("stranger"));
    EXPECT_THAT(Tags(), ElementsAre("a", "b"));

    group->UnregisterController(a);
    EXPECT_THAT(Tags(), ElementsAre("b"));
    a->Initialise(false);
    a->Initialise(true);
    Frame();
    Frame();
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete"));
}

TEST_F(ControllerGroups, CompletesWithoutAHandlerAndRaisesOneAddedLater) {
    const Engine::Ref<ControllerGroup> quiet = ControllerGroup::Create();
    a = Make<TestController>("a");
    quiet->RegisterController(a);
    // The handler is added after registration but before completion, and is still raised. The
    // fixture's own group has no controllers and stays silent.
    quiet->onAllControllersInitialised().Add([] { Log().push_back("quiet:complete"); });
    a->Initialise(true);
    Frame();
    Frame();
    EXPECT_TRUE(quiet->allControllersInitialised());
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete", "quiet:complete"));
}

TEST_F(ControllerGroups, DisposedBeforeItsCompletionNeverReportsIt) {
    a = Make<TestController>("a");
    group->RegisterController(a);
    a->Initialise(true);
    Frame(); // a completes; the group's completion waits for the next pass
    group->Dispose();
    // This is the pass in which the group would have reported, had it not been disposed first.
    Frame();
    EXPECT_FALSE(group->allControllersInitialised());
    EXPECT_THAT(Log(), ElementsAre("a:OnInitialisationComplete"));
}

} // namespace
