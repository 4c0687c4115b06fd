// Selector nodes: states set by enumeration, bitmask and toggle with their state-set events and
// cached strings, the fixed selectors, the transition hooks, and the animated selector's
// completion callbacks (Stop and Continue, re-entrant completion, several states at once) and sounds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/audio/NotificationPlayAudioClip.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeSelectorDevice.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/data/UiDataStorageNodeSelectorIndex.h"
#include "ui/data/UiDataStorageNodeSelectorNotch.h"
#include "ui/data/UiDataStorageNodeSelectorQuadrant.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeSelector;
using Kestrune::Ui::UiDataStorageNodeSelectorToggle;
using ActionState = UiDataStorageNode::ActionState;
using Strings = std::vector<std::string>;

// Exercises selector nodes through the two paths a state takes. Setting a state raises the
// state-set event and changes the string that CurrentStateString returns; reporting a transition
// through the OnState hooks raises the matching event with the string as passed. A completion
// report goes further: after the event its names are parsed and the subscribed callbacks run for
// each state, where Stop ends a subscription and Continue keeps it. The callback tests initialise
// the asset before they subscribe, since shutting it down drops the subscribers. The inherited
// fixture supplies the asset and the manager.
class SelectorTest : public RunningUiManagerTest {
protected:
    /// Counts the selector's state-set events.
    int& CountStateSets(UiDataStorageNodeSelector& selector) {
        // Each counter gets its own allocation, because the returned reference and the handler
        // both keep its address while later calls may make the vector grow and move its elements.
        counts.push_back(std::make_unique<int>(0));
        int* count = counts.back().get();
        // The handler captures the pointer by value and does not own the counter; it is good for
        // as long as counts holds the owner.
        selector.stateSetAction += [count] { ++*count; };
        return *count;
    }

    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(SelectorTest, EnumerationSelectorRaisesOnEveryAssignmentAndCachesItsName) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    // Written straight to the field, as authored data would be, and before the counter is
    // attached. The count therefore starts with the first SetCurrentState.
    menu->state = Menu::Open;
    int& sets = CountStateSets(*menu);
    EXPECT_EQ(menu->CurrentStateString(), "Open") << "the authored state";
    EXPECT_EQ(menu->StateStringList(), (Strings{"Closed", "Open", "Settings"})) << "in order of value";

    // The address is kept, not a copy of the text, so that the check below can tell a reused
    // string from a rebuilt one with equal content.
    const std::string* cached = &menu->CurrentStateString();
    menu->SetCurrentState(Menu::Open);
    EXPECT_EQ(sets, 1) << "the same state raises again";
    EXPECT_EQ(&menu->CurrentStateString(), cached);
    menu->SetCurrentState(Menu::Settings);
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(menu->CurrentStateString(), "Settings");
    // 7 matches no enumerator. It is accepted and raises the event; just its text falls back to
    // the number.
    menu->SetCurrentState(static_cast<Menu>(7));
    EXPECT_EQ(menu->CurrentStateString(), "7") << "a value without a name";

    EXPECT_EQ(MenuSelector::GetState("Settings"), Menu::Settings);
    // The lookup is case-sensitive: "Settings" is found and "settings" is not.
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { MenuSelector::GetState("settings"); }, "Requested value 'settings' was not found.");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { menu->SetCurrentStateString("Open"); }, "Set the state with 'CurrentState'");
    // Three assignments, three events: the rejected string setter above raised none.
    EXPECT_EQ(sets, 3);
}

TEST_F(SelectorTest, ToggleSelectorFollowsItsBooleanAndRaisesEveryTime) {
    const Engine::Ref<UiDataStorageNodeSelectorToggle> toggle = asset->Author<UiDataStorageNodeSelectorToggle>("toggle");
    int& sets = CountStateSets(*toggle);
    // A toggle that was never set is on.
    EXPECT_TRUE(toggle->CurrentBooleanState());
    EXPECT_EQ(toggle->StateStringList(), (Strings{"On", "Off"}));
    // It is on already, and the event is raised all the same.
    toggle->SetCurrentBooleanState(true);
    EXPECT_EQ(sets, 1);
    toggle->SetCurrentBooleanState(false);
    EXPECT_EQ(toggle->CurrentStateString(), "Off");
    EXPECT_FALSE(toggle->CurrentBooleanState());
    EXPECT_EQ(sets, 2);
}

