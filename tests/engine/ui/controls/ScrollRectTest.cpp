// Scroll rects driven through the event system and the frame loop: elastic spring-back and clamped
// ends after a drag past the content, the gliding after a fling, the normalised position (and the
// scrollbar) as the content grows, and the wheel with its sensitivity.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "ControlsFixture.h"

namespace {

using namespace ControlsTesting;
using Engine::UI::ScrollRect;
using Engine::UI::Scrollbar;

/// A subclass that extends the drag handlers and reads the dragging state, as a framework view does.
class WatchingScrollRect : public ScrollRect {
    ENGINE_COMPONENT(WatchingScrollRect, ScrollRect)

public:
    std::vector<std::string> seen;
    using ScrollRect::CancelDrag;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override {
        ScrollRect::OnBeginDrag(eventData);
        seen.push_back(std::string("begin:") + (dragging() ? "dragging" : "idle"));
    }
    void OnDrag(Engine::UI::PointerEventData& eventData) override {
        ScrollRect::OnDrag(eventData);
        seen.push_back(std::string("drag:") + (dragging() ? "dragging" : "idle"));
    }
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override {
        ScrollRect::OnEndDrag(eventData);
        seen.push_back(std::string("end:") + (dragging() ? "dragging" : "idle") + (vScrollingNeeded() ? ":needed" : ""));
    }
};

/// A 400 x 400 view centred on the screen with content 400 wide and 1000 high hanging from its top.
class ScrollRects : public ControlsTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override {
        ControlsTest::RegisterTypes(registry);
        registry.Class<WatchingScrollRect>("Test.WatchingScrollRect");
    }

    template <typename View = ScrollRect>
    void MakeView(ScrollRect::MovementType movement, Vector2 contentSize = Vector2(400, 1000)) {
        MakeUi();
        const Ref<Engine::UI::Image> image = MakeImage("View", kCentre, Vector2(400, 400));
        scroll = image->sceneObject()->AddComponent<View>();
        content = MakeRect("Content", image->rectTransform(), Vector2(0.5f, 1), Vector2(0.5f, 1), contentSize, Vector2(0.5f, 1));
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(movement);
        Frame();
    }

    float ContentY() const { return content->anchoredPosition().y; }

    static constexpr Vector2 kCentre{540, 960};
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
};

TEST_F(ScrollRects, ADragPastTheTopSpringsBackElasticallyOnUnscaledTime) {
    MakeView(ScrollRect::MovementType::Elastic);
    ASSERT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // Pulling the top of the content down by 100 pixels after the drag began: the content follows
    // with resistance.
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, -20));
    MoveTo(kCentre + Vector2(0, -70));
    MoveTo(kCentre + Vector2(0, -120));
    const float rubber = (1.0f - 1.0f / (100.0f * 0.55f / 400.0f + 1.0f)) * 400.0f;
    EXPECT_NEAR(ContentY(), -rubber, 1e-3f);
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1.0f);

    Engine::Time::SetTimeScale(0.0f);
    Release();
    std::vector<float> path{ContentY()};
    // The spring slows to a creep near the end and stops once within 0.001 of it.
    for (int i = 0; i < 300 && (path.size() < 2 || path[path.size() - 1] != path[path.size() - 2]); ++i) {
        Frame();
        path.push_back(ContentY());
    }
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_LT(path.size(), 300u);
    EXPECT_NEAR(path.back(), 0.0f, 1e-3f);
    EXPECT_EQ(scroll->velocity(), Vector2());
    std::size_t lowest = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_LE(path[i], 1e-3f) << "frame " << i;
        if (path[i] < path[lowest]) lowest = i;
    }
    for (std::size_t i = lowest + 1; i < path.size(); ++i) EXPECT_GE(path[i], path[i - 1]) << "frame " << i;
    // Half-way there after about the spring's time (0.1 s), well before the end.
    EXPECT_LT(path[lowest + 5], -1.0f);
    EXPECT_GT(path[lowest + 5], path[lowest]);
}

