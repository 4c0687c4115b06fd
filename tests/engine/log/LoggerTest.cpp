/*
 * Drives the shared default logger through its own calls and the Debug shortcuts, and checks what
 * reaches the handler behind it. Most tests go through a recording handler, whose entries keep
 * kind, context, format, arguments and finished text. Others set a null handler, which brings back
 * the default one, and read standard error or expect a throw. The switch and the filter belong to
 * the one logger all tests share, so whatever a test changes there has to be undone before the
 * next test runs.
 */
#include "engine/log/Logger.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "support/RecordingLogHandler.h"

namespace {

using Engine::Debug;
using Engine::Logger;
using Engine::LogType;
using Engine::Value;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the record starts empty and the logger is
// taken over and given back once per test.
class LoggerTest : public ::testing::Test {
protected:
    Logger& logger = Logger::Default();
    TestSupport::RecordingLogHandler log;
    // Declared after log because members are destroyed in reverse order: the installation gives
    // the logger back its former state while the recording handler still exists. Swapped, the
    // logger would for a moment point at a destroyed handler.
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
};

TEST_F(LoggerTest, PlainLineIsOneArgumentUnderTheFormatOfItsText) {
    const Engine::Reflected context;
    logger.Log(LogType::Warning, "Low fuel {0}", &context);

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[0].context, &context);
    // The text travels as argument 0 of a fixed "{0}" instead of as the format itself. Used as a
    // format, "Low fuel {0}" would have its braces replaced.
    EXPECT_EQ(entries[0].format, "{0}");
    EXPECT_EQ(entries[0].args, (std::vector<Value>{Value("Low fuel {0}")})); // braces of the text stay text
    EXPECT_EQ(entries[0].text, "Warning: Low fuel {0}");
}

TEST_F(LoggerTest, TaggedLineCarriesTheTagAsFirstOfTwoArguments) {
    logger.Log(LogType::Error, "Kestrune.SceneManager", "Scene missing", nullptr);

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].format, "{0}: {1}");
    EXPECT_EQ(entries[0].args, (std::vector<Value>{Value("Kestrune.SceneManager"), Value("Scene missing")}));
    // The finished text puts the kind in front of the formatted result, so kind, tag and message
    // are joined by two colons.
    EXPECT_EQ(entries[0].text, "Error: Kestrune.SceneManager: Scene missing");
}

TEST_F(LoggerTest, FormattedLineIsPassedOnUnformatted) {
    const Value args[] = {Value(3), Value(0.5f)};
    logger.LogFormat(LogType::Log, nullptr, "{0} planes at {1:F2}", args);

    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The entry keeps the raw format next to the finished text, which shows that formatting is
    // left to the handler. F2 turns 0.5 into 0.50.
    EXPECT_EQ(entries[0].format, "{0} planes at {1:F2}");
    EXPECT_EQ(entries[0].text, "Log: 3 planes at 0.50");
}

TEST_F(LoggerTest, SwitchedOffNothingReachesTheHandler) {
    logger.SetLogEnabled(false);
    logger.Log(LogType::Error, "e");
    logger.Log(LogType::Error, "tag", "e", nullptr);
    const Value args[] = {Value(1)};
    logger.LogFormat(LogType::Exception, nullptr, "{0}", args);
    // Exceptions obey the switch too, although the kind filter lets them through.
    logger.LogException(std::make_exception_ptr(std::runtime_error("x")));
    Debug::LogError("e");
    Debug::Assert(false);
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_FALSE(logger.IsLogTypeAllowed(LogType::Error));
    EXPECT_FALSE(logger.IsLogTypeAllowed(LogType::Exception));
}

TEST_F(LoggerTest, FilterDropsKindsAfterItAndKeepsExceptions) {
    logger.SetFilterLogType(LogType::Warning);
    // Kinds rank Error, Assert, Warning, Log, so a filter of Warning drops just Log here.
    // Exception passes despite coming last in this list.
    for (LogType type : {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception})
        logger.Log(type, "line");
    logger.LogException(std::make_exception_ptr(Engine::InvalidOperationException("Boom")));

    // Log with the Exception kind writes the plain prefix "Exception", while LogException puts the
    // name of the thrown type there.
    EXPECT_EQ(log.Texts(), (Strings{"Error: line", "Assert: line", "Warning: line", "Exception: line",
                                    "InvalidOperationException: Boom"}));

    logger.SetFilterLogType(LogType::Error);
    EXPECT_TRUE(logger.IsLogTypeAllowed(LogType::Error));
    EXPECT_FALSE(logger.IsLogTypeAllowed(LogType::Assert));
    EXPECT_TRUE(logger.IsLogTypeAllowed(LogType::Exception));
}

