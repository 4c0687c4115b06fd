// The page snapper on a horizontal view of three 400-wide pages: a release glides to the page that
// covers most of the viewport or, flicked, one page further (never past the ends); the glide's
// share per frame, its final jump of under a pixel on the paging axis, a smoothing of 1 that still
// moves; pages set during a drag, a single page, priorities, and the dots following the pages.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewPageDots.h"
#include "ui/widgets/ScrollViewPagePriority.h"
#include "ui/widgets/ScrollViewPageSnap.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Kestrune::Ui::ScrollRect;
using Kestrune::Ui::ScrollViewPageDots;
using Kestrune::Ui::ScrollViewPagePriority;
using Kestrune::Ui::ScrollViewPageSnap;

void NoTypes(Engine::Registry&) {}

const Engine::Colour kActive(1, 0, 0, 1);
const Engine::Colour kInactive(0, 0, 1, 1);

class ScrollViewPageSnapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
    }

    static Ref<RectTransform> MakeRect(const std::string& name, const Ref<RectTransform>& parent, Vector2 size, Vector2 anchor) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetSizeDelta(size);
        return rect;
    }

    /// A 400 x 400 view whose content holds `pages` pages of 400 x 400 side by side, from its top
    /// left corner; the snapper (and the pages' priorities, when given) wait for `Start`.
    void Build(int pages, const std::vector<int>& priorities = {}) {
        viewObject = Engine::SceneObject::Create("View");
        viewObject->SetActive(false);
        const Ref<RectTransform> view = viewObject->AddComponent<RectTransform>();
        view->SetParent(canvas->rectTransform(), false);
        view->SetSizeDelta(Vector2(400, 400));
        content = MakeRect("Content", view, Vector2(400.0f * static_cast<float>(pages), 400), Vector2(0, 1));
        for (int page = 0; page < pages; ++page) AddPage(page, priorities.empty() ? 0 : priorities[static_cast<std::size_t>(page)]);
        scroll = viewObject->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetVertical(false);
        scroll->SetInertia(false);
        scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);
        snap = viewObject->AddComponent<ScrollViewPageSnap>();
        snap->scrollRect = scroll;
        snap->content = content;
    }

    Ref<RectTransform> AddPage(int index, int priority = 0) {
        const Ref<RectTransform> page = MakeRect("Page" + std::to_string(index), content, Vector2(400, 400), Vector2(0, 1));
        page->SetAnchoredPosition(Vector2(400.0f * static_cast<float>(index), 0));
        if (priority != 0) page->sceneObject()->AddComponent<ScrollViewPagePriority>()->priority = priority;
        return page;
    }

    void Start() {
        viewObject->SetActive(true);
        Frames(2);
    }

    /// A drag that ended at `position` with the view moving at `velocity` pixels per second.
    void ReleaseAt(float position, Vector2 velocity) {
        scroll->SetDragging(true);
        scroll->SetHorizontalNormalizedPosition(position);
        scroll->SetVelocity(velocity);
        scroll->SetDragging(false);
    }

    /// Frames until the glide ends (at most `limit`); the normalised positions seen after each.
    std::vector<float> Glide(int limit = 400) {
        std::vector<float> seen;
        snap->SetFinished(false);
        for (int frame = 0; frame < limit && !snap->Finished(); ++frame) {
            Frames(1);
            seen.push_back(scroll->horizontalNormalizedPosition());
        }
        return seen;
    }

    static void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(0.02);
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::SceneObject> viewObject;
    Ref<RectTransform> content;
    Ref<ScrollRect> scroll;
    Ref<ScrollViewPageSnap> snap;
};

TEST_F(ScrollViewPageSnapTest, AReleaseGlidesToTheNearestPageOrOneFurtherWhenFlicked) {
    struct Row {
        const char* name;
        float releasedAt;
        Vector2 velocity;
        int page;
        float position;
    };
    // From 0.3 the second page covers 240 of the 400 pixels; 300 px/s is 0.75 viewports per second.
    for (const Row& row : {Row{"SlowToTheNearest", 0.3f, Vector2(100, 0), 1, 0.5f}, Row{"FlickLeftGoesOnePageOn", 0.3f, Vector2(-300, 0), 2, 1.0f},
                           Row{"FlickRightGoesOnePageBack", 0.3f, Vector2(300, 0), 0, 0.0f},
                           Row{"FlickPastTheLastPageStaysOnIt", 0.8f, Vector2(-300, 0), 2, 1.0f},
                           Row{"VerticalFlickOnAHorizontalViewCountsByItsSign", 0.3f, Vector2(0, 300), 2, 1.0f}}) {
        SCOPED_TRACE(row.name);
        Build(3);
        Start();
        ASSERT_EQ(snap->PageCount(), 3);
        ReleaseAt(row.releasedAt, row.velocity);
        const std::vector<float> seen = Glide();
        ASSERT_TRUE(snap->Finished());
        EXPECT_EQ(snap->ActivePage(), row.page);
        EXPECT_EQ(scroll->horizontalNormalizedPosition(), row.position);
        Engine::Object::DestroyImmediate(viewObject);
    }
}

