// Number, ordinal, progress and count nodes: rounding at its boundaries, the text forms, a count
// on the UI clock reaching its target, and the count's faults (a zero duration, a target set again
// after SetNumber, SetNumber during a count).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeCount.h"
#include "ui/data/UiDataStorageNodeIntegerValue.h"
#include "ui/data/UiDataStorageNodeNumberCountProgress.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeOrdinalNumber.h"
#include "ui/data/UiDataStorageNodeProgressNumber.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeCount;
using Kestrune::Ui::UiDataStorageNodeIntegerValue;
using Kestrune::Ui::UiDataStorageNodeNumberCountProgress;
using Kestrune::Ui::UiDataStorageNodeNumberCountText;
using Kestrune::Ui::UiDataStorageNodeNumberText;
using Kestrune::Ui::UiDataStorageNodeOrdinalNumber;
using Kestrune::Ui::UiDataStorageNodeProgressNumber;
using Rounding = UiDataStorageNodeNumberText::ValueRoundingOption;

// Drives number nodes by hand and reads back what they hold or show. A test authors a node on the
// asset, sets its public fields, passes a value through SetNumber or SetTargetNumber and then
// reads Number, Format or AssignedText. Counts move on when Frame steps the application, so a
// check made before the first Frame still sees the starting value. NumberCount adds a second kind
// of count, where a label takes its position from an animation node and is read through Format.
// Loops over frames carry an upper bound, so a count that never ends fails a check instead of
// hanging the run.
class NumberNode : public UiDataTest {
protected:
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();

    // Authors a new node on every call, under the same identifier. A test that calls it repeatedly
    // therefore gets separate nodes, and must hold on to the returned reference to tell them
    // apart.
    Engine::Ref<UiDataStorageNodeNumberText> Number(Rounding rounding = Rounding::Floor) {
        Engine::Ref<UiDataStorageNodeNumberText> node = asset->Author<UiDataStorageNodeNumberText>("number");
        node->valueRoundingOption = rounding;
        return node;
    }
    /// One frame of 50 ms (below the UI clock's cap).
    static void Frame() { Engine::Application::Step(0.05); }
};

TEST_F(NumberNode, RoundingAtItsBoundaries) {
    struct Row {
        Rounding rounding;
        double value;
        double rounded;
    };
    // Floor and Ceiling go by direction, not by magnitude: -2.1 floors to -3 and -2.9 rises to -2.
    // Round settles exact ties on the even neighbour, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2,
    // while 2.5000001 is no tie and gives 3. RoundToNearest10 has the same tie rule in tens: 25 is
    // 2.5 tens and falls to 20, 35 is 3.5 tens and rises to 40.
    const Row rows[] = {
        {Rounding::None, 2.75, 2.75},
        {Rounding::Floor, 2.9, 2.0},       {Rounding::Floor, -2.1, -3.0},    {Rounding::Floor, 3.0, 3.0},
        {Rounding::Ceiling, 2.1, 3.0},     {Rounding::Ceiling, -2.9, -2.0},
        {Rounding::Round, 0.5, 0.0},       {Rounding::Round, 1.5, 2.0},      {Rounding::Round, 2.5, 2.0},
        {Rounding::Round, 3.5, 4.0},       {Rounding::Round, -2.5, -2.0},    {Rounding::Round, 2.5000001, 3.0},
        {Rounding::RoundToNearest10, 15.0, 20.0}, {Rounding::RoundToNearest10, 25.0, 20.0},
        {Rounding::RoundToNearest10, 35.0, 40.0}, {Rounding::RoundToNearest10, 14.9, 10.0},
    };
    for (const Row& row : rows) {
        const Engine::Ref<UiDataStorageNodeNumberText> node = Number(row.rounding);
        // Exact comparison is fine for doubles here: the expected results are whole numbers or the
        // untouched 2.75, which binary holds exactly.
        EXPECT_EQ(node->Round(row.value), row.rounded) << static_cast<int>(row.rounding) << " " << row.value;
    }
    // The default option is Floor.
    const Engine::Ref<UiDataStorageNodeNumberText> plain = asset->Author<UiDataStorageNodeNumberText>("plain");
    // This node was authored directly, not through the helper, because the helper always assigns
    // an option and would hide the default.
    plain->SetNumber(2.9);
    EXPECT_EQ(plain->Number(), 2.0);

    // 9 lies outside the listed options. The exception comes out of SetNumber itself, so an
    // unsupported option shows up when a number is set and not later when it is read.
    const Engine::Ref<UiDataStorageNodeNumberText> odd = Number(static_cast<Rounding>(9));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { odd->SetNumber(1.0); }, "Unsupported rounding option: 9");
}