struct BitmaskRow {
    // Becomes the test's name through the generator below, so it must be unique and use just
    // letters, digits and underscores.
    const char* name;
    std::int32_t bitmask;
    const char* text;
};

class BitmaskText : public SelectorTest, public ::testing::WithParamInterface<BitmaskRow> {};

TEST_P(BitmaskText, NamesEverySetBitLowestFirst) {
    const Engine::Ref<FlagSelector> flags = asset->Author<FlagSelector>("flags");
    // The field is written directly, past SetState, so the text is tested for any bit pattern
    // without events or range checks getting involved.
    flags->bitmask = static_cast<Flag>(GetParam().bitmask);
    EXPECT_EQ(flags->CurrentStateString(), GetParam().text);
    EXPECT_EQ(flags->StateEmpty(), GetParam().bitmask == 0);
}

// Set bits are listed from the lowest up, and a bit without a name appears as its own value. 5 is
// 1 + 4 and gives "A,C"; 15 is 1 + 2 + 4 + 8 and gives "A,B,C,8". 0x40000001 pairs bit 0 with bit
// 30, the highest below the sign bit, hence 1073741824.
INSTANTIATE_TEST_SUITE_P(Selector, BitmaskText,
                         ::testing::Values(BitmaskRow{"Empty", 0, ""}, BitmaskRow{"One", 2, "B"}, BitmaskRow{"FirstAndThird", 5, "A,C"},
                                           BitmaskRow{"UnnamedBit", 8, "8"}, BitmaskRow{"AllWithUnnamed", 15, "A,B,C,8"},
                                           BitmaskRow{"HighestBit", 0x40000001, "A,1073741824"}),
                         [](const ::testing::TestParamInfo<BitmaskRow>& info) { return std::string(info.param.name); });

TEST_F(SelectorTest, BitmaskSelectorRaisesOnlyForChangesAndClears) {
    const Engine::Ref<FlagSelector> flags = asset->Author<FlagSelector>("flags");
    int& sets = CountStateSets(*flags);
    // The return value tells whether any bit changed, and the event goes with it.
    EXPECT_TRUE(flags->SetState(Flag::A));
    EXPECT_FALSE(flags->SetState(Flag::A)) << "already set";
    EXPECT_EQ(sets, 1);
    // 5 is A and C together. A is set already, C is new, and the call as a whole raises one event.
    EXPECT_TRUE(flags->SetState(static_cast<Flag>(5))) << "one of the two is new";
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(flags->CurrentStateString(), "A,C");
    EXPECT_TRUE(flags->HasState(static_cast<Flag>(5)));
    // HasState asks for every bit of the mask: 3 is A and B, and B is missing. By the same rule
    // the empty mask below is always contained.
    EXPECT_FALSE(flags->HasState(static_cast<Flag>(3)));
    EXPECT_TRUE(flags->HasState(Flag{})) << "no flags";

    EXPECT_FALSE(flags->UnsetState(Flag::B)) << "not set";
    EXPECT_EQ(sets, 2);
    // False as second argument removes the flag: 5 without A leaves 4, which is C.
    flags->SetState(Flag::A, false);
    EXPECT_EQ(flags->CurrentStateString(), "C");
    EXPECT_EQ(sets, 3);
    flags->ClearState();
    flags->ClearState();
    // 3 events before, plus one for each of the two clears. Unlike SetState and UnsetState,
    // ClearState does not look for a change first.
    EXPECT_EQ(sets, 5) << "clearing raises also when empty";
    EXPECT_EQ(flags->CurrentStateString(), "");

    EXPECT_EQ(FlagSelector::GetState("C"), Flag::C);
    // An unknown name gives no flags here, whereas the enumeration selector throws for one.
    EXPECT_EQ(FlagSelector::GetState("D"), Flag{});
    // INT32_MIN is the sign bit alone, which the bitmask refuses.
    TestSupport::ExpectThrows<Engine::OverflowException>([&] { flags->SetState(static_cast<Flag>(INT32_MIN)); },
                                                         "Value was either too large or too small for an Int32.");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { flags->SetCurrentStateString("A"); },
                                                                 "Set the state with 'AddState() or RemoveState()'");
    // Neither of the two throwing calls raised the event.
    EXPECT_EQ(sets, 5);
}