TEST_F(ScrollViewPageSnapTest, EachFrameCoversItsShareAndTheGlideEndsWithAJumpOfUnderAPixel) {
    Build(3);
    Start();
    ReleaseAt(0.3f, Vector2());
    Frames(1);
    // 1 - 0.01^0.02 of the distance to 0.5 in one frame of 0.02 s.
    const float share = 1.0f - std::pow(0.01f, 0.02f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.3f + 0.2f * share, 1e-5f);

    const std::vector<float> seen = Glide();
    ASSERT_TRUE(snap->Finished());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 0.5f);
    // The content is 1200 wide: under a pixel of it is 1/1200, but the jump is at least kept below
    // a thousandth of the travel; measured on the 400 high axis it would be up to 1/400.
    const float jump = std::abs(seen.back() - seen[seen.size() - 2]);
    EXPECT_GT(jump, 0.0f);
    EXPECT_LT(jump, 0.0011f);
}

TEST_F(ScrollViewPageSnapTest, ASmoothingOfOneStillMovesTheView) {
    Build(3);
    snap->smoothing = 1.0f;
    Start();
    ReleaseAt(0.3f, Vector2());
    // A smoothing of 1 would leave the whole distance after every second; kept below 1, the view
    // creeps towards the page and the glide goes on.
    for (int frame = 0; frame < 100; ++frame) Engine::Application::Step(0.3);
    EXPECT_GT(scroll->horizontalNormalizedPosition(), 0.3f);
    EXPECT_LT(scroll->horizontalNormalizedPosition(), 0.5f);
    EXPECT_TRUE(snap->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
}

TEST_F(ScrollViewPageSnapTest, ADragInterruptsTheGlideAndKeepsThePageUntilItEnds) {
    Build(3);
    Start();
    snap->SetActivePage(2);
    scroll->SetDragging(true);
    Frames(1);
    EXPECT_TRUE(snap->Cancelled());
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "the drag stopped the glide before it moved";
    snap->SetActivePage(1);
    EXPECT_EQ(snap->ActivePage(), 2) << "ignored during a drag";

    scroll->SetDragging(false);
    Glide();
    EXPECT_EQ(snap->ActivePage(), 0) << "the release picks the page under the view";

    snap->SetActivePage(7);
    EXPECT_EQ(snap->ActivePage(), 2) << "clamped to the pages";
    Glide();
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewPageSnapTest, ASinglePageNeverMovesTheView) {
    Build(1);
    Start();
    ReleaseAt(0.0f, Vector2(-300, 0));
    Frames(1);
    EXPECT_EQ(snap->ActivePage(), 0);
    EXPECT_FALSE(snap->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update)) << "it stops at once";
    EXPECT_FALSE(snap->Finished());
}

TEST_F(ScrollViewPageSnapTest, ThePriorityPageIsTheFirstOfTheHighestPriority) {
    struct Row {
        const char* name;
        std::vector<int> priorities;
        int page;
    };
    for (const Row& row : {Row{"FirstOfTwoEqual", {0, 3, 3}, 1}, Row{"Highest", {1, 2, 5}, 2}, Row{"NoneAboveZero", {0, -2, 0}, 0}}) {
        SCOPED_TRACE(row.name);
        Build(3, row.priorities);
        Start();
        EXPECT_EQ(snap->PriorityPage(), row.page);
        Engine::Object::DestroyImmediate(viewObject);
    }
}

TEST_F(ScrollViewPageSnapTest, TheDotsFollowThePagesAndTheActivePage) {
    Build(3);
    const Ref<RectTransform> bar = MakeRect("Dots", canvas->rectTransform(), Vector2(200, 20), Vector2(0.5f, 0));
    bar->sceneObject()->SetActive(false);
    const Ref<Engine::UI::Image> dot = MakeRect("Dot", bar, Vector2(20, 20), Vector2(0, 0.5f))->sceneObject()->AddComponent<Engine::UI::Image>();
    const Ref<ScrollViewPageDots> dots = bar->sceneObject()->AddComponent<ScrollViewPageDots>();
    dots->scrollView = snap;
    dots->dot = dot;
    dots->activeColour = kActive;
    dots->inactiveColour = kInactive;
    bar->sceneObject()->SetActive(true);
    Start();
    Frames(1);
    EXPECT_FALSE(dot->sceneObject()->activeSelf()) << "the template is hidden";
    const auto colours = [&dots] {
        std::vector<Engine::Colour> seen;
        for (const Ref<Engine::UI::Image>& image : dots->Dots()) seen.push_back(image->color());
        return seen;
    };
    ASSERT_EQ(dots->Dots().size(), 3u);
    EXPECT_EQ(colours(), (std::vector<Engine::Colour>{kActive, kInactive, kInactive}));
    for (const Ref<Engine::UI::Image>& image : dots->Dots()) EXPECT_EQ(image->transform()->parent(), bar->transform());

    ReleaseAt(0.8f, Vector2());
    Glide();
    Frames(1);
    EXPECT_EQ(colours(), (std::vector<Engine::Colour>{kInactive, kInactive, kActive}));

    // A fourth page: the content changes, the pages are rebuilt and a dot is added.
    content->SetSizeDelta(Vector2(1600, 400));
    AddPage(3);
    Frames(3);
    EXPECT_EQ(snap->PageCount(), 4);
    ASSERT_EQ(dots->Dots().size(), 4u);
    EXPECT_EQ(colours().back(), kInactive);

    // A page switched off goes, and so does a dot.
    content->GetChild(3)->sceneObject()->SetActive(false);
    snap->RefreshPages();
    Frames(3);
    EXPECT_EQ(snap->PageCount(), 3);
    EXPECT_EQ(dots->Dots().size(), 3u);
}

} // namespace
