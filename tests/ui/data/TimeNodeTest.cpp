// Timer, time span, date-time and short date texts: the countdown texts at every boundary of the
// units, the every-frame countdown and its events, the masks of a span and the date patterns.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/lang/TimeSpan.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeDateTime.h"
#include "ui/data/UiDataStorageNodeShortDate.h"
#include "ui/data/UiDataStorageNodeTimeSpanText.h"
#include "ui/data/UiDataStorageNodeTimer.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeDateTime;
using Kestrune::Ui::UiDataStorageNodeShortDate;
using Kestrune::Ui::UiDataStorageNodeTimer;
using Kestrune::Ui::UiDataStorageNodeTimeSpanText;
using Mode = UiDataStorageNodeTimer::Mode;
using Mask = UiDataStorageNodeTimeSpanText::TimeMask;

// Base class members are constructed first, so the registry scope and the engine already exist
// when the asset and its timer are created. Every test gets a fresh pair, so modes, limits and
// handlers do not carry over.
class TimeNode : public UiDataTest {
protected:
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    // Must stay declared below the asset, because members are initialised in declaration order and
    // this one calls into it.
    Engine::Ref<UiDataStorageNodeTimer> timer = asset->Author<UiDataStorageNodeTimer>("timer");

    // Gives the device clock as seconds since the Unix epoch, the form SetEndTime takes. A tick is
    // 100 ns, so 25,000,000 ticks after the epoch give 2.5.
    static double Now() {
        return static_cast<double>(Engine::DeviceClock::UtcNow().Ticks() - Engine::DateTime::UnixEpochTicks) / 1e7;
    }
};

TEST_F(TimeNode, TimerTextsAtTheBoundariesOfTheUnits) {
    struct Row {
        Mode mode;
        std::int32_t limit;
        std::int32_t seconds;
        const char* shown;
    };
    // A larger unit appears only once the smaller one passes a full unit: 3659 is still "60m 59s",
    // while 3660, which is 61 minutes, becomes "1h 1m 0s". Duration drops zero units at the end
    // but keeps inner ones, so 172860 gives "2d 0h 1m " with its trailing space. A limit keeps
    // that many of the largest units, and 0 means no limit.
    const Row rows[] = {
        {Mode::Relative, 0, 0, "0s"},          {Mode::Relative, 0, 59, "59s"},
        {Mode::Relative, 0, 60, "60s"},        {Mode::Relative, 0, 61, "1m 1s"},
        {Mode::Relative, 0, 120, "2m 0s"},     {Mode::Duration, 0, 120, "2m "},
        {Mode::Relative, 0, 3599, "59m 59s"},  {Mode::Relative, 0, 3600, "60m 0s"},
        {Mode::Duration, 0, 3600, "60m "},     {Mode::Relative, 0, 3659, "60m 59s"},
        {Mode::Relative, 0, 3660, "1h 1m 0s"}, {Mode::Relative, 0, 3661, "1h 1m 1s"},
        {Mode::Relative, 0, 7200, "2h 0m 0s"}, {Mode::Duration, 0, 7200, "2h "},
        {Mode::Duration, 0, 7201, "2h 0m 1s"}, {Mode::Relative, 0, 86399, "23h 59m 59s"},
        {Mode::Relative, 0, 86400, "24h 0m 0s"}, {Mode::Relative, 0, 89999, "24h 59m 59s"},
        {Mode::Relative, 0, 90000, "1d 1h 0m 0s"}, {Mode::Relative, 0, 90061, "1d 1h 1m 1s"},
        {Mode::Relative, 0, 172800, "2d 0h 0m 0s"}, {Mode::Duration, 0, 172800, "2d "},
        {Mode::Duration, 0, 172860, "2d 0h 1m "},
        {Mode::Relative, 2, 3661, "1h 1m "},   {Mode::Relative, 2, 90061, "1d 1h "},
        {Mode::Relative, 1, 61, "1m "},        {Mode::Relative, 1, 200000, "2d "},
        {Mode::Relative, 3, 90061, "1d 1h 1m "}, {Mode::Relative, 4, 90061, "1d 1h 1m 1s"},
        {Mode::Relative, 0, -5, ""},
    };
    for (const Row& row : rows) {
        // One timer serves all rows, so each row sets the limit again, and the setter chosen below
        // also switches the mode.
        timer->unitLimit = row.limit;
        if (row.mode == Mode::Duration) timer->SetDuration(row.seconds);
        else timer->SetTimeRemaining(row.seconds);
        EXPECT_EQ(timer->Format("view"), row.shown) << row.seconds << " limit " << row.limit << " mode " << static_cast<int>(row.mode);
    }
    EXPECT_EQ(timer->AssignedText(), "");
    // The setter accepts an unsupported mode; the error comes only when the remaining time is
    // read. None is supported and reads as 0.
    timer->SetTimerMode(static_cast<Mode>(9));
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { timer->TimeRemaining(); }, "Unsupported mode: 9");
    timer->SetTimerMode(Mode::None);
    EXPECT_EQ(timer->TimeRemaining(), 0);
}

