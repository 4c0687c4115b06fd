/*
 * Drives DebugLoggingConfiguration through Engine::Logger and checks which lines get through, what
 * lands in the log file and how the handler chain is left afterwards. The fixture puts a recording
 * sink into the logger; Activate then places a filter in front, with the configuration between
 * filter and sink. Tests set the lists and logToFile before Activate, log some lines, and read the
 * sink or the file. The logger and the data folder are shared by the process, so the fixture
 * destroys its configurations and resets the folder when a test ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/ApplicationFolders.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/core/logging/DebugLoggingConfiguration.h"
#include "framework/core/logging/IDebugLogType.h"
#include "support/RecordingLogHandler.h"

namespace {

namespace fs = std::filesystem;
using Engine::LogType;
using Kestrune::DebugLogging;
using Kestrune::DebugLoggingConfiguration;

// Known and Other are empty: only their registered names matter, since the lists and log tags
// refer to them as Test.Known and Test.Other.
class Known : public Engine::Reflected, public Kestrune::IDebugLogType {
    ENGINE_REFLECTED(Known, Engine::Reflected)
};

class Other : public Engine::Reflected, public Kestrune::IDebugLogType {
    ENGINE_REFLECTED(Other, Engine::Reflected)
};

// Reads in binary so line ends are compared as written. A missing file gives an empty string, not
// an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
    // The folder must already exist, or nothing is written and no error appears. The stream closes
    // on return, so the text is in the file by the next call.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A fixture registry with two log-type classes, a recording sink in place of the engine's handler
// and a temporary persistent data folder.
class DebugLoggingConfigurationTest : public ::testing::Test {
protected:
    // The members below are initialised first, so the scope is already open on the registry while
    // it is still being filled.
    DebugLoggingConfigurationTest() {
        registry.Interface<Kestrune::IDebugLogType>();
        registry.Class<Known>("Test.Known").Implements<Kestrune::IDebugLogType>();
        registry.Class<Other>("Test.Other").Implements<Kestrune::IDebugLogType>();
        registry.Seal();
        std::random_device random;
        folder = fs::temp_directory_path() / ("debug-logging-" + Engine::Text::ToString(random()));
        fs::create_directories(folder);
        Engine::ApplicationFolders::SetPersistentDataPath(folder.string());
    }
    ~DebugLoggingConfigurationTest() override {
        // Runs while the sink is still installed, because members are destroyed after this body.
        // Configurations that a test destroyed itself are still listed in made and are passed in
        // again.
        for (const auto& configuration : made) Engine::Object::DestroyImmediate(configuration);
        Engine::ApplicationFolders::ResetToDefaults();
        // The error_code overload reports a failed removal instead of throwing, which in a
        // destructor would end the program.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    Engine::Ref<DebugLoggingConfiguration> Make() {
        // Kept in made so that cleanup also reaches a configuration when an assertion leaves the
        // test early.
        made.push_back(Engine::DataObject::CreateInstance<DebugLoggingConfiguration>());
        return made.back();
    }

    bool Passes(LogType type, const std::string& tag) {
        const std::size_t before = sink.Count();
        Engine::Logger::Default().Log(type, tag, "message", nullptr);
        return sink.Count() > before;
    }

    fs::path LogFile() const { return folder / "Kestrune" / "DebugLogging.log"; }
    fs::path OldFile() const { return folder / "Kestrune" / "DebugLogging.log.old"; }

    // The order matters: destruction runs upwards, so the installation ends before the sink it
    // refers to, and the scope before its registry.
    Engine::Registry registry;
    Engine::Registry::Scope scope{registry};
    TestSupport::RecordingLogHandler sink;
    TestSupport::RecordingLogHandler::Installation installed = sink.Install();
    fs::path folder;
    std::vector<Engine::Ref<DebugLoggingConfiguration>> made;
};

TEST_F(DebugLoggingConfigurationTest, ActivationDropsUncategorisedLogLinesAndAppliesTheLists) {
    Engine::Debug::Log("before");
    EXPECT_EQ(sink.Texts().back(), "Log: before");

    auto configuration = Make();
    // Logs have to be enabled, while warnings and errors have to be disabled. Test.Known therefore
    // passes logs and warnings but not errors, and Test.Other passes errors alone.
    configuration->logEnabledCategoryList = {"Test.Known"};
    configuration->warningDisabledCategoryList = {"Test.Other"};
    configuration->errorDisabledCategoryList = {"Test.Known"};
    configuration->Activate();

    const std::size_t before = sink.Count();
    Engine::Debug::Log("after");
    EXPECT_EQ(sink.Count(), before);
    EXPECT_TRUE(Passes(LogType::Warning, "<Uncategorised>"));
    EXPECT_TRUE(Passes(LogType::Log, "Test.Known"));
    EXPECT_TRUE(Passes(LogType::Warning, "Test.Known"));
    EXPECT_FALSE(Passes(LogType::Error, "Test.Known"));
    EXPECT_FALSE(Passes(LogType::Warning, "Test.Other"));
    EXPECT_TRUE(Passes(LogType::Error, "Test.Other"));
    EXPECT_FALSE(Passes(LogType::Log, "Test.Other"));
    // Nothing was written: logToFile is off.
    EXPECT_FALSE(fs::exists(folder / "Kestrune"));
}

TEST_F(DebugLoggingConfigurationTest, TwoActivationsWithFileRotateOnlyOnce) {
    fs::create_directories(folder / "Kestrune");
    WriteFile(LogFile(), "previous run\n");
    // Rotation replaces this older file: afterwards the .old file holds the previous run and this
    // text is gone.
    WriteFile(OldFile(), "run before that\n");

    auto configuration = Make();
    configuration->logToFile = true;
    configuration->Activate();
    EXPECT_EQ(ReadFile(OldFile()), "previous run\n");

    Engine::Debug::LogWarning("first");
    Engine::Debug::Log("dropped after activation");
    Engine::Logger::Default().Log(LogType::Error, "Test.Known", "second", nullptr);
    Engine::Logger::Default().LogException(std::make_exception_ptr(Engine::InvalidOperationException("bad")));
    // Uncategorised lines have no tag. The file introduces an exception with the word Exception,
    // whereas the sink below shows its class.
    const std::string expected = "Warning: first\nError: Test.Known: second\nException: bad\n";
    EXPECT_EQ(ReadFile(LogFile()), expected);

    // A second rotation would move these three lines into the .old file. The later line also
    // appears only once, so the configuration has not been chained twice.
    configuration->Activate();
    EXPECT_EQ(ReadFile(LogFile()), expected);
    EXPECT_EQ(ReadFile(OldFile()), "previous run\n");
    Engine::Debug::LogError("third");
    EXPECT_EQ(ReadFile(LogFile()), expected + "Error: third\n");

    // Every line also went on to the handler behind the configuration.
    const auto texts = sink.Texts();
    // Must stop here when it fails, since end() - 4 is undefined on a shorter list.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Warning: first", "Error: Test.Known: second", "InvalidOperationException: bad",
                                        "Error: third"}));
}

TEST_F(DebugLoggingConfigurationTest, AMissingLogFileAtRotationIsNoError) {
    auto configuration = Make();
    configuration->logToFile = true;
    EXPECT_NO_THROW(configuration->Activate());
    EXPECT_TRUE(fs::is_directory(folder / "Kestrune"));
    // With no earlier log there is nothing to move, so no .old file appears.
    EXPECT_FALSE(fs::exists(OldFile()));
    Engine::Debug::LogWarning("line");
    EXPECT_EQ(ReadFile(LogFile()), "Warning: line\n");
}

TEST_F(DebugLoggingConfigurationTest, AFolderThatCannotBeMadeReachesTheCaller) {
    WriteFile(folder / "Kestrune", "a file where the folder should be");
    auto configuration = Make();
    configuration->logToFile = true;
    EXPECT_THROW(configuration->Activate(), Engine::IOException);
}

TEST_F(DebugLoggingConfigurationTest, TheLogFileIsOwnerOnly) {
    auto configuration = Make();
    configuration->logToFile = true;
    configuration->Activate();
    Engine::Debug::LogWarning("private");
    ASSERT_EQ(ReadFile(LogFile()), "Warning: private\n");
    // An exact match: mode 0600, with no right for group or others.
    EXPECT_EQ(fs::status(LogFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The filter in front of the engine's handler, once a configuration has embedded itself.
DebugLogging::Handler& Filter() {
    auto* filter = dynamic_cast<DebugLogging::Handler*>(&Engine::Logger::Default().LogHandler());
    // Throws because gtest's ASSERT macros work only in functions returning void.
    if (filter == nullptr) throw Engine::InvalidOperationException("no filter installed");
    return *filter;
}

TEST_F(DebugLoggingConfigurationTest, DestructionTakesItOutOfTheChainAgain) {
    auto configuration = Make();
    configuration->logToFile = true;
    configuration->Activate();
    DebugLogging::Handler& filter = Filter();
    EXPECT_EQ(filter.DefaultHandler(), configuration.TryGet());
    Engine::Debug::LogWarning("before");
    const std::string written = ReadFile(LogFile());
    EXPECT_TRUE(written.ends_with("Warning: before\n")) << written;

    Engine::Object::DestroyImmediate(configuration);
    // The filter stays installed; only its next handler changes back to the sink.
    EXPECT_EQ(filter.DefaultHandler(), &sink);
    Engine::Debug::LogWarning("after");
    EXPECT_EQ(sink.Texts().back(), "Warning: after");
    EXPECT_EQ(ReadFile(LogFile()), written) << "nothing reaches the file of a destroyed configuration";
}

// Two configurations in the chain (the second embedded behind the filter in front of the first):
// destroying either leaves the other passing lines on to the sink.
TEST_F(DebugLoggingConfigurationTest, DestructionTakesOnlyItselfOutWhicheverWasEmbeddedLast) {
    for (const bool firstGoes : {true, false}) {
        auto first = Make();
        first->logToFile = true;
        first->Activate();
        auto second = Make();
        second->logToFile = true;
        second->Activate();
        DebugLogging::Handler& filter = Filter();
        ASSERT_EQ(filter.DefaultHandler(), second.TryGet());

        // The chain is filter, second, first, sink. Without first it is filter, second, sink;
        // without second it is filter, first, sink.
        const auto& going = firstGoes ? first : second;
        const auto& staying = firstGoes ? second : first;
        Engine::ILogHandler* stayingHandler = staying.TryGet();
        Engine::Object::DestroyImmediate(going);
        EXPECT_EQ(filter.DefaultHandler(), stayingHandler) << firstGoes;

        const std::size_t before = sink.Count();
        Engine::Debug::LogWarning("through");
        // Exactly one more, so the line was neither lost nor recorded twice.
        EXPECT_EQ(sink.Count(), before + 1) << firstGoes;
        EXPECT_EQ(sink.Texts().back(), "Warning: through");

        Engine::Object::DestroyImmediate(staying);
        EXPECT_EQ(filter.DefaultHandler(), &sink) << "the chain is as it was before either";
    }
}

// A handler put in front of the filter afterwards stays where it is.
TEST_F(DebugLoggingConfigurationTest, DestructionLeavesAHandlerInstalledLaterInPlace) {
    auto configuration = Make();
    configuration->logToFile = true;
    configuration->Activate();
    // Fetched before the later handler goes in, because Filter looks only at the logger's front
    // handler and would throw afterwards.
    DebugLogging::Handler& filter = Filter();
    TestSupport::RecordingLogHandler later;
    {
        TestSupport::RecordingLogHandler::Installation laterInstalled = later.Install();
        // The configuration has to leave the chain although its filter is no longer the logger's
        // own handler.
        Engine::Object::DestroyImmediate(configuration);
        EXPECT_EQ(&Engine::Logger::Default().LogHandler(), &later);
        EXPECT_EQ(filter.DefaultHandler(), &sink);
    }
    // The inner installation has ended with its block, which puts the filter back in front.
    EXPECT_EQ(&Engine::Logger::Default().LogHandler(), &filter);
}

TEST(DebugLoggingConfigurationRecord, IsMadeByClassNameWithItsAuthoredFieldsStored) {
    const Engine::Type* type = Engine::Registry::Global().FindByName("Kestrune.DebugLoggingConfiguration");
    ASSERT_NE(type, nullptr);
    // Names and order are both compared, so adding, renaming or moving a stored field needs a
    // change here.
    std::vector<std::string> stored;
    for (const auto& member : type->DeclaredMembers())
        if (member->IsStored()) stored.push_back(member->Name());
    EXPECT_EQ(stored, (std::vector<std::string>{"logEnabledCategoryList", "warningDisabledCategoryList",
                                                "errorDisabledCategoryList", "logToFile"}));
    const auto made = Engine::DataObject::CreateInstance(*type);
    EXPECT_NE(dynamic_cast<DebugLoggingConfiguration*>(made.TryGet()), nullptr);
    Engine::Object::DestroyImmediate(made);
}

} // namespace
