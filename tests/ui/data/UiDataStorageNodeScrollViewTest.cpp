// The scroll view, page snap and page priority nodes: the page snap's registry of reporting views
// with the events of what changed, in order, and the scroll view's started-scrolling event.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeScrollView.h"
#include "ui/data/UiDataStorageNodeScrollViewPagePriority.h"
#include "ui/data/UiDataStorageNodeScrollViewPageSnap.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeScrollView;
using Kestrune::Ui::UiDataStorageNodeScrollViewPagePriority;
using Kestrune::Ui::UiDataStorageNodeScrollViewPageSnap;
using Instance = UiDataStorageNodeScrollViewPageSnap::Instance;

// Drives the page snap node's registry of reporting views and reads back the events it raises. The
// fixture subscribes to the registration and value events and writes them into one log as text, so
// a test can compare names, stored values and order in one step. Other tests cover over-drags and
// scroll starts, raised with and without a subscriber, and cloning, where references are pointed
// at cloned nodes through a map.
class UiDataStorageNodeScrollViewTest : public UiDataTest {
protected:
    UiDataStorageNodeScrollViewTest() {
        // Renders page, page count and priority page as they stand while the event is raised, so
        // the log shows which values had been stored by then.
        const auto values = [](const Instance& entry) {
            return "(" + std::to_string(entry.page) + "," + std::to_string(entry.pageCount) + "," + std::to_string(entry.priorityPage) + ")";
        };
        snap->instanceRegistered += [this](const std::string& id) { events.push_back("instanceRegistered " + id); };
        snap->InstanceHasRegistered += [this](const std::string& id) { events.push_back("InstanceHasRegistered " + id); };
        snap->instancePageChanged += [this](const std::string& id) { events.push_back("instancePageChanged " + id); };
        snap->InstancePageHasChanged += [this, values](const std::string& id, const Instance& entry) {
            events.push_back("InstancePageHasChanged " + id + values(entry));
        };
        snap->InstancePageCountHasChanged += [this, values](const std::string& id, const Instance& entry) {
            events.push_back("InstancePageCountHasChanged " + id + values(entry));
        };
        snap->InstancePriorityPageHasChanged += [this, values](const std::string& id, const Instance& entry) {
            events.push_back("InstancePriorityPageHasChanged " + id + values(entry));
        };
    }

    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    Engine::Ref<UiDataStorageNodeScrollViewPageSnap> snap = asset->Author<UiDataStorageNodeScrollViewPageSnap>("pages");
    std::vector<std::string> events;
};

TEST_F(UiDataStorageNodeScrollViewTest, PageSnapRegistersViewsAndRaisesWhatChangedInOrder) {
    EXPECT_FALSE(snap->FirstInstance());
    // With no view registered there is no first entry to read, and asking for its page throws
    // instead of giving a default.
    TestSupport::ExpectThrows<Engine::NullReferenceException>([&] { static_cast<void>(snap->FirstInstancePage()); },
                                                              "Object reference not set to an instance of an object.");

    // A new entry starts at (0,0,0) and is filled field by field. The page event therefore shows
    // (2,0,0), the count event (2,5,0), and the priority, which stays 0, raises nothing.
    snap->RegisterInstance("left", 2, 5, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"instanceRegistered left", "InstanceHasRegistered left", "instancePageChanged left",
                                                "InstancePageHasChanged left(2,0,0)", "InstancePageCountHasChanged left(2,5,0)"}))
        << "each value is stored just before its own event; no priority event for 0";
    events.clear();
    snap->RegisterInstance("left", 2, 5, 0);
    EXPECT_TRUE(events.empty()) << "the same report raises nothing";
    snap->RegisterInstance("", 1, 1, 1);
    EXPECT_TRUE(events.empty()) << "an empty identifier changes nothing";
    EXPECT_EQ(snap->InstanceCount(), 1);

    // The three reports differ from the stored state in one respect each: left's priority goes
    // from 0 to 3, right is new but reports the zeros an entry starts with, and left's page goes
    // from 2 to 4.
    snap->RegisterInstance("left", 2, 5, 3);
    snap->RegisterInstance("right", 0, 0, 0);
    snap->RegisterInstance("left", 4, 5, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"InstancePriorityPageHasChanged left(2,5,3)", "instanceRegistered right",
                                                "InstanceHasRegistered right", "instancePageChanged left", "InstancePageHasChanged left(4,5,3)"}));
    EXPECT_EQ(snap->InstanceCount(), 2);
    // left was registered before right, and later reports do not change its place, so it is still
    // the first.
    EXPECT_EQ(snap->FirstInstancePage(), 4);
    EXPECT_EQ(snap->FirstInstancePageCount(), 5);
    EXPECT_EQ(snap->FirstInstancePriorityPage(), 3);

    events.clear();
    // Dropping a known view raises none of the logged events, and an empty or unknown identifier
    // is ignored.
    snap->UnregisterInstance("left");
    snap->UnregisterInstance("");
    snap->UnregisterInstance("unknown");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(snap->InstanceCount(), 1);
    EXPECT_EQ(snap->FirstInstancePageCount(), 0) << "the next entry in registration order";
    // All zeros match a new entry's values, so nothing but the registration events follows. Had
    // the old entry survived, with page 4, a page event would appear instead.
    snap->RegisterInstance("left", 0, 0, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"instanceRegistered left", "InstanceHasRegistered left"})) << "a fresh entry";
}