TEST_F(ScrollRects, ClampedContentStopsAtBothEndsAndComesToRest) {
    MakeView(ScrollRect::MovementType::Clamped);
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, -100));
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    // Up by 800: the bottom of the content stops at the bottom of the view.
    MoveTo(kCentre + Vector2(0, 700));
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    Release();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    EXPECT_EQ(scroll->velocity(), Vector2());
}

TEST_F(ScrollRects, AFlingGlidesOnWithAVelocityFallingByTheDecelerationRateUntilItStops) {
    MakeView(ScrollRect::MovementType::Unrestricted);
    Press(kCentre);
    for (int i = 1; i <= 6; ++i) MoveTo(kCentre + Vector2(0, 40.0f * static_cast<float>(i)));
    Release();
    std::vector<float> speeds{scroll->velocity().y};
    ASSERT_GT(speeds.back(), 500.0f);
    float y = ContentY();
    const float ratio = std::pow(scroll->decelerationRate(), 0.02f);
    int frames = 0;
    while (scroll->velocity().y != 0.0f && frames < 1000) {
        Frame();
        ++frames;
        const float speed = scroll->velocity().y;
        if (speed != 0.0f) {
            EXPECT_NEAR(speed, speeds.back() * ratio, 1e-2f) << "frame " << frames;
        }
        EXPECT_GE(ContentY(), y) << "frame " << frames;
        y = ContentY();
        speeds.push_back(speed);
    }
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LT(frames, 1000);
    // It had fallen below 1 unit per second when it stopped; from then on the content stays.
    EXPECT_LT(speeds[speeds.size() - 2] * ratio, 1.0f);
    Frame();
    EXPECT_EQ(ContentY(), y);
    EXPECT_GT(y, 240.0f);

    // StopMovement ends a glide at once.
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, 40));
    MoveTo(kCentre + Vector2(0, 80));
    Release();
    ASSERT_NE(scroll->velocity().y, 0.0f);
    scroll->StopMovement();
    const float stopped = ContentY();
    Frame();
    EXPECT_EQ(ContentY(), stopped);
}

TEST_F(ScrollRects, TheNormalisedPositionAndTheScrollbarFollowTheContentAsItGrows) {
    MakeView(ScrollRect::MovementType::Elastic);
    const Ref<Engine::UI::Image> track = MakeImage("Bar", Vector2(800, 960), Vector2(20, 400));
    const Ref<Scrollbar> bar = track->sceneObject()->AddComponent<Scrollbar>();
    const Ref<RectTransform> handle = Stretch("Handle", Stretch("Area", track->rectTransform()));
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    std::vector<Vector2> reported;
    scroll->onValueChanged().AddListener([&](Vector2 position) { reported.push_back(position); });

    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
    Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported.back().y, 0.0f);
    EXPECT_FLOAT_EQ(bar->size(), 0.4f);

    // Twice as high, hanging from the same top: the view is now half-way down.
    content->SetSizeDelta(Vector2(400, 1600));
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
    Frame();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_FLOAT_EQ(reported.back().x, 0.0f);
    EXPECT_FLOAT_EQ(reported.back().y, 0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    EXPECT_FLOAT_EQ(bar->size(), 0.25f);
    UiTest::ExpectNear(handle->anchorMin(), Vector2(0, 0.375f), "handle's lower anchor");
    UiTest::ExpectNear(handle->anchorMax(), Vector2(1, 0.625f), "handle's upper anchor");

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(ContentY(), 900.0f);
    // The scrollbar moves the content back.
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Content that fits reads 0, and an auto-hidden scrollbar goes away.
    scroll->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
    content->SetSizeDelta(Vector2(400, 300));
    Frame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_FALSE(track->sceneObject()->activeSelf());
    content->SetSizeDelta(Vector2(400, 900));
    Frame();
    EXPECT_TRUE(track->sceneObject()->activeSelf());

    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { scroll->SetVerticalNormalizedPosition(std::nanf("")); },
                                                         "The normalised position must be a number.");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { scroll->SetDecelerationRate(1.5f); },
                                                                   "The deceleration rate must be within 0 and 1.");
}