TEST_F(NumberNode, TextFormsOfTheNumber) {
    struct Row {
        const char* name;
        double number;
        bool shortText;
        const char* format;
        bool emptyWhenZero;
        const char* shown;
    };
    // Short text takes precedence over the pattern: 9999 with "F2" shows "9999", not "9999.00".
    // From five digits on it keeps three significant digits and a letter, so 12345 becomes 12.3K.
    // An emptied zero loses its prefix and suffix too, which is why that row expects "" and not
    // "<>".
    const Row rows[] = {
        {"General", 2.5, false, "", false, "<2.5>"},
        {"Pattern", 1234.5, false, "F2", false, "<1234.50>"},
        {"ShortBelowFiveDigits", 9999.0, true, "F2", false, "<9999>"},
        {"ShortAtFiveDigits", 12345.0, true, "F2", false, "<12.3K>"},
        {"ShortMillions", 4560000.0, true, "", false, "<4.56M>"},
        {"ZeroShown", 0.0, false, "", false, "<0>"},
        {"ZeroEmptiedWithoutPrefixOrSuffix", 0.0, false, "", true, ""},
        {"NonZeroNotEmptied", 1.0, false, "", true, "<1>"},
    };
    for (const Row& row : rows) {
        // Without Rounding::None the default Floor would cut 2.5 to 2 before any text is made, and
        // the fractional rows would test rounding instead of formatting.
        const Engine::Ref<UiDataStorageNodeNumberText> node = Number(Rounding::None);
        node->prefix.SetValue("<");
        node->suffix.SetValue(">");
        node->displayShortText = row.shortText;
        node->stringFormat = row.format;
        node->emptyWhenZero = row.emptyWhenZero;
        node->SetNumber(row.number);
        // This holds in every row, also where the number is 0 and the shown text is empty: a set
        // number counts as assigned whatever it displays.
        EXPECT_TRUE(node->Assigned());
        // The text the view hands in is not used.
        EXPECT_EQ(node->Format("ignored"), row.shown) << row.name;
    }
    const Engine::Ref<UiDataStorageNodeNumberText> raw = Number();
    raw->text.SetValue("raw");
    // With the bypass on, the raw text is returned and the number 5 does not appear.
    raw->bypassFormatting = true;
    raw->SetNumber(5.0);
    EXPECT_EQ(raw->AssignedText(), "raw");
}