TEST_F(UiDataStorageNodeScrollViewTest, ASubscriberMayUnregisterTheViewItIsToldAbout) {
    // Takes the entry out of the registry while RegisterInstance is still raising events for it.
    snap->instanceRegistered += [this](const std::string& id) { snap->UnregisterInstance(id); };
    snap->RegisterInstance("left", 1, 2, 1);
    // The values (1,2,1) show that the entry went on being filled in after it had left the
    // registry.
    EXPECT_EQ(events.back(), "InstancePriorityPageHasChanged left(1,2,1)") << "the remaining events still see the entry";
    EXPECT_EQ(snap->InstanceCount(), 0);
}

TEST_F(UiDataStorageNodeScrollViewTest, OverDragsAndScrollStartsReachOnlySubscribers) {
    // Raised before anyone subscribes: the call must pass quietly, and the drags compared below
    // must not contain 12.5.
    snap->DraggedOverLimit("left", {0.0f, 12.5f}, true);
    std::vector<std::string> drags;
    snap->instanceDraggedOverLimit += [&drags](const std::string& id, const Engine::Vector2& by, bool held) {
        drags.push_back(id + " " + std::to_string(by.y) + (held ? " held" : " released"));
    };
    snap->DraggedOverLimit("left", {0.0f, -3.0f}, false);
    EXPECT_EQ(drags, (std::vector<std::string>{"left -3.000000 released"}));
    EXPECT_EQ(snap->InstanceCount(), 0) << "an over-drag registers nothing";

    const Engine::Ref<UiDataStorageNodeScrollView> scroll = asset->Author<UiDataStorageNodeScrollView>("list");
    // Has no subscriber yet, so it does not count towards the 1 expected below.
    scroll->OnStartedScrolling();
    int started = 0;
    scroll->startedScrolling += [&started] { ++started; };
    scroll->OnStartedScrolling();
    EXPECT_EQ(started, 1);
}

TEST_F(UiDataStorageNodeScrollViewTest, ACloneKeepsTheAuthoredValuesAndFollowsItsClonedSharedNodes) {
    const Engine::Ref<SharedFlag> flag = asset->Author<SharedFlag>("flag");
    const Engine::Ref<SharedNumber> outside = asset->Author<SharedNumber>("outside");
    const Engine::Ref<UiDataStorageNodeScrollView> scroll = asset->Author<UiDataStorageNodeScrollView>("list");
    scroll->resetNormalizedPosition = true;
    scroll->vertical.referenceValue = flag;
    scroll->normalizedVerticalPosition.constantValue = 0.5f;
    scroll->normalizedVerticalPosition.constantValueSet = true;
    const Engine::Ref<UiDataStorageNodeScrollViewPagePriority> priority = asset->Author<UiDataStorageNodeScrollViewPagePriority>("page");
    priority->priority.referenceValue = outside;
    snap->targetPage.referenceValue = outside;
    // Gives the original one registered view, so that the 0 expected of its clone means something.
    snap->RegisterInstance("left", 1, 3, 0);

    UiDataStorageNode::ReferenceMap map;
    const Engine::Ref<SharedFlag> flagClone = asset->AddNode<SharedFlag>(map, flag, "row");
    // Enters the pair by hand so that RemapReferences can turn flag into flagClone. The map gets
    // no pair for outside, which is why references to it stay.
    map.AddMapping(flag, flagClone);
    const Engine::Ref<UiDataStorageNodeScrollView> scrollClone = asset->AddNode<UiDataStorageNodeScrollView>(map, scroll, "row");
    const Engine::Ref<UiDataStorageNodeScrollViewPagePriority> priorityClone = asset->AddNode<UiDataStorageNodeScrollViewPagePriority>(map, priority, "row");
    const Engine::Ref<UiDataStorageNodeScrollViewPageSnap> snapClone = asset->AddNode<UiDataStorageNodeScrollViewPageSnap>(map, snap, "row");
    // Goes through the base class, so one loop serves three kinds of clone. It must follow
    // AddMapping, because a reference is replaced by looking it up in the map.
    for (const Engine::Ref<UiDataStorageNode>& clone : std::vector<Engine::Ref<UiDataStorageNode>>{scrollClone, priorityClone, snapClone})
        clone->RemapReferences(map);

    EXPECT_TRUE(scrollClone->resetNormalizedPosition);
    EXPECT_EQ(scrollClone->normalizedVerticalPosition.Value(), 0.5f);
    EXPECT_EQ(scrollClone->vertical.referenceValue, Engine::Ref<UiDataStorageNode>(flagClone));
    EXPECT_EQ(priorityClone->priority.referenceValue, Engine::Ref<UiDataStorageNode>(outside));
    EXPECT_EQ(snapClone->targetPage.referenceValue, Engine::Ref<UiDataStorageNode>(outside));
    EXPECT_EQ(snapClone->InstanceCount(), 0) << "the reporting views are run-time state";
}

} // namespace
