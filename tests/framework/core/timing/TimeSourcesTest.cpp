/*
 * Checks the time sources against a virtual device clock that the tests move by hand, so expected
 * times can be exact numbers. The steady and monotonic readings follow the boot clock, while Unix
 * time is converted from calendar dates. The trusted time combines the two ideas: it pairs a
 * remote answer with the steady clock at the middle of the request, keeps the difference of the
 * best sample, and adds it to later steady readings. Tests of it start an acquisition, advance the
 * clock and complete it, in that order.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <thread>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/lang/TimeSpan.h"
#include "engine/lang/Value.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/DeviceClock.h"
#include "framework/core/helper/TimeHelper.h"
#include "framework/core/timing/MonotonicTime.h"
#include "framework/core/timing/SteadyTime.h"
#include "framework/core/timing/TrustedTime.h"
#include "framework/core/timing/UnixTime.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DeviceClock;
using Engine::TimeSpan;
using Kestrune::SteadyTime;
using Kestrune::Timing::MonotonicTime;
using Kestrune::Timing::TrustedTime;
using Kestrune::Timing::UnixTime;

/// A clean engine whose boot clock reads 100 s.
class TimeSources : public ::testing::Test {
protected:
    // Runs after engine_ has been constructed, so these clocks replace whatever the engine set up.
    // The literal times in the tests, such as 101 or 20106, count from this 100 s.
    void SetUp() override { DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), 100.0); }

    // One millisecond is 10,000 ticks, so Ms(1'500) holds 15,000,000 ticks.
    static MonotonicTime Ms(std::int64_t milliseconds) { return MonotonicTime(TimeSpan(milliseconds * TimeSpan::TicksPerMillisecond)); }

    Engine::TestEngine engine_;
};

TEST_F(TimeSources, SteadyTimeFollowsTheInjectedBootClockThroughSleepAndIgnoresWallClockChanges) {
    EXPECT_EQ(SteadyTime::Now(), 100.0);
    EXPECT_EQ(MonotonicTime::now(), Ms(100'000));

    // A frame step moves the boot clock too: 100 + 0.25 = 100.25. These fractions are exact in
    // binary, so the doubles can be compared for equality.
    Engine::Application::Step(0.25);
    EXPECT_EQ(SteadyTime::Now(), 100.25);

    DeviceClock::Sleep(3600.0); // the device slept: the steady clock counts it
    EXPECT_EQ(SteadyTime::Now(), 3700.25);

    DeviceClock::SetUtcNow(DeviceClock::DefaultVirtualUtc().AddDays(-3.0)); // the user set the wall clock back
    EXPECT_EQ(SteadyTime::Now(), 3700.25);
    EXPECT_EQ(MonotonicTime::now(), Ms(3'700'250));
}

TEST_F(TimeSources, MonotonicTimeIsWholeMillisecondsSoReadingsWithinOneAreEqual) {
    // The reading is cut down, not rounded. 10.0002 s and 10.0009 s both give 10,000 ms, although
    // the second is nearer to 10,001; 10.0011 s gives 10,001.
    DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), 10.0002);
    const MonotonicTime first = MonotonicTime::now();
    DeviceClock::Advance(0.0007);
    EXPECT_EQ(MonotonicTime::now(), first);
    EXPECT_EQ(first, Ms(10'000));
    DeviceClock::Advance(0.0002);
    EXPECT_EQ(MonotonicTime::now(), Ms(10'001));
    // The difference is taken between cut readings, so it is a full millisecond although 0.9 ms
    // have passed.
    EXPECT_EQ(MonotonicTime::TimeUntilNow(first), TimeSpan::FromMilliseconds(1));
}

TEST_F(TimeSources, MonotonicTimeArithmeticComparisonsAndTexts) {
    const MonotonicTime a = Ms(1'500);
    const MonotonicTime b = a.Add(TimeSpan::FromSeconds(2));
    EXPECT_EQ(b, Ms(3'500));
    EXPECT_EQ(b.Subtract(TimeSpan::FromSeconds(2)), a);
    EXPECT_EQ(b.TimeSince(a), TimeSpan::FromSeconds(2));
    // The difference is signed; an earlier time gives a negative span and is not clamped to zero.
    EXPECT_EQ(a.TimeSince(b), TimeSpan::FromSeconds(-2));
    EXPECT_EQ(b - a, TimeSpan::FromSeconds(2));
    EXPECT_TRUE(a < b && b > a && a <= a && a >= a && a != b);
    EXPECT_EQ(MonotonicTime(a), a);
    EXPECT_EQ(a.ToUnix().TotalSeconds(), 1.5);

    EXPECT_EQ(a.ToString(), "00:00:01.5000000");
    // One day plus 61 s. The day is set off by a dot, and the fraction is left out when it is
    // zero, while 1.5 s is printed with seven digits.
    EXPECT_EQ(Ms(86'400'000 + 61'000).ToString(), "1.00:01:01");
    EXPECT_EQ(MonotonicTime::DebugInfo(a).now, "00:00:01.5000000");
    EXPECT_EQ(MonotonicTime::Manipulator::GetTicks(a), 15'000'000);
    EXPECT_EQ(MonotonicTime::Manipulator::FromTicks(15'000'000), a);
    EXPECT_EQ(a.GetHashCode(), 15'000'000);

    EXPECT_EQ(a.CompareTo(Engine::Value::From(b)), -1);
    EXPECT_EQ(b.CompareTo(Engine::Value::From(a)), 1);
    EXPECT_EQ(a.CompareTo(Engine::Value::From(Ms(1'500))), 0);
    // A value of another type makes CompareTo throw, since there is no order to report, whereas
    // Equals just answers false below.
    EXPECT_THROW(static_cast<void>(a.CompareTo(Engine::Value::From(1.5))), Engine::InvalidCastException);
    EXPECT_TRUE(a.Equals(Engine::Value::From(Ms(1'500))));
    EXPECT_FALSE(a.Equals(Engine::Value::From(b)));
    EXPECT_FALSE(a.Equals(Engine::Value::From(1.5)));
}

TEST_F(TimeSources, UnixTimeCountsSecondsFrom1970WhateverTheKind) {
    EXPECT_EQ(UnixTime::FromDateTime(DateTime(1970, 1, 1, 0, 0, 10, DateTimeKind::Utc)).TotalSeconds(), 10.0);
    // The kind is ignored: a local 00:00:10 also gives 10 and is not shifted by the time zone, so
    // the result does not depend on the machine's settings.
    EXPECT_EQ(UnixTime::FromDateTime(DateTime(1970, 1, 1, 0, 0, 10, DateTimeKind::Local)).TotalSeconds(), 10.0);
    // Dates before 1970 are valid and give negative seconds.
    EXPECT_EQ(UnixTime::FromDateTime(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)).TotalSeconds(), -1.0);

    const DateTime day = UnixTime::FromSeconds(86400.0).DateTime();
    EXPECT_EQ(day, DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(UnixTime().DateTime(), UnixTime::UnixStartTime());
    EXPECT_EQ(UnixTime(12.5).secondsSinceStartTime, 12.5);
}

TEST_F(TimeSources, CappedUnscaledDeltaTimeIsAtMostOneFifteenthOfASecond) {
    Engine::Application::Step(0.2);
    // The frame of 0.2 s exceeds 1/15 s and is cut to it, while the one of 0.05 s below passes
    // unchanged.
    EXPECT_EQ(Kestrune::Helper::TimeHelper::CappedUnscaledDeltaTime(), 0.06666667f);
    Engine::Application::Step(0.05);
    EXPECT_EQ(Kestrune::Helper::TimeHelper::CappedUnscaledDeltaTime(), 0.05f);
}

// --- trusted time ---

/// A request to the remote clock that takes `seconds` and is answered with `remote`.
void Sample(TrustedTime& trusted, double seconds, double remote) {
    // The clock moves just between start and completion, so the request lasts exactly the given
    // seconds and the next sample begins where this one ended.
    const std::shared_ptr<TrustedTime::IAcquisition> acquisition = trusted.StartAcquisition();
    DeviceClock::Advance(seconds);
    acquisition->Complete(remote);
}

TEST_F(TimeSources, TrustedTimeHasNoEstimateBeforeItsFirstSample) {
    const auto trusted = std::make_shared<TrustedTime>();
    // Starts at -1 so that the check below can tell a written 0 from an untouched variable.
    double realTime = -1.0;
    EXPECT_FALSE(trusted->TryGetRealTime(realTime));
    EXPECT_EQ(realTime, 0.0);
}

TEST_F(TimeSources, TrustedTimeAssumesTheRemoteAnsweredHalfwayThroughTheRequest) {
    const auto trusted = std::make_shared<TrustedTime>();
    Sample(*trusted, 2.0, 5000.0); // asked at 100 s, answered at 102 s: the remote read 5000 at 101 s
    EXPECT_EQ(trusted->SteadyDifference(), 5000.0 - 101.0);
    double realTime = 0.0;
    ASSERT_TRUE(trusted->TryGetRealTime(realTime));
    // The steady clock reads 102 s and the difference is 4899 s, which gives 5001. The remote
    // clock is assumed to have run on for the second half of the request.
    EXPECT_EQ(realTime, 5001.0);
    DeviceClock::Advance(10.0);
    ASSERT_TRUE(trusted->TryGetRealTime(realTime));
    EXPECT_EQ(realTime, 5011.0);
}

TEST_F(TimeSources, TrustedTimeKeepsTheSampleOfTheShortestRequestWithinThirtySeconds) {
    struct Row {
        const char* name;
        double firstSeconds;
        double secondSeconds;
        // Written as the answer plus half the request's length minus the boot time at completion.
        // In the first row the second request runs from 104 s to 106 s, which gives 2000 + 1 - 106
        // = 1895.
        double expectedDifference; // remote minus steady, first answer 1000, second 2000
    };
    // The first request starts at 100 s; the second starts when the first is answered.
    const Row rows[] = {
        {"a shorter second request wins", 4.0, 2.0, 2000.0 + 1.0 - 106.0},
        {"a longer second request loses", 2.0, 4.0, 1000.0 + 1.0 - 102.0},
        {"a request of 31 s is ignored", 31.0, 1.0, 2000.0 + 0.5 - 132.0},
        {"a request of exactly 30 s is used", 30.0, 31.0, 1000.0 + 15.0 - 130.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // SetUp runs once for the whole test, so each row must set the clock back to 100 s itself;
        // otherwise the completion times in the table would not fit.
        DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), 100.0);
        const auto trusted = std::make_shared<TrustedTime>();
        Sample(*trusted, row.firstSeconds, 1000.0);
        Sample(*trusted, row.secondSeconds, 2000.0);
        EXPECT_EQ(trusted->SteadyDifference(), row.expectedDifference);
    }
}

TEST_F(TimeSources, TrustedTimeLetsTheBestSampleAgeSoLaterSamplesStillReplaceIt) {
    const auto trusted = std::make_shared<TrustedTime>();
    Sample(*trusted, 2.0, 1000.0); // uncertainty 1 s
    // Past 1 s / drift rate (4 hours) a shrinking allowance would refuse even a perfect sample;
    // instead the best sample's uncertainty has grown by 20000 s x drift rate = 1.39 s.
    DeviceClock::Advance(20000.0);
    Sample(*trusted, 4.0, 30000.0); // uncertainty 2 s < 2.39 s: taken
    // The request ran from 20102 s to 20106 s, so the answer belongs to 20104 s and the difference
    // is 9896 s.
    EXPECT_EQ(trusted->SteadyDifference(), 30000.0 + 2.0 - 20106.0);

    Sample(*trusted, 4.2, 40000.0); // just after: 2.1 s is not below 2 s plus a moment's drift
    // Taking the last sample would have moved the difference to about 19892 s, so the unchanged
    // value shows that it was refused.
    EXPECT_EQ(trusted->SteadyDifference(), 30000.0 + 2.0 - 20106.0);
}

TEST_F(TimeSources, TrustedTimeTakesSamplesCompletedOnAnotherThread) {
    const auto trusted = std::make_shared<TrustedTime>();
    const std::shared_ptr<TrustedTime::IAcquisition> acquisition = trusted->StartAcquisition();
    DeviceClock::Advance(1.0);
    std::thread worker([&] { acquisition->Complete(700.0); });
    // The join orders the worker's write before the read below. It is also needed because the
    // lambda refers to the local acquisition, and destroying a joinable std::thread ends the
    // program.
    worker.join();
    double realTime = 0.0;
    ASSERT_TRUE(trusted->TryGetRealTime(realTime));
    EXPECT_EQ(realTime, 700.5);
}

TEST_F(TimeSources, TrustedTimeRefusesAnswersThatAreNotNumbersAndObjectsWithoutAnOwner) {
    const auto trusted = std::make_shared<TrustedTime>();
    const std::shared_ptr<TrustedTime::IAcquisition> acquisition = trusted->StartAcquisition();
    // The same acquisition is tried twice, so a refused answer does not use it up: the second call
    // reaches the same argument check.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { acquisition->Complete(bad); },
                                                                       "The remote time must be a finite number.", "endTime");
    double realTime = 0.0;
    EXPECT_FALSE(trusted->TryGetRealTime(realTime));

    // Lives on the stack, so no std::shared_ptr holds it and StartAcquisition refuses with its own
    // message.
    TrustedTime unowned;
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { static_cast<void>(unowned.StartAcquisition()); },
                                                                 "A TrustedTime takes samples only while a std::shared_ptr holds it.");
}

} // namespace