TEST_F(NumberNode, OrdinalSuffixesAndNumbersBeyondTheIntegerRange) {
    struct Row {
        double number;
        const char* shown;
    };
    // The last two digits are looked at before the last one: 11, 12, 13, 111 and 112 take "th",
    // while 21 and 101 go by their final 1. Zero and negative numbers get no suffix. 1e12 is held
    // at 2147483647, which ends in 47 and so reads "th"; -1e12 is held at -2147483648 and stays
    // bare.
    const Row rows[] = {
        {1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},     {11, "11th"},  {12, "12th"},
        {13, "13th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},   {101, "101st"}, {111, "111th"},
        {112, "112th"}, {0, "0"},       {-1, "-1"},     {-21, "-21"},
        // Limited to the 32-bit range before narrowing.
        {1e12, "2147483647th"}, {-1e12, "-2147483648"},
    };
    for (const Row& row : rows) {
        const Engine::Ref<UiDataStorageNodeOrdinalNumber> node = asset->Author<UiDataStorageNodeOrdinalNumber>("place");
        node->SetNumber(row.number);
        // No raw text was assigned to this node, and AssignedText still gives the ordinal with the
        // bypass on.
        node->bypassFormatting = true;
        EXPECT_EQ(node->AssignedText(), row.shown) << row.number;
    }
    const Engine::Ref<UiDataStorageNodeOrdinalNumber> none = asset->Author<UiDataStorageNodeOrdinalNumber>("none");
    // Rounding is switched off so that the ordinal conversion itself meets the awkward values. NaN
    // comes out as 0, and 21.9 drops its fraction to become 21st, where rounding to the nearest
    // would have given 22nd.
    none->valueRoundingOption = Rounding::None;
    none->SetNumber(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(none->AssignedText(), "0");
    none->SetNumber(21.9);
    EXPECT_EQ(none->AssignedText(), "21st");
}

TEST_F(NumberNode, CountReachesItsTargetOnTheUiClockAndStops) {
    const Engine::Ref<UiDataStorageNodeNumberText> node = Number();
    // At 50 ms a frame, half a second takes about ten frames, so the limit of 20 below leaves
    // ample room.
    node->countDuration = 0.5f;
    node->SetNumber(100.0);
    node->SetTargetNumber(200.0);
    EXPECT_TRUE(node->Counting());
    // Starting a count does not move the number; the first change comes with the first frame.
    EXPECT_EQ(node->Number(), 100.0);
    std::vector<double> shown;
    for (int frame = 0; frame < 20 && node->Counting(); ++frame) {
        Frame();
        shown.push_back(node->Number());
    }
    EXPECT_FALSE(node->Counting());
    // With fewer than two samples the ordering loop below would compare nothing and pass without
    // having tested anything.
    ASSERT_GE(shown.size(), 2u);
    // The last frame must land exactly on the target, with no remainder left from interpolation.
    EXPECT_EQ(shown.back(), 200.0);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    EXPECT_GT(shown.front(), 100.0);
    EXPECT_LT(shown.front(), 200.0);
    // The same target again is no new count.
    node->SetTargetNumber(200.4);
    // 200.4 floors to 200, the number already reached, so the comparison has to be made after
    // rounding.
    EXPECT_FALSE(node->Counting());
}

TEST_F(NumberNode, CountFaults) {
    // A duration of 0 jumps and registers nothing.
    const Engine::Ref<UiDataStorageNodeNumberText> instant = Number();
    instant->SetTargetNumber(42.7);
    // The target goes through the rounding option as well: 42.7 is floored to 42.
    EXPECT_EQ(instant->Number(), 42.0);
    EXPECT_FALSE(instant->Counting());

    const Engine::Ref<UiDataStorageNodeNumberText> node = Number();
    // A second is about twenty frames, so the two frames stepped below leave this count
    // unfinished.
    node->countDuration = 1.0f;
    node->SetTargetNumber(50.0);
    Frame();
    const double during = node->Number();
    // The number is floored, so this check needs the first frame to carry the count to at least 1.
    EXPECT_GT(during, 0.0);
    // The same target during the count goes on unchanged.
    node->SetTargetNumber(50.0);
    Frame();
    // Strictly greater, not just equal: the repeated call must neither halt the count nor throw
    // away the distance already covered.
    EXPECT_GT(node->Number(), during);

    // SetNumber ends the count: later frames leave the number alone.
    node->SetNumber(7.0);
    // The count is over as soon as SetNumber returns, without waiting for a frame.
    EXPECT_FALSE(node->Counting());
    Frame();
    EXPECT_EQ(node->Number(), 7.0);

    // The old target again after SetNumber counts there once more.
    node->SetTargetNumber(50.0);
    // 50 was also the target of the abandoned count. A node that only compared the new target with
    // the last one would ignore this call and stay at 7.
    EXPECT_TRUE(node->Counting());
    for (int frame = 0; frame < 40 && node->Counting(); ++frame) Frame();
    EXPECT_EQ(node->Number(), 50.0);
}

TEST_F(NumberNode, ProgressNumberKeepsItsTextInStepAndCountFallsBackToItsDefault) {
    const Engine::Ref<UiDataStorageNodeNumberText> text = Number(Rounding::Floor);
    const Engine::Ref<UiDataStorageNodeProgressNumber> progress = asset->Author<UiDataStorageNodeProgressNumber>("bar");
    progress->numberText = text;
    progress->SetRange(10.0f, 20.0f);
    progress->defaultValue = 0.25f;
    EXPECT_EQ(progress->Progress(), 0.25f);
    // The text shows the point in the range, not the fraction: 10 + 0.25 * (20 - 10) = 12.5,
    // floored to 12. With 0.5 below it is 15.
    EXPECT_EQ(text->Number(), 12.0);
    progress->SetProgress(0.5f);
    EXPECT_EQ(progress->Progress(), 0.5f);
    EXPECT_EQ(text->Number(), 15.0);
    // The text's point is limited to the range; the progress itself is not.
    progress->SetProgress(1.5f);
    EXPECT_EQ(progress->Progress(), 1.5f);
    // 1.5 would put the point at 25; it is held at the upper end, 20.
    EXPECT_EQ(text->Number(), 20.0);

    const Engine::Ref<UiDataStorageNodeCount> count = asset->Author<UiDataStorageNodeCount>("count");
    count->defaultValue = 3;
    // Nothing has been set yet, so the default answers.
    EXPECT_EQ(count->Count(), 3);
    const Engine::Ref<UiDataStorageNodeIntegerValue> shared = asset->Author<UiDataStorageNodeIntegerValue>("shared");
    shared->value = 8;
    count->countValue.referenceValue = shared;
    // A linked node takes precedence over the default: 8 is read from shared, not 3.
    EXPECT_EQ(count->Count(), 8);
    count->SetCount(5);
    // Just the value read back is checked here, not whether shared now holds 5 as well.
    EXPECT_EQ(count->Count(), 5);
}

// Adds a label whose count follows a separate clock node, on an initialised asset with a running
// manager. Tests set the clock's state directly or let Frame move it.
class NumberCount : public NumberNode {
protected:
    using State = UiDataStorageNodeAnimate::State;

    NumberCount() {
        clock = asset->Author<UiDataStorageNodeAnimate>("clock");
        label = asset->Author<UiDataStorageNodeNumberCountText>("label");
        // The link is made before Initialise, so both nodes are initialised as a connected pair.
        label->animateCountDataStorage = clock;
        asset->Initialise(Engine::SceneObject::Create("Ui")->AddComponent<TestUiManager>());
    }
    // The body runs before the members and the base fixture are destroyed, so the shutdown still
    // finds the clock, the label and the asset alive.
    ~NumberCount() override { asset->Shutdown(); }

    /// What the currency label does after an earning: continue from where the count stands.
    void CountTo(double target) { label->CountTo(target); }

    Engine::Ref<UiDataStorageNodeAnimate> clock;
    Engine::Ref<UiDataStorageNodeNumberCountText> label;
};

TEST_F(NumberCount, CountsWithItsClockToTheTargetAndContinuesFromWhereItStands) {
    label->linearDuration = 0.5f;
    // Equal ends with the clock at its end give the count a resting place at 10, from which
    // CountTo can continue.
    label->SetCountValues(10.0, 10.0);
    clock->SetAnimateState(State::End);
    EXPECT_EQ(label->Format(""), "10");
    CountTo(110.0);
    // Without perInterval the length is the plain duration, whatever the distance: 100 steps still
    // take 0.5 seconds.
    EXPECT_EQ(clock->AnimationLength(), 0.5f);
    EXPECT_EQ(label->Format(""), "10");
    std::vector<double> shown;
    for (int frame = 0; frame < 20 && clock->AnimateState() != State::End; ++frame) {
        Frame();
        // The returned text is dropped. Formatting comes first, as a view would do it, so that
        // Number is read after the label has followed the clock for this frame.
        label->Format("");
        shown.push_back(label->Number());
    }
    // A hard stop: if the clock has not ended, the final text and the samples below mean nothing.
    ASSERT_EQ(clock->AnimateState(), State::End);
    EXPECT_EQ(label->Format(""), "110");
    ASSERT_GE(shown.size(), 3u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    EXPECT_GT(shown.front(), 10.0);

    // A new earning during a count goes on from the unrounded point reached.
    CountTo(210.0);
    Frame();
    Frame();
    // Read before the next CountTo, because that call makes this point the new start.
    const double reached = label->RawCurrentValue();
    CountTo(300.0);
    // The start must be the raw point, while the text shows its floor: from a raw 131.7 the count
    // would go on from 131.7 and show 131. Starting from the floored number would make the count
    // step back at each new target.
    EXPECT_EQ(label->StartValue(), reached);
    EXPECT_EQ(label->Format(""), Engine::Text::ToString(std::floor(reached)));
}

TEST_F(NumberCount, LengthPerIntervalAndACountOfNoLength) {
    label->linearDuration = 0.5f;
    label->perInterval = true;
    label->SetCountValues(2.0, 10.0);
    // Per interval, the duration is multiplied by the distance: (10 - 2) * 0.5 = 4 seconds.
    EXPECT_EQ(clock->AnimationLength(), 4.0f);

    // Equal ends give a length of 0: the target shows at once and the clock ends on its next step.
    label->SetCountValues(5.0, 5.0);
    clock->SetAnimateState(State::Start);
    EXPECT_EQ(label->Format(""), "5");
    label->SetCountValues(5.0, 9.0);
    label->linearDuration = 0.0f;
    // Set again after the duration changed, so that the clock takes its length from the new value:
    // 4 * 0 = 0.
    label->SetCountValues(5.0, 9.0);
    clock->SetAnimateState(State::Forward);
    // The clock is running but has no length, so the label has to show the target without dividing
    // by that length.
    EXPECT_EQ(label->Format(""), "9");
    Frame();
    EXPECT_EQ(clock->AnimateState(), State::End);
    EXPECT_EQ(label->Format(""), "9");

    // Without a clock the count shows its target.
    label->animateCountDataStorage = Engine::Ref<UiDataStorageNodeAnimate>();
    label->SetCountValues(1.0, 3.5);
    // The target still passes through the default Floor: 3.5 shows as 3.
    EXPECT_EQ(label->Format(""), "3");
}

TEST_F(NumberCount, ProgressFollowsTheRawCountBetweenItsBounds) {
    const Engine::Ref<UiDataStorageNodeNumberCountProgress> bar = asset->Author<UiDataStorageNodeNumberCountProgress>("bar");
    bar->defaultValue = 0.75f;
    // While no label is linked the bar answers with its default.
    EXPECT_EQ(bar->Progress(), 0.75f);
    bar->numberCountText = label;
    label->SetCountValues(0.0, 150.0);
    clock->SetAnimateState(State::End);
    struct Row {
        float minimum, maximum, progress;
    };
    // The raw count stands at 150 and the progress is (150 - minimum) / (maximum - minimum), held
    // between 0 and 1. 0..100 gives 1.5 and is cut to 1; 200..300 gives -0.5 and is raised to 0. A
    // range of no width gives 0 instead of a division by zero. Reversed bounds work too: (150 -
    // 300) / (0 - 300) = 0.5.
    const Row rows[] = {{0.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 1.0f}, {0.0f, 300.0f, 0.5f}, {200.0f, 300.0f, 0.0f}, {300.0f, 0.0f, 0.5f}};
    for (const Row& row : rows) {
        // One bar is reused for all rows, so Progress has to work from the bounds as they are at
        // the call, not from earlier ones.
        bar->minimumValue = row.minimum;
        bar->maximumValue = row.maximum;
        EXPECT_EQ(bar->Progress(), row.progress) << row.minimum << ".." << row.maximum;
    }
}

} // namespace
