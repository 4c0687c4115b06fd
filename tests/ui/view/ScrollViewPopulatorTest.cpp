// The scroll view populators: a scroll view following its node (flags, a position applied on every
// assignment, a standing reset, the start of a scroll reported at the next refresh); the page snap
// populator (target page before and after the view has pages, reports under its id, flings beyond
// the ends reported once, the report removed when it goes); the page priority populator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "ui/view/UiScrollViewPagePriorityPopulator.h"
#include "ui/view/UiScrollViewPageSnapPopulator.h"
#include "ui/view/UiScrollViewPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewPagePriority.h"
#include "ui/widgets/ScrollViewPageSnap.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;
using namespace Kestrune::Ui;

// Builds a canvas and, on request, an inactive scroll view or paged view below it. A test binds
// its node and handlers while the view is inactive, activates it, then steps frames; checks before
// the first frame after a change separate what applies at once from what waits for a refresh.
class ScrollViewPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        // Called for its effect alone, the result being dropped; it runs before any view exists.
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    static Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, Vector2 size, Vector2 anchor) {
        const Ref<RectTransform> rect = Engine::SceneObject::Create(name)->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        // Equal minimum and maximum anchors make the size delta the actual size, and a pivot on
        // the same point makes anchored positions run from the parent's anchor point to the
        // matching point of this rectangle.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        return rect;
    }

    /// An inactive 400 x 400 view over a content of `contentSize` pinned to its top left.
    void MakeView(Vector2 contentSize) {
        viewObject = Engine::SceneObject::Create("View");
        viewObject->SetActive(false);
        const Ref<RectTransform> view = viewObject->AddComponent<RectTransform>();
        view->SetParent(canvas->rectTransform(), false);
        view->SetSizeDelta(Vector2(400, 400));
        content = MakeRect("Content", view, contentSize, Vector2(0, 1));
        scroll = viewObject->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        // Without inertia and with clamped movement, a position set by a test or a populator is
        // not carried on by leftover velocity or elastic overshoot, so exact comparisons hold.
        scroll->SetInertia(false);
        scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
    }

    /// A paged view of three 400-wide pages, its snapper bound to `node` under `id`.
    Ref<UiScrollViewPageSnapPopulator> MakePaged(const std::string& id) {
        MakeView(Vector2(1200, 400));
        scroll->SetVertical(false);
        // The pages stand at x = 0, 400 and 800 and fill the 1200 wide content. The 400 wide view
        // leaves 800 to scroll, so pages 0, 1 and 2 lie at normalised positions 0, 0.5 and 1.
        for (int page = 0; page < 3; ++page)
            MakeRect("Page" + std::to_string(page), content, Vector2(400, 400), Vector2(0, 1))->SetAnchoredPosition(Vector2(400.0f * page, 0));
        snap = viewObject->AddComponent<ScrollViewPageSnap>();
        snap->scrollRect = scroll;
        snap->content = content;
        pageNode = Engine::DataObject::CreateInstance<UiDataStorageNodeScrollViewPageSnap>();
        // The object is still inactive here, so the populator's fields are filled before it
        // starts, and the caller can still add handlers or a target page.
        const Ref<UiScrollViewPageSnapPopulator> populator = viewObject->AddComponent<UiScrollViewPageSnapPopulator>();
        populator->scrollViewPageSnapData = pageNode;
        populator->scrollViewPageSnap = snap;
        populator->id = id;
        return populator;
    }

    static void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(0.02);
    }

    // Must stay above the engine: members are destroyed in reverse order, so the registered types
    // remain until the engine has gone.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::SceneObject> viewObject;
    Ref<RectTransform> content;
    Ref<ScrollRect> scroll;
    Ref<ScrollViewPageSnap> snap;
    Ref<UiDataStorageNodeScrollViewPageSnap> pageNode;
};