TEST_F(SelectorTest, FixedSelectorsReportTheirOwnStates) {
    const auto index = asset->Author<Kestrune::Ui::UiDataStorageNodeSelectorIndex>("index");
    const auto device = asset->Author<Kestrune::Ui::UiDataStorageNodeSelectorDevice>("device");
    const auto notch = asset->Author<Kestrune::Ui::UiDataStorageNodeSelectorNotch>("notch");
    const auto generic = asset->Author<Kestrune::Ui::UiDataStorageNodeSelectorGeneric>("generic");
    int& indexSets = CountStateSets(*index);
    int& notchSets = CountStateSets(*notch);

    EXPECT_EQ(index->CurrentStateString(), "0") << "unassigned";
    index->index.SetValue(7);
    EXPECT_EQ(index->CurrentStateString(), "7");
    EXPECT_EQ(index->StateStringList().size(), 32u);
    EXPECT_EQ(index->StateStringList().back(), "31");
    // 40 lies beyond the 32 listed states, 0 to 31. The list does not limit the value, and the
    // string reports it unchanged.
    index->index.SetValue(40);
    EXPECT_EQ(index->CurrentStateString(), "40");
    EXPECT_EQ(indexSets, 0) << "views follow the value itself";
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { index->SetCurrentStateString("3"); }, "Set the index with index.Value");

    // The assignment is accepted without an exception but has no effect: the selector goes on
    // reporting the device it runs on.
    device->SetCurrentStateString("iOS");
    EXPECT_EQ(device->CurrentStateString(), "Android");
    EXPECT_EQ(device->StateStringList(), (Strings{"iOS", "Android", "Unknown"}));

    notch->SetCurrentState(Kestrune::Ui::UiDataStorageNodeSelectorNotch::State::IPhoneX);
    EXPECT_EQ(notch->CurrentStateString(), "None") << "the device decides";
    // The event is raised even though the reported state did not move, so a handler must read the
    // state instead of assuming a change.
    EXPECT_EQ(notchSets, 1);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { notch->SetCurrentStateString("IPhoneX"); }, "The Notch value cannot be set");

    // The generic selector takes any string and has no list of states to check it against.
    EXPECT_EQ(generic->CurrentStateString(), "");
    generic->SetCurrentStateString("anything");
    EXPECT_EQ(generic->CurrentStateString(), "anything");
    EXPECT_TRUE(generic->StateStringList().empty());

    using Selector = Kestrune::Ui::UiDataStorageNodeSelectorQuadrant;
    // The first argument chooses bottom over top, the second left over right.
    EXPECT_EQ(Selector::GetQuadrant(true, true), Selector::Quadrant::BottomLeft);
    EXPECT_EQ(Selector::GetQuadrant(false, true), Selector::Quadrant::TopLeft);
    EXPECT_EQ(Selector::GetQuadrant(false, false), Selector::Quadrant::TopRight);
    EXPECT_EQ(Selector::GetQuadrant(true, false), Selector::Quadrant::BottomRight);
}

TEST_F(SelectorTest, TransitionHooksRaiseTheirEventsWithTheStringPassedIn) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    Strings seen;
    // All four handlers write to one list, so the final comparison checks their order as well as
    // the strings.
    menu->stateStartedAction += [&seen](const std::string& state) { seen.push_back("started " + state); };
    menu->StateChangeHasStarted += [&seen](const std::string& state) { seen.push_back("change started " + state); };
    menu->stateCompleteAction += [&seen](const std::string& state) { seen.push_back("complete " + state); };
    menu->StateChangeHasEnded += [&seen](const std::string& state) { seen.push_back("change ended " + state); };
    menu->OnStateStarted("Open");
    menu->OnStateChangeStarted("Open");
    // The event receives the joined string whole; it is not split into one event per state.
    menu->OnStateComplete("Open,Settings");
    // "whatever" names no state, and this hook passes it on without looking it up.
    menu->OnStateChangeEnded("whatever");
    EXPECT_EQ(seen, (Strings{"started Open", "change started Open", "complete Open,Settings", "change ended whatever"}));
}