TEST_F(TimeNode, EpochCountdownRoundsUpRaisesOnChangeAndEndsOnce) {
    int changes = 0;
    int ends = 0;
    timer->OnChanged += [&changes] { ++changes; };
    timer->OnEndTimeReached += [&ends] { ++ends; };
    timer->SetEndTime(Now() + 2.5);
    // Setting nearly the same end again must not count as a change: the time left still rounds up
    // to 3, and the total below allows only four changes.
    timer->SetEndTime(Now() + 2.5);
    EXPECT_EQ(timer->TimeRemaining(), 3);
    EXPECT_EQ(timer->Format(""), "3s");
    // The cap allows 100 steps of 0.05, or 5 seconds for a 2.5 second countdown, so a timer that
    // never ends fails the checks below instead of looping forever.
    for (int frame = 0; frame < 100 && timer->TimerMode() == Mode::Epoch; ++frame) Engine::Application::Step(0.05);
    EXPECT_EQ(timer->TimerMode(), Mode::Relative);
    EXPECT_EQ(ends, 1);
    // 3, 2, 1 and 0 seconds left: one change each, not one per frame.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(timer->Format(""), "0s");
    Engine::Application::Step(0.05);
    EXPECT_EQ(ends, 1);

    // A far end time is limited instead of overflowing.
    timer->SetEndTime(1e300);
    // Converting a double outside the range of int32 is undefined in C++, so the limit has to
    // apply before the conversion.
    EXPECT_EQ(timer->TimeRemaining(), std::numeric_limits<std::int32_t>::max());
    // Leaving Epoch mode stops the countdown's steps.
    timer->SetDuration(5);
    EXPECT_FALSE(timer->IsRegisteredForUpdate(Kestrune::Execution::UpdateType::Update));
}

TEST_F(TimeNode, PassedEndTimeShowsZeroThenTheViewsTextWithDisableAtZero) {
    int ends = 0;
    timer->OnEndTimeReached += [&ends] { ++ends; };
    timer->prefix.SetValue("<");
    timer->SetEndTime(Now() - 10.0);
    // An end time 10 seconds ago counts as 0 left, not -10, so the text is "0s" and not the empty
    // text that a negative remaining time gives.
    EXPECT_EQ(timer->Format("view"), "<0s");
    Engine::Application::Step(0.05);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer->TimerMode(), Mode::Relative);
    timer->disableAtZero = true;
    // At zero the flag swaps the timer's own text for the view's, and the prefix goes in front of
    // either. With 4 seconds left the timer's text returns although the flag is still set.
    EXPECT_EQ(timer->Format("done"), "<done");
    timer->SetTimeRemaining(4);
    EXPECT_EQ(timer->Format("done"), "<4s");
}