TEST_F(ScrollRects, ASubclassExtendsTheDragHandlersAndSeesTheLeftButtonsDragOnly) {
    MakeView<WatchingScrollRect>(ScrollRect::MovementType::Elastic);
    auto& watching = dynamic_cast<WatchingScrollRect&>(*scroll);
    // A drag of the right mouse button moves nothing and is no drag of the view.
    Engine::Input::MoveMouse(kCentre);
    Engine::Input::PressMouseButton(1);
    Frame();
    Engine::Input::MoveMouse(kCentre + Vector2(0, 100));
    Frame();
    Engine::Input::ReleaseMouseButton(1);
    Frame();
    EXPECT_EQ(ContentY(), 0.0f);
    EXPECT_EQ(watching.seen, (std::vector<std::string>{"begin:idle", "drag:idle", "end:idle:needed"}));
    watching.seen.clear();

    // The content follows from where the drag began (past the drag threshold).
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, 20));
    MoveTo(kCentre + Vector2(0, 70));
    EXPECT_FLOAT_EQ(ContentY(), 50.0f);
    Release();
    EXPECT_EQ(watching.seen, (std::vector<std::string>{"begin:dragging", "drag:dragging", "drag:dragging", "end:idle:needed"}));
    // Released, it glides on.
    EXPECT_GT(ContentY(), 50.0f);

    // A drag cancelled part way: the rest of the gesture moves nothing.
    scroll->StopMovement();
    const float before = ContentY();
    Press(kCentre);
    MoveTo(kCentre + Vector2(0, 20));
    watching.CancelDrag();
    MoveTo(kCentre + Vector2(0, 120));
    EXPECT_EQ(ContentY(), before);
    Release();
}

struct WheelRow {
    std::string name;
    bool horizontal;
    bool vertical;
    Vector2 delta;
    Vector2 moved;
};

class ScrollWheel : public ScrollRects, public ::testing::WithParamInterface<WheelRow> {};

TEST_P(ScrollWheel, MovesTheContentByTheDeltaTimesTheSensitivity) {
    const WheelRow& row = GetParam();
    MakeView(ScrollRect::MovementType::Unrestricted, Vector2(1000, 1000));
    scroll->SetHorizontal(row.horizontal);
    scroll->SetVertical(row.vertical);
    scroll->SetScrollSensitivity(20.0f);
    const Vector2 start = content->anchoredPosition();
    Engine::Input::MoveMouse(kCentre);
    Frame();
    inputModule->SetScrollDelta(row.delta);
    Frame();
    UiTest::ExpectNear(content->anchoredPosition() - start, row.moved, "moved", 1e-3f);
    // The wheel leaves no glide behind.
    Frame();
    UiTest::ExpectNear(content->anchoredPosition() - start, row.moved, "moved a frame later", 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollWheel,
                         ::testing::Values(WheelRow{"vertical view, wheel away", false, true, Vector2(0, 2), Vector2(0, -40)},
                                           WheelRow{"vertical view, wheel towards", false, true, Vector2(0, -1.5f), Vector2(0, 30)},
                                           WheelRow{"vertical view, sideways wheel", false, true, Vector2(3, 1), Vector2(0, 60)},
                                           WheelRow{"horizontal view, wheel away", true, false, Vector2(0, 2), Vector2(-40, 0)},
                                           WheelRow{"both axes", true, true, Vector2(1, 2), Vector2(20, -40)}),
                         TestSupport::RowName{});

TEST_F(ScrollRects, AClampedViewStopsTheWheelAtTheEnd) {
    MakeView(ScrollRect::MovementType::Clamped);
    scroll->SetScrollSensitivity(50.0f);
    Engine::Input::MoveMouse(kCentre);
    Frame();
    inputModule->SetScrollDelta(Vector2(0, -100));
    Frame();
    EXPECT_FLOAT_EQ(ContentY(), 600.0f);
}

} // namespace
