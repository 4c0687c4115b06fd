/*
 * Plays scripted plug-in messages into an advertising identifier request and checks what its
 * callback receives. Request asks and records each answer in the fixture's list; Application::Step
 * then moves the engine on, and the answer is there after the second step, not the first. The
 * plug-in's script and request count are shared static state, so the fixture resets them before
 * and after each test. Objects counts the scene objects that carry the plug-in's target name,
 * which shows whether a request is still open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AdvertisingIdentifierPlugin.h"
#include "engine/runtime/Application.h"
#include "framework/services/plugins/AdvertisingIdentifier.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"

namespace {

using Engine::AdvertisingIdentifierPlugin;
using Engine::PluginAnswer;

struct Answer {
    std::string id;
    bool tracking;
    std::string error;
    friend bool operator==(const Answer&, const Answer&) = default;
};

class AdvertisingIdentifierTest : public ::testing::Test {
protected:
    void SetUp() override { AdvertisingIdentifierPlugin::ResetToDefaults(); }
    void TearDown() override { AdvertisingIdentifierPlugin::ResetToDefaults(); }

    void Request() {
        EXPECT_TRUE(Kestrune::AdvertisingIdentifier::Request(
            [this](std::string id, bool tracking, std::string error) { answers.push_back({std::move(id), tracking, std::move(error)}); }));
    }
    static int Objects() {
        int count = 0;
        for (const auto& object : Engine::Object::FindObjectsOfType<Engine::SceneObject>(true))
            if (object->name() == AdvertisingIdentifierPlugin::TargetObject) ++count;
        return count;
    }

    Engine::TestEngine engine_;
    std::vector<Answer> answers;
};

TEST_F(AdvertisingIdentifierTest, EachAnswerKindReachesTheCallbackInALaterFrameAndEndsTheObject) {
    struct Row {
        std::vector<PluginAnswer> script;
        Answer expected;
    };
    // Each script entry is a message name and its text. In the third row the Log message comes
    // first and must not count as an answer; OnUnavailable then gives an empty id, false and its
    // text as the error.
    const Row rows[] = {
        {{{"OnAvailable", "id-1"}}, {"id-1", true, ""}},
        {{{"OnLimited", "id-2"}}, {"id-2", false, ""}},
        {{{"Log", "asking"}, {"OnUnavailable", "no play services"}}, {"", false, "no play services"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected.id + row.expected.error);
        Engine::Application::Reset();
        answers.clear();
        // Puts the request count back, so that the expected count of 1 holds for each row and not
        // just the first.
        AdvertisingIdentifierPlugin::ResetToDefaults();
        AdvertisingIdentifierPlugin::SetAnswers(row.script);
        Request();
        Engine::Application::Step(0.02);
        EXPECT_EQ(AdvertisingIdentifierPlugin::RequestCount(), 1);
        EXPECT_TRUE(answers.empty()) << "never inside the frame that asked";
        Engine::Application::Step(0.02);
        EXPECT_EQ(answers, std::vector<Answer>{row.expected});
        EXPECT_EQ(Objects(), 0) << "the object ends after its answer";
    }
}

TEST_F(AdvertisingIdentifierTest, AnswersAtMostOnceAndAThrowingCallbackIsLoggedNotThrown) {
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    AdvertisingIdentifierPlugin::SetAnswers({{"OnAvailable", "a"}, {"OnLimited", "b"}});
    Request();
    for (int i = 0; i < 3; ++i) Engine::Application::Step(0.02);
    EXPECT_EQ(answers, (std::vector<Answer>{{"a", true, ""}}));
    EXPECT_EQ(Objects(), 0);

    // The script is still in force, so two answers follow here too, yet a single exception may be
    // logged.
    Kestrune::AdvertisingIdentifier::Request([](std::string, bool, std::string) { throw Engine::InvalidOperationException("listener failed"); });
    for (int i = 0; i < 3; ++i) Engine::Application::Step(0.02);
    EXPECT_EQ(log.Texts(Engine::LogType::Exception), std::vector<std::string>{"InvalidOperationException: listener failed"});
    EXPECT_TRUE(Engine::Application::Errors().empty());
    EXPECT_EQ(Objects(), 0) << "the object ends whatever the callback does";
}

// With an empty script the object must outlive five frames, since it is what a late answer would
// be sent to.
TEST_F(AdvertisingIdentifierTest, APluginThatNeverAnswersLeavesTheRequestOpen) {
    AdvertisingIdentifierPlugin::SetAnswers({});
    Request();
    for (int i = 0; i < 5; ++i) Engine::Application::Step(0.02);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Objects(), 1);
}

} // namespace