TEST_F(SelectorTest, CompletionCallbacksStopOrContinue) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    // The callback list comes with initialisation, so this must precede the first
    // AddStateCompleteAction.
    asset->Initialise(manager);
    Strings calls;
    menu->AddStateCompleteAction([&calls](Menu state) {
        calls.push_back("once " + std::to_string(static_cast<int>(state)));
        return ActionState::Stop;
    });
    // The size test below is true just once. In the first completion "once 1" and "always 1" make
    // two entries; after that the list is cleared before each report and the size at this point is
    // 1 or 3. "late" is therefore subscribed a single time.
    menu->AddStateCompleteAction([&calls, &menu](Menu state) {
        calls.push_back("always " + std::to_string(static_cast<int>(state)));
        // Added during the walk: first called at the next completion.
        if (calls.size() == 2) menu->AddStateCompleteAction([&calls](Menu) {
            calls.push_back("late");
            return ActionState::Continue;
        });
        return ActionState::Continue;
    });
    menu->OnStateComplete("Open");
    EXPECT_EQ(calls, (Strings{"once 1", "always 1"}));
    calls.clear();
    menu->OnStateComplete("Closed");
    // "once" returned Stop in the first completion and is gone; "late" has joined at the end.
    EXPECT_EQ(calls, (Strings{"always 0", "late"}));
    calls.clear();

    // Several states joined by "," each complete in turn.
    menu->OnStateComplete("Open, Settings");
    // The blank after the comma is ignored. All callbacks run for Open (1) before any runs for
    // Settings (2).
    EXPECT_EQ(calls, (Strings{"always 1", "late", "always 2", "late"}));
    calls.clear();

    bool raised = false;
    menu->stateCompleteAction += [&raised](const std::string&) { raised = true; };
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { menu->OnStateComplete("Open,Shut"); }, "Requested value 'Shut' was not found.");
    EXPECT_TRUE(raised) << "the event comes first";
    // Open is valid and comes first, yet its callbacks did not run either: every name is parsed
    // before the first callback is called.
    EXPECT_TRUE(calls.empty()) << "no callback for a report naming an unknown state";

    asset->Shutdown();
    EXPECT_EQ(menu->StateCompleteActionCount(), 0u);
    // Reporting a completion after shutdown does no harm; there is simply nobody left to call.
    menu->OnStateComplete("Open");
    EXPECT_TRUE(calls.empty()) << "dropped at shutdown";
    asset->Initialise(manager);
    menu->AddStateCompleteAction([&calls](Menu) {
        calls.push_back("again");
        return ActionState::Stop;
    });
    menu->OnStateComplete("Open");
    EXPECT_EQ(calls, (Strings{"again"})) << "the list exists again after a new initialisation";
}

TEST_F(SelectorTest, ACallbackMayCompleteTheSelectorAgain) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    asset->Initialise(manager);
    Strings calls;
    bool nested = false;
    // Order of calls: the outer report of Open runs this callback, which reports Settings. The
    // inner walk runs it a second time, removes it on Stop and calls "steady" with 2. Control then
    // returns to the outer walk, which calls "steady" with 1.
    menu->AddStateCompleteAction([&](Menu state) {
        calls.push_back("reentrant " + std::to_string(static_cast<int>(state)));
        if (!nested) {
            // Must be set before the nested report, or the callback would report again from inside
            // itself without end.
            nested = true;
            menu->OnStateComplete("Settings");
        }
        return ActionState::Stop;
    });
    menu->AddStateCompleteAction([&calls](Menu state) {
        calls.push_back("steady " + std::to_string(static_cast<int>(state)));
        return ActionState::Continue;
    });
    menu->OnStateComplete("Open");
    EXPECT_EQ(calls, (Strings{"reentrant 1", "reentrant 2", "steady 2", "steady 1"}))
        << "the outer walk goes on over its own copy and skips the callback that stopped inside";
    calls.clear();
    menu->OnStateComplete("Closed");
    EXPECT_EQ(calls, (Strings{"steady 0"}));
    // Returning Stop from both walks removed the one callback and left "steady" in place.
    EXPECT_EQ(menu->StateCompleteActionCount(), 1u);
}