TEST_F(TimeNode, TimeSpanPartsByMask) {
    const Engine::Ref<UiDataStorageNodeTimeSpanText> span = asset->Author<UiDataStorageNodeTimeSpanText>("span");
    // 65250 ms is 1 minute, 5 seconds and 250 ms, so each part has digits of its own and a wrong
    // mask bit shows.
    span->SetDuration(Engine::TimeSpan::FromMilliseconds(65250.0));
    struct Row {
        std::int32_t mask;
        const char* shown;
    };
    // Bit 4 is minutes, 2 seconds and 1 milliseconds. A colon joins only neighbouring units, so
    // mask 5, which skips the seconds, gives "01250".
    const Row rows[] = {
        {7, "01:05:250"}, {6, "01:05"}, {2, "05"}, {4, "01"}, {1, "250"}, {5, "01250"}, {3, "05:250"}, {0, ""},
    };
    for (const Row& row : rows) {
        span->timeMask = static_cast<Mask>(row.mask);
        EXPECT_EQ(span->Format("ignored"), row.shown) << row.mask;
    }
    span->SetDuration(Engine::TimeSpan::FromMinutes(123.0));
    span->timeMask = Mask::All;
    // Minutes are the part within the hour, not the total: 123 minutes are 2 hours and 3 minutes,
    // and the hours are not shown.
    EXPECT_EQ(span->Format(""), "03:00:00");
    span->SetDuration(Engine::TimeSpan::FromMilliseconds(7.0));
    EXPECT_EQ(span->Format(""), "00:00:07");

    span->ClearMask();
    // None counts as set only while the mask is empty. A plain bit test against zero would hold
    // for every mask.
    EXPECT_TRUE(span->IsSet(Mask::None));
    span->AddMask(Mask::Seconds);
    EXPECT_FALSE(span->IsSet(Mask::None));
    EXPECT_TRUE(span->IsSet(Mask::Seconds));
    EXPECT_FALSE(span->IsSet(Mask::All));

    // Setting the span sets an assigned text again, so observers hear of it.
    int assigned = 0;
    span->text.SetValue("t");
    // Subscribed after the first SetValue, so that assignment is not counted.
    span->text.onAssigned += [&assigned](const std::string&, const std::string&) { ++assigned; };
    span->SetDuration(Engine::TimeSpan::FromSeconds(1.0));
    EXPECT_EQ(assigned, 2);
    EXPECT_EQ(span->text.Value(), "t");
}

TEST_F(TimeNode, DateTimesAndShortDates) {
    const Engine::Ref<UiDataStorageNodeDateTime> date = asset->Author<UiDataStorageNodeDateTime>("date");
    // Starts with content to show that a failed read clears the output.
    std::string text = "stale";
    EXPECT_FALSE(date->TryGetDateTimeText(text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(date->Format("view"), "view");

    // Zero is a real time, distinct from an unset one, which showed the view's text above.
    date->time.SetValue(0);
    EXPECT_EQ(date->Format(""), "01/01/1970 00:00:00");
    date->format = "yyyy-MM-dd HH:mm";
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second; the pattern leaves out the last
    // second.
    date->time.SetValue(90061);
    EXPECT_EQ(date->Format(""), "1970-01-02 01:01");

    // The time now counts as an offset from the current local time, so 3600 means an hour from now
    // and an unset time means now.
    date->relativeLocalTime.SetValue(true);
    date->time.SetValue(3600);
    EXPECT_EQ(date->Format(""), Engine::DateTime::Now().AddSeconds(3600.0).ToString("yyyy-MM-dd HH:mm"));
    date->time.Unset();
    EXPECT_EQ(date->Format(""), Engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm"));

    const Engine::Ref<UiDataStorageNodeShortDate> shortDate = asset->Author<UiDataStorageNodeShortDate>("short");
    shortDate->SetDate(0.0);
    EXPECT_EQ(shortDate->DateText(), "01/01/1970");
    shortDate->suffix.SetValue("!");
    EXPECT_EQ(shortDate->Format("ignored"), "01/01/1970!");
    // Day 29 cannot be a month, so this date proves the month comes first. DateText also stays
    // without the suffix set above, which only Format adds.
    shortDate->SetDate(Engine::DateTime(2026, 12, 29));
    EXPECT_EQ(shortDate->DateText(), "12/29/2026");
}

} // namespace