TEST_F(ScrollViewPopulatorTest, AScrollViewFollowsItsNodeAndReportsTheStartOfAScroll) {
    // Content of 1200 in a view of 400 leaves 800 of vertical travel, while the equal widths leave
    // nothing to scroll sideways.
    MakeView(Vector2(400, 1200));
    const Ref<UiDataStorageNodeScrollView> node = Engine::DataObject::CreateInstance<UiDataStorageNodeScrollView>();
    int started = 0;
    node->startedScrolling += [&started] { ++started; };
    const Ref<UiScrollViewPopulator> populator = viewObject->AddComponent<UiScrollViewPopulator>();
    populator->scrollRect = scroll;
    populator->scrollViewData = node;
    viewObject->SetActive(true);
    Frames();
    EXPECT_TRUE(scroll->vertical()) << "the authored flags while the node leaves them unassigned";
    // The content is pinned to the top, which is 1 on the vertical axis; 0 is the bottom.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    node->horizontal.SetValue(false);
    node->interactable.SetValue(false);
    Frames();
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_FALSE(scroll->Interactable());
    node->interactable.SetValue(true);

    // A position assigned by code applies at once; scrolling by hand is not written back, and the
    // same value assigned again scrolls the view back to it.
    node->normalizedVerticalPosition.SetValue(0.25f);
    // Checked without a frame in between, so the assignment itself has to move the view.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    // Goes to the widget directly, past the node, as scrolling by hand would.
    scroll->SetVerticalNormalizedPosition(0.75f);
    Frames();
    EXPECT_EQ(node->normalizedVerticalPosition.Value(), 0.25f);
    // The node already holds 0.25, so the populator must react to the assignment and not to a
    // difference in value.
    node->normalizedVerticalPosition.SetValue(0.25f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);

    // The start of a scroll is reported at the next refresh, once.
    scroll->startedScrolling.Raise();
    EXPECT_EQ(started, 0);
    // The first frame delivers the report and the second would expose a repeated one.
    Frames(2);
    EXPECT_EQ(started, 1);

    // A standing reset: the view is back at the start after every frame while the flag stays set.
    node->resetNormalizedPosition = true;
    // Two different positions in turn show that the reset is applied again in each frame and not
    // just when the flag is set. It goes to 0, not to the 1 at which this view began.
    for (const float position : {0.5f, 0.9f}) {
        scroll->SetVerticalNormalizedPosition(position);
        Frames();
        EXPECT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    }
    node->resetNormalizedPosition = false;
    scroll->SetVerticalNormalizedPosition(0.5f);
    // With the flag cleared, a frame must leave the position alone.
    Frames();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollViewPopulatorTest, APageSnapAppliesTheNodesTargetPageAndReportsItsPages) {
    const Ref<UiScrollViewPageSnapPopulator> populator = MakePaged("shop");
    std::vector<int> pages;
    pageNode->InstancePageHasChanged += [&pages](const std::string&, const UiDataStorageNodeScrollViewPageSnap::Instance& instance) {
        pages.push_back(instance.page);
    };
    // Assigned while the view is inactive, so the target has to be kept until the snapper knows
    // its pages.
    pageNode->targetPage.SetValue(2);
    viewObject->SetActive(true);
    // The view may take several frames to arrive; 200 frames of 0.02 s allow up to 4 seconds, and
    // the loop stops as soon as page 2 is reached exactly.
    for (int frame = 0; frame < 200 && scroll->horizontalNormalizedPosition() != 1.0f; ++frame) Frames();
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f) << "set before the view had pages, applied once it had";
    // Fatal on failure, because the following lines go through the returned instance.
    ASSERT_TRUE(pageNode->FindInstance("shop"));
    EXPECT_EQ(pageNode->FindInstance("shop")->page, 2);
    EXPECT_EQ(pageNode->FindInstance("shop")->pageCount, 3);
    // A single report: neither the start on page 0 nor passing page 1 is announced on the way to
    // page 2.
    EXPECT_EQ(pages, std::vector<int>{2});

    // The player moves to the first page; the same target assigned again moves the view back.
    scroll->SetDragging(true);
    scroll->SetHorizontalNormalizedPosition(0.0f);
    scroll->SetDragging(false);
    Frames(5);
    EXPECT_EQ(pageNode->FindInstance("shop")->page, 0);
    // The node's target has been 2 all along, so this works only if assigning an equal value still
    // counts as a request.
    pageNode->targetPage.SetValue(2);
    for (int frame = 0; frame < 200 && scroll->horizontalNormalizedPosition() != 1.0f; ++frame) Frames();
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    EXPECT_EQ(pages, (std::vector<int>{2, 0, 2}));

    // Gone, the view no longer stands as one of the node's views.
    Engine::Object::DestroyImmediate(populator);
    EXPECT_EQ(pageNode->InstanceCount(), 0);
}