TEST_F(LoggerTest, ExceptionLinesNameTheKind) {
    // The argument "key" does not show up in the expected text, which carries the fixed message of
    // this exception type.
    logger.LogException(std::make_exception_ptr(Engine::ArgumentNullException("key")));
    logger.LogException(std::make_exception_ptr(Engine::FileNotFoundException("no file")));
    logger.LogException(std::make_exception_ptr(std::runtime_error("plain")));
    // C++ can throw values that are no exception objects. They carry no message, so the type name
    // and a placeholder are written; a null pointer also yields a line instead of a crash.
    logger.LogException(std::make_exception_ptr(42));
    logger.LogException(nullptr);

    EXPECT_EQ(log.Texts(), (Strings{"ArgumentNullException: Value cannot be null.", "FileNotFoundException: no file",
                                    "std::runtime_error: plain", "int: (no message)", "Exception: (no exception)"}));
    // The entry holds on to the exception itself, not just its text.
    EXPECT_NE(log.Entries()[0].exception, nullptr);
}

TEST_F(LoggerTest, DebugShortcutsUseTheirKinds) {
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    // A condition that holds logs nothing, so "never" is missing from the expected texts below. A
    // failing one without a message falls back to "Assertion failed".
    Debug::Assert(true, "never");
    Debug::Assert(false);
    Debug::Assert(false, "fuel below zero");
    Debug::LogException(std::make_exception_ptr(Engine::NotImplementedException("later")));

    EXPECT_EQ(log.Texts(), (Strings{"Log: a", "Warning: b", "Error: c", "Assert: Assertion failed",
                                    "Assert: fuel below zero", "NotImplementedException: later"}));
}

TEST_F(LoggerTest, NullHandlerRestoresTheDefault) {
    EXPECT_EQ(&logger.LogHandler(), &log);
    logger.SetLogHandler(nullptr);
    EXPECT_EQ(&logger.LogHandler(), &logger.DefaultHandler());
}

TEST_F(LoggerTest, DefaultHandlerWritesOneLinePerCallToStandardError) {
    logger.SetLogHandler(nullptr);
    ::testing::internal::CaptureStderr();
    logger.Log(LogType::Warning, "tag", "text", nullptr);
    const Value args[] = {Value(2), Value("gates")};
    // Width 3 pads the 2 on the left to "  2", which together with the space after the colon gives
    // three spaces in the expected output.
    logger.LogFormat(LogType::Error, nullptr, "{0,3} {1}", args);
    logger.LogException(std::make_exception_ptr(Engine::KeyNotFoundException("missing key")));
    const std::string written = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(written, "Warning: tag: text\nError:   2 gates\nKeyNotFoundException: missing key\n");
}

TEST_F(LoggerTest, BadFormatThrowsFromTheDefaultHandler) {
    logger.SetLogHandler(nullptr);
    const Value args[] = {Value(1)};
    // The brace is never closed. The error comes out of LogFormat to the caller, so a bad format
    // is not swallowed on the way.
    EXPECT_THROW(logger.LogFormat(LogType::Log, nullptr, "{0", args), Engine::FormatException);
}

// Uses no fixture, since the logger must be put into an unusual state before the recorder is
// installed.
TEST(RecordingLogHandler, InstallationRestoresTheLoggerAsItWas) {
    Logger& logger = Logger::Default();
    logger.SetLogEnabled(false);
    logger.SetFilterLogType(LogType::Warning);
    {
        TestSupport::RecordingLogHandler log;
        auto installed = log.Install();
        EXPECT_TRUE(logger.LogEnabled());
        // A plain Log line would be dropped by the Warning filter set above, so seeing it proves
        // that installing lifts the filter as well as the switch.
        Debug::Log("seen");
        EXPECT_EQ(log.Texts(), Strings{"Log: seen"});
    }
    EXPECT_FALSE(logger.LogEnabled());
    EXPECT_EQ(logger.FilterLogType(), LogType::Warning);
    EXPECT_EQ(&logger.LogHandler(), &logger.DefaultHandler());
    // No fixture undoes the two settings made at the top, and later tests in this process would
    // inherit them.
    logger.SetLogEnabled(true);
    logger.SetFilterLogType(LogType::Exception);
}

} // namespace
