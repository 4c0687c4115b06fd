// Scrollbars through the event system: the value from dragging the handle (with and without steps,
// in both senses of an axis) and the paging of a press held on the track.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/controls/Scrollbar.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "ControlsFixture.h"

namespace {

using namespace ControlsTesting;
using Engine::UI::Scrollbar;

/// A vertical bar 40 x 1000 centred on the screen (its track from y 460 to 1460), handle size 0.2.
class Scrollbars : public ControlsTest {
protected:
    void MakeBar(Scrollbar::Direction direction, int steps = 0) {
        MakeUi();
        const Ref<Engine::UI::Image> track = MakeImage("Bar", Vector2(540, 960), Vector2(40, 1000));
        bar = track->sceneObject()->AddComponent<Scrollbar>();
        handle = Stretch("Handle", Stretch("Sliding Area", track->rectTransform()));
        handle->sceneObject()->AddComponent<Engine::UI::Image>();
        bar->SetHandleRect(handle);
        bar->SetDirection(direction);
        bar->SetSize(0.2f);
        bar->SetNumberOfSteps(steps);
        bar->onValueChanged().AddListener([this](float value) { reported.push_back(value); });
        Frame();
    }

    Ref<Scrollbar> bar;
    Ref<RectTransform> handle;
    std::vector<float> reported;
};

struct HandleDragRow {
    std::string name;
    Scrollbar::Direction direction;
    int steps;
    /// Where the handle is taken (y), then the pointer's places and the values they give.
    float pressY;
    std::vector<float> moves;
    std::vector<float> values;
    std::vector<float> reported;
};

class HandleDrags : public Scrollbars, public ::testing::WithParamInterface<HandleDragRow> {};

TEST_P(HandleDrags, GiveTheValueOfTheHandlesPlaceOnTheTrack) {
    const HandleDragRow& row = GetParam();
    MakeBar(row.direction, row.steps);
    Press(Vector2(540, row.pressY));
    EXPECT_EQ(bar->value(), 0.0f) << "taking the handle moves nothing";
    for (std::size_t i = 0; i < row.moves.size(); ++i) {
        MoveTo(Vector2(540, row.moves[i]));
        EXPECT_NEAR(bar->value(), row.values[i], 1e-4f) << "at y " << row.moves[i];
    }
    Release();
    ASSERT_EQ(reported.size(), row.reported.size());
    for (std::size_t i = 0; i < reported.size(); ++i) EXPECT_NEAR(reported[i], row.reported[i], 1e-4f) << "report " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandleDrags,
    ::testing::Values(
        // The handle spans y 460..660 at 0; taken at its centre, the room to move is 800 pixels.
        HandleDragRow{"bottom to top", Scrollbar::Direction::BottomToTop, 0, 560, {760, 1160, 2000, 300}, {0.25f, 0.75f, 1, 0}, {0.25f, 0.75f, 1, 0}},
        // Taken 50 pixels above its centre, the grip point stays under the pointer.
        HandleDragRow{"taken off centre", Scrollbar::Direction::BottomToTop, 0, 610, {810}, {0.25f}, {0.25f}},
        HandleDragRow{"five steps", Scrollbar::Direction::BottomToTop, 5, 560, {760, 800, 900, 1100}, {0.25f, 0.25f, 0.5f, 0.75f},
                      {0.25f, 0.5f, 0.75f}},
        // Top to bottom: at 0 the handle spans y 1260..1460.
        HandleDragRow{"top to bottom", Scrollbar::Direction::TopToBottom, 0, 1360, {1160, 560}, {0.25f, 1}, {0.25f, 1}}),
    TestSupport::RowName{});

TEST_F(Scrollbars, APressHeldOnTheTrackPagesTowardsThePointerUntilTheHandleReachesIt) {
    MakeBar(Scrollbar::Direction::BottomToTop);
    Press(Vector2(540, 1250));
    EXPECT_NEAR(bar->value(), 0.2f, 1e-4f);
    for (int i = 0; i < 5; ++i) Frame();
    // 0.8 puts the handle at 1100..1300, under the pointer.
    EXPECT_NEAR(bar->value(), 0.8f, 1e-4f);
    Release();
    ASSERT_EQ(reported.size(), 4u);
    UiTest::ExpectNear(handle->anchorMin(), Vector2(0, 0.64f), "handle's lower anchor");
    UiTest::ExpectNear(handle->anchorMax(), Vector2(1, 0.84f), "handle's upper anchor");

    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { bar->SetNumberOfSteps(-1); },
                                                                   "The number of steps must be 0 or more.");
}

} // namespace