TEST_F(ScrollViewPopulatorTest, APageSnapWithoutAnIdReportsNothing) {
    MakePaged("");
    viewObject->SetActive(true);
    // Several frames give a registration time to happen, so the zero below does not merely mean
    // that it is still to come.
    Frames(3);
    EXPECT_EQ(pageNode->InstanceCount(), 0);
}

TEST_F(ScrollViewPopulatorTest, AFlingBeyondTheEndsIsReportedOnceInTheNextRefresh) {
    MakePaged("shop");
    std::vector<std::string> reported;
    // Folds the three arguments into one text; a limit of -0.1 under the id "shop" becomes "shop
    // released -0.100000", as std::to_string writes six decimals.
    pageNode->instanceDraggedOverLimit += [&reported](const std::string& id, const Vector2& limit, bool held) {
        reported.push_back(id + (held ? " held " : " released ") + std::to_string(limit.x));
    };
    viewObject->SetActive(true);
    // Lets the view start and settle before any drag is raised.
    Frames(2);
    struct Row {
        const char* name;
        Vector2 limit;
        Vector2 velocity;
        bool counts;
    };
    // A drag counts when its velocity points against the sign of the limit and is fast enough.
    // Speeds 3 and 2 count and 1 does not, so the threshold lies somewhere between 1 and 2; -3
    // with a limit of -0.1 is fast but has the same sign. The last row shows that the vertical
    // axis is judged too.
    for (const Row& row : {Row{"FastAwayFromTheStart", Vector2(-0.1f, 0), Vector2(3, 0), true},
                           Row{"FastAwayFromTheEnd", Vector2(0.1f, 0), Vector2(-3, 0), true},
                           Row{"Slow", Vector2(-0.1f, 0), Vector2(1, 0), false},
                           Row{"TowardsTheEnd", Vector2(-0.1f, 0), Vector2(-3, 0), false},
                           Row{"FastVertically", Vector2(0, 0.1f), Vector2(0, -2), true}}) {
        SCOPED_TRACE(row.name);
        reported.clear();
        // Raised on the widget directly, with the held flag false, so no real drag has to be
        // simulated.
        scroll->draggingOverLimit.Raise(row.limit, row.velocity, false);
        EXPECT_TRUE(reported.empty());
        // The report belongs to the first frame; the second shows that it is not sent again.
        Frames(2);
        EXPECT_EQ(reported.size(), row.counts ? 1u : 0u);
        if (row.counts) {
            // For the vertical row the x part of the limit is 0, so the expected text ends in
            // "0.000000".
            EXPECT_EQ(reported[0], "shop released " + std::to_string(row.limit.x));
        }
    }
}

TEST_F(ScrollViewPopulatorTest, APagesPriorityIsTheNodesPriorityPlusItsModifier) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Page");
    // Keeps the populator from starting until the page's own priority of 4 and both references are
    // in place.
    object->SetActive(false);
    const Ref<ScrollViewPagePriority> page = object->AddComponent<ScrollViewPagePriority>();
    page->priority = 4;
    const Ref<UiDataStorageNodeScrollViewPagePriority> node = Engine::DataObject::CreateInstance<UiDataStorageNodeScrollViewPagePriority>();
    const Ref<UiScrollViewPagePriorityPopulator> populator = object->AddComponent<UiScrollViewPagePriorityPopulator>();
    populator->scrollViewPagePagePriorityData = node;
    populator->scrollViewPagePriority = page;
    object->SetActive(true);
    Frames();
    // Nothing is assigned in the node yet, so the authored priority stands unchanged.
    EXPECT_EQ(page->priority, 4);
    node->modifier.SetValue(3);
    EXPECT_EQ(page->priority, 7) << "the authored priority plus the modifier, at once";
    node->priority.SetValue(2);
    // The node's priority replaces the authored 4 and the modifier still applies: 2 + 3 = 5. The
    // sum is formed afresh, not added onto the earlier 7.
    EXPECT_EQ(page->priority, 5);
}

} // namespace