TEST_F(SelectorTest, StateSoundsPlayFlatWithoutDelayForTheirPhaseAndState) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    const auto open = asset->Author<Kestrune::Ui::UiDataStorageNodeAudioClip>("openSound");
    open->audioClipProperties.clipName = "Whoosh";
    const auto done = asset->Author<Kestrune::Ui::UiDataStorageNodeAudioClip>("doneSound");
    done->audioClipProperties.clipName = "Ding";
    using Phase = MenuSelector::BaseAudio::Phase;
    // A trigger fires when both its phase and its state match the report. The 0.5 in the first one
    // does not reach the request, which is expected to carry a delay of 0. The third waits for
    // Settings to start, which never happens in this test.
    menu->triggers = {{Phase::Started, open, Menu::Open, 0.5f}, {Phase::Complete, done, Menu::Open, 0.0f}, {Phase::Started, done, Menu::Settings, 0.0f}};
    asset->Initialise(manager);
    Strings played;
    // Requests are caught at the manager's notification hub and written out as text, so one
    // comparison covers clip, blend, delay and whether a parent was given.
    manager->notificationManager()->Listen<Kestrune::AudioManagement::NotificationPlayAudioClip>(
        &listener, [&played](Kestrune::AudioManagement::NotificationPlayAudioClip& request) {
            played.push_back(request.properties->clipName + " blend " + std::to_string(request.properties->spatialBlend) + " delay " +
                             std::to_string(request.delay) + (request.parent ? " parented" : ""));
        });
    menu->OnStateStarted("Open");
    menu->OnStateComplete("Open");
    // Settings has a trigger, but for the other phase, so this adds no sound.
    menu->OnStateComplete("Settings");
    EXPECT_EQ(played, (Strings{"Whoosh blend 0.000000 delay 0.000000", "Ding blend 0.000000 delay 0.000000"}));
}

TEST_F(SelectorTest, AClonedSelectorStartsInItsTemplatesStateWithItsReferencesRemapped) {
    const Engine::Ref<MenuSelector> menu = asset->Author<MenuSelector>("menu");
    const Engine::Ref<Label> part = asset->Author<Label>("part");
    const Engine::Ref<Label> outside = asset->Author<Label>("outside");
    // One reference will get a clone and the other will not, to tell remapped entries from those
    // left alone.
    menu->referenceList = {part, outside};
    asset->Initialise(manager);
    menu->SetCurrentState(Menu::Settings);
    // Read for its effect: the template's string is cached before the clone is made.
    static_cast<void>(menu->CurrentStateString());
    // Gives the template a subscriber, without which the clone's count of 0 would prove nothing.
    menu->AddStateCompleteAction([](Menu) { return ActionState::Continue; });

    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<Label> partClone = asset->AddNode<Label>(map, part, "row");
    map.AddMapping(part, partClone);
    const Engine::Ref<MenuSelector> clone = asset->AddNode<MenuSelector>(map, menu, "row");
    map.AddMapping(menu, clone);
    // Comes after the mappings are in place, since the clone's list still names the template's
    // nodes until they are looked up in the map.
    clone->RemapReferences(map);

    EXPECT_EQ(clone->CurrentState(), Menu::Settings);
    EXPECT_EQ(clone->CurrentStateString(), "Settings");
    EXPECT_EQ(clone->StateCompleteActionCount(), 0u) << "no subscribers copied";
    // part was mapped and is replaced by its clone. outside has no mapping and stays the shared
    // original.
    EXPECT_EQ(clone->referenceList, (std::vector<Engine::Ref<UiDataStorageNode>>{partClone, outside}));
}

} // namespace
