// Sliders: whole numbers rounding, the range, the fill and the handle placed by anchors for each
// direction, and presses and drags on the track through the event system.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/controls/Slider.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "ControlsFixture.h"

namespace {

using namespace ControlsTesting;
using Engine::UI::Slider;

/// A 400 x 400 slider centred on the screen (its track from (340, 760) to (740, 1160)) with a fill
/// area and a handle area filling it.
class Sliders : public ControlsTest {
protected:
    void MakeSlider(Slider::Direction direction) {
        MakeUi();
        const Ref<Engine::UI::Image> background = MakeImage("Slider", Vector2(540, 960), Vector2(400, 400));
        slider = background->sceneObject()->AddComponent<Slider>();
        fill = Stretch("Fill", Stretch("Fill Area", background->rectTransform()));
        handle = MakeRect("Handle", Stretch("Handle Area", background->rectTransform()), Vector2(0, 0), Vector2(1, 1), Vector2(20, 20));
        handle->sceneObject()->AddComponent<Engine::UI::Image>();
        slider->SetDirection(direction);
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged().AddListener([this](float value) { reported.push_back(value); });
        Frame();
    }

    Ref<Slider> slider;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    std::vector<float> reported;
};

TEST_F(Sliders, WholeNumbersRoundTheValueAndTheRangeClampsIt) {
    MakeSlider(Slider::Direction::LeftToRight);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    struct Step {
        float set;
        float value;
    };
    for (const Step step : {Step{3.4f, 3}, Step{3.6f, 4}, Step{4.4f, 4}, Step{-2, 0}, Step{12.5f, 10}, Step{9.5f, 10}, Step{2.5f, 3}}) {
        slider->SetValue(step.set);
        EXPECT_EQ(slider->value(), step.value) << "set " << step.set;
    }
    // Only real changes were reported.
    EXPECT_EQ(reported, (std::vector<float>{3, 4, 0, 10, 3}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.3f);

    // A narrower range brings the value in and reports it.
    slider->SetValue(9);
    slider->SetMaxValue(5);
    EXPECT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(reported.back(), 5.0f);
    slider->SetValueWithoutNotify(1);
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(reported.back(), 5.0f);

    // A press on the track at 37% of 0..5 gives 1.85, rounded to 2.
    slider->SetMinValue(0);
    Tap(Vector2(340 + 0.37f * 400, 960));
    EXPECT_EQ(slider->value(), 2.0f);
    UiTest::ExpectNear(handle->anchorMin(), Vector2(0.4f, 0), "handle at 2 of 5");

    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { slider->SetValue(std::nanf("")); }, "The slider value must be a number.");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { slider->SetMaxValue(INFINITY); },
                                                                   "The maximum value must be a finite number.");
}

struct DirectionRow {
    std::string name;
    Slider::Direction direction;
    Vector2 fillMin, fillMax, handleMin, handleMax;
    /// The value of a press at (440, 1060): a quarter across the track, three quarters up.
    float pressed;
};

class SliderDirections : public Sliders, public ::testing::WithParamInterface<DirectionRow> {};

TEST_P(SliderDirections, PlaceTheFillAndTheHandleByAnchorsAndReadPresses) {
    const DirectionRow& row = GetParam();
    MakeSlider(row.direction);
    slider->SetValue(0.25f);
    UiTest::ExpectNear(fill->anchorMin(), row.fillMin, "fill's lower anchor");
    UiTest::ExpectNear(fill->anchorMax(), row.fillMax, "fill's upper anchor");
    UiTest::ExpectNear(handle->anchorMin(), row.handleMin, "handle's lower anchor");
    UiTest::ExpectNear(handle->anchorMax(), row.handleMax, "handle's upper anchor");

    slider->SetValue(0.0f);
    Press(Vector2(440, 1060));
    EXPECT_NEAR(slider->value(), row.pressed, 1e-4f);
    // Dragging on from there follows the pointer; beyond the track the value stays at an end.
    MoveTo(Vector2(540, 960));
    EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
    MoveTo(Vector2(2000, 3000));
    const bool towardsEnd = row.direction == Slider::Direction::LeftToRight || row.direction == Slider::Direction::BottomToTop;
    EXPECT_EQ(slider->value(), towardsEnd ? 1.0f : 0.0f);
    Release();
}

INSTANTIATE_TEST_SUITE_P(
    Table, SliderDirections,
    ::testing::Values(DirectionRow{"left to right", Slider::Direction::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}, {0.25f, 1}, 0.25f},
                      DirectionRow{"right to left", Slider::Direction::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}, {0.75f, 1}, 0.75f},
                      DirectionRow{"bottom to top", Slider::Direction::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}, {1, 0.25f}, 0.75f},
                      DirectionRow{"top to bottom", Slider::Direction::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}, {1, 0.75f}, 0.25f}),
    TestSupport::RowName{});

TEST_F(Sliders, TakingTheHandleKeepsTheGripPointUnderThePointer) {
    MakeSlider(Slider::Direction::LeftToRight);
    slider->SetValue(0.5f);
    // The handle is centred at x 540; taken 6 pixels right of its centre.
    Press(Vector2(546, 960));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    MoveTo(Vector2(646, 960));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    Release();
    EXPECT_EQ(reported.size(), 2u);

    // Not interactable: presses do nothing.
    slider->SetInteractable(false);
    Tap(Vector2(340, 960));
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
}

} // namespace
