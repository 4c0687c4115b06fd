/*
 * Checks the ExpectThrows helper by running it on callables with known behaviour and capturing the
 * test failures it reports, and then checks the default texts of the engine's exception kinds.
 * FailuresOf does the capturing: it diverts GoogleTest's results while a check runs and returns
 * their cleaned messages and line numbers. A passing check must yield an empty list and a failing
 * one exactly one message, so the comparisons cover both the text and the number of failures.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/ExpectThrow.h"

namespace {

using TestSupport::ExpectThrows;

// The two lists run in parallel: entry i of each belongs to the same captured failure.
struct Reported {
    std::vector<std::string> messages;
    std::vector<int> lines;
};

// The failures a check reports, caught before they reach the running test, without gtest's
// "Failed" heading and trace.
Reported FailuresOf(const std::function<void()>& check) {
    ::testing::TestPartResultArray results;
    {
        // Failures are diverted only while this object lives. The enclosing block ends it before
        // the results are read, so that the expectation in the loop below reaches the real test.
        // Failures raised on other threads would not be captured.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    Reported reported;
    for (int i = 0; i < results.size(); ++i) {
        // The helper must report non-fatal failures. A fatal one, or a recorded success, fails the
        // running test here.
        EXPECT_TRUE(results.GetTestPartResult(i).nonfatally_failed());
        std::string message = results.GetTestPartResult(i).message();
        // The 7 characters removed are "Failed" and its line break.
        if (message.starts_with("Failed\n")) message.erase(0, 7);
        // Callers that use SCOPED_TRACE get the trace appended to each message, and it is cut off
        // here. Without a trace, find returns npos and substr keeps the whole text.
        message = message.substr(0, message.find("\nGoogle Test trace:"));
        reported.messages.push_back(message);
        reported.lines.push_back(results.GetTestPartResult(i).line_number());
    }
    return reported;
}

// Covers the exact kind, a derived kind caught as its base, a match on message and parameter, and
// a call that names no parameter although the exception carries one.
TEST(ExpectThrows, PassesOnTheKindOrADerivedKindWithTheMessageAndParameter) {
    const std::vector<std::function<void()>> checks = {
        [] { ExpectThrows<Engine::InvalidOperationException>([] { throw Engine::InvalidOperationException("Busy."); }, "Busy."); },
        [] { ExpectThrows<Engine::Exception>([] { throw Engine::InvalidOperationException("Busy."); }, "Busy."); },
        [] {
            // The parameter name is held apart from the message: "source" does not appear in the
            // text and is compared as a separate argument.
            ExpectThrows<Engine::ArgumentException>([] { throw Engine::ArgumentNullException("source"); },
                                                    "Value cannot be null.", "source");
        },
        // Without a parameter name only the message counts.
        [] { ExpectThrows<Engine::ArgumentException>([] { throw Engine::ArgumentException("Bad.", "x"); }, "Bad."); },
    };
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_EQ(FailuresOf(checks[i]).messages, std::vector<std::string>{}) << "check " << i;
    }
}

// Each row breaks one expectation and gives the full report. The kind is matched in one direction
// only: a thrown base does not satisfy a derived kind, even when the message "Bad." is the
// expected one. Values that are not engine exceptions must be caught and described too, down to a
// thrown int.
TEST(ExpectThrows, ReportsWhatWasThrownInstead) {
    struct Row {
        const char* name;
        std::function<void()> check;
        std::string failure;
    };
    const std::vector<Row> rows = {
        {"nothing",
         [] { ExpectThrows<Engine::InvalidOperationException>([] {}, "Busy."); },
         "Expected Engine::InvalidOperationException \"Busy.\", but the call threw nothing."},
        {"another engine kind",
         [] { ExpectThrows<Engine::InvalidOperationException>([] { throw Engine::NotSupportedException(); }, "Busy."); },
         "Expected Engine::InvalidOperationException \"Busy.\", but the call threw NotSupportedException: "
         "Specified method is not supported."},
        {"a base of the kind",
         [] { ExpectThrows<Engine::ArgumentNullException>([] { throw Engine::ArgumentException("Bad."); }, "Bad."); },
         "Expected Engine::ArgumentNullException \"Bad.\", but the call threw ArgumentException: Bad."},
        {"a standard exception",
         [] { ExpectThrows<Engine::FormatException>([] { throw std::runtime_error("boom"); }, "Busy."); },
         "Expected Engine::FormatException \"Busy.\", but the call threw std::runtime_error: boom"},
        {"not an exception",
         [] { ExpectThrows<Engine::FormatException>([] { throw 5; }, "Busy."); },
         "Expected Engine::FormatException \"Busy.\", but the call threw an object that is not a std::exception"},
        {"another message",
         [] { ExpectThrows<Engine::InvalidOperationException>([] { throw Engine::InvalidOperationException("Idle."); }, "Busy."); },
         "The Engine::InvalidOperationException thrown has the wrong message.\n  Actual: \"Idle.\"\nExpected: \"Busy.\""},
        {"another parameter",
         [] {
             // Kind and message both match here, so the report can only be about the parameter:
             // "index" was thrown and "count" expected.
             ExpectThrows<Engine::ArgumentOutOfRangeException>([] { throw Engine::ArgumentOutOfRangeException("index"); },
                                                               "Specified argument was out of the range of valid values.", "count");
         },
         "The Engine::ArgumentOutOfRangeException thrown names the wrong parameter.\n  Actual: \"index\"\nExpected: \"count\""},
    };
    for (const Row& row : rows) {
        // Names the row if the comparison fails. The same trace also lands in the captured
        // message, which is why FailuresOf strips it.
        SCOPED_TRACE(row.name);
        // Comparing with a one-element list also catches a check that reports twice or not at all.
        EXPECT_EQ(FailuresOf(row.check).messages, std::vector<std::string>{row.failure});
    }
}

TEST(ExpectThrows, ReportsAtTheCallersLine) {
    int line = 0;
    const Reported reported = FailuresOf([&] {
        // The expected line is the one directly below, so these two statements must stay next to
        // each other. The variable is filled when FailuresOf runs the lambda, before the
        // comparison reads it.
        line = __LINE__ + 1;
        ExpectThrows<Engine::InvalidOperationException>([] {}, "Busy.");
    });
    EXPECT_EQ(reported.lines, std::vector<int>{line});
}

// The argument kinds are given a parameter name but no message, and the expected text does not
// mention that name. The invocation kind gets a null inner exception and must still have its own
// text.
TEST(ExceptionKinds, ThrownWithoutAMessageCarryTheirDefaultText) {
    struct Row {
        std::function<void()> raise;
        const char* kind;
        const char* message;
    };
    const std::vector<Row> rows = {
        {[] { throw Engine::InvalidOperationException(); }, "InvalidOperationException",
         "Operation is not valid due to the current state of the object."},
        {[] { throw Engine::NotImplementedException(); }, "NotImplementedException", "The method or operation is not implemented."},
        {[] { throw Engine::NotSupportedException(); }, "NotSupportedException", "Specified method is not supported."},
        {[] { throw Engine::InvalidCastException(); }, "InvalidCastException", "Specified cast is not valid."},
        {[] { throw Engine::NullReferenceException(); }, "NullReferenceException",
         "Object reference not set to an instance of an object."},
        {[] { throw Engine::IndexOutOfRangeException(); }, "IndexOutOfRangeException", "Index was outside the bounds of the array."},
        {[] { throw Engine::TargetParameterCountException(); }, "TargetParameterCountException", "Parameter count mismatch."},
        {[] { throw Engine::TargetInvocationException(nullptr); }, "TargetInvocationException",
         "Exception has been thrown by the target of an invocation."},
        {[] { throw Engine::ArgumentNullException("value"); }, "ArgumentNullException", "Value cannot be null."},
        {[] { throw Engine::ArgumentOutOfRangeException("value"); }, "ArgumentOutOfRangeException",
         "Specified argument was out of the range of valid values."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        try {
            row.raise();
            // Reached only if raise returns normally, since a throw jumps straight to the handler.
            // Without it, a row that throws nothing would pass unnoticed.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Engine::Exception& error) {
            // Both sides are C strings, so the characters have to be compared, not the pointers.
            EXPECT_STREQ(error.KindName(), row.kind);
            EXPECT_EQ(error.Message(), row.message);
        }
    }
}

} // namespace
