// The tracking request overlay of the shipped object template "Tracking/TrackingRequest": its fade
// in and out on unscaled time at a normal and at a very low frame rate, the completion once and
// after the last frame at alpha 0, and a completion that throws or an overlay destroyed early or
// activated while inactive.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "services/adverts/TrackingRequest.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"

namespace {

using Template::TrackingRequest;

class TrackingRequestTest : public ::testing::Test {
protected:
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
    }

    /// A new overlay from the shipped template, after one frame of `frameSeconds`.
    static Engine::Ref<TrackingRequest> Make(double frameSeconds) {
        Engine::Application::Step(frameSeconds);
        const Engine::Ref<Engine::SceneObject> object =
            Engine::Resources::Instantiate(Engine::Resources::Load<Engine::SceneObjectTemplate>("Tracking/TrackingRequest"));
        const Engine::Ref<TrackingRequest> overlay = object ? object->GetComponent<TrackingRequest>() : Engine::Ref<TrackingRequest>();
        if (overlay) overlay->Initialise(nullptr);
        return overlay;
    }

    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
};

struct FadeRow {
    const char* name;
    double frameSeconds;
    float timeScale;
    float fadeDuration;
    /// Frames of each fade.
    int fadeFrames;
};

class TrackingRequestFade : public TrackingRequestTest, public ::testing::WithParamInterface<FadeRow> {};

// The alpha after Activate and after every frame, until the completion ran.
TEST_P(TrackingRequestFade, FadesInAsksFadesOutThenCompletesOnceAfterTheLastFrameAtZero) {
    const FadeRow& row = GetParam();
    const Engine::Ref<TrackingRequest> overlay = Make(row.frameSeconds);
    ASSERT_TRUE(overlay && overlay->canvasGroup);
    EXPECT_FLOAT_EQ(overlay->fadeDuration, 0.2f);
    EXPECT_EQ(overlay->canvasGroup->alpha(), 0.0f) << "authored invisible";
    overlay->fadeDuration = row.fadeDuration;
    Engine::Time::SetTimeScale(row.timeScale);

    const Engine::Ref<Engine::SceneObject> object = overlay->sceneObject();
    const Engine::Ref<Engine::UI::CanvasGroup> group = overlay->canvasGroup;
    const auto completions = std::make_shared<std::vector<float>>();
    overlay->Activate(Engine::Action<>([group, completions] { completions->push_back(group ? group->alpha() : -1.0f); }));
    std::vector<float> alphas{group->alpha()};
    for (int frame = 0; frame < 100 && completions->empty(); ++frame) {
        Engine::Application::Step(row.frameSeconds);
        if (completions->empty()) alphas.push_back(group->alpha());
    }
    ASSERT_EQ(completions->size(), 1u);
    EXPECT_EQ(completions->front(), 0.0f);
    EXPECT_FALSE(object) << "the overlay destroyed itself";

    // fadeFrames steps up to 1 (the first on Activate), as many down to 0, then the completion frame.
    ASSERT_EQ(alphas.size(), static_cast<std::size_t>(2 * row.fadeFrames)) << testing::PrintToString(alphas);
    for (int step = 0; step < row.fadeFrames; ++step) {
        EXPECT_NEAR(alphas[static_cast<std::size_t>(step)], static_cast<float>(step + 1) / row.fadeFrames, 1e-5f) << "fade-in step " << step;
        EXPECT_NEAR(alphas[static_cast<std::size_t>(row.fadeFrames + step)], static_cast<float>(row.fadeFrames - step - 1) / row.fadeFrames, 1e-5f)
            << "fade-out step " << step;
    }
    Engine::Application::Step(row.frameSeconds);
    EXPECT_EQ(completions->size(), 1u) << "once";
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TrackingRequestFade,
                         ::testing::Values(FadeRow{"ThirtyTwoFps", 0.03125, 1.0f, 0.25f, 8}, FadeRow{"ThirtyTwoFpsGamePaused", 0.03125, 0.0f, 0.25f, 8},
                                           // A frame of the fade's length or longer moves it by one capped step (1/15 s).
                                           FadeRow{"TwoFps", 0.5, 1.0f, 0.2f, 3}, FadeRow{"OneFrameAsLongAsTheFade", 0.2, 1.0f, 0.2f, 3}),
                         [](const ::testing::TestParamInfo<FadeRow>& info) { return std::string(info.param.name); });

TEST_F(TrackingRequestTest, ACompletionThatThrowsIsLoggedAndTheOverlayStillGoes) {
    const Engine::Ref<TrackingRequest> overlay = Make(0.1);
    ASSERT_TRUE(overlay);
    const Engine::Ref<Engine::SceneObject> object = overlay->sceneObject();
    const auto calls = std::make_shared<int>(0);
    overlay->Activate(Engine::Action<>([calls] {
        ++*calls;
        throw Engine::InvalidOperationException("start-up went away");
    }));
    for (int frame = 0; frame < 10; ++frame) Engine::Application::Step(0.1);
    EXPECT_EQ(*calls, 1);
    EXPECT_FALSE(object);
    const std::vector<std::string> exceptions = log.Texts(Engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("start-up went away"), std::string::npos) << exceptions[0];
}

TEST_F(TrackingRequestTest, AnOverlayDestroyedBeforeItsFadeEndedStillCompletesOnce) {
    const Engine::Ref<TrackingRequest> overlay = Make(0.02);
    ASSERT_TRUE(overlay);
    const auto calls = std::make_shared<int>(0);
    overlay->Activate(Engine::Action<>([calls] { ++*calls; }));
    Engine::Application::Step(0.02);
    EXPECT_EQ(*calls, 0);
    Engine::Object::DestroyImmediate(overlay->sceneObject());
    EXPECT_EQ(*calls, 1) << "whoever waits on the overlay is told";
    Engine::Application::Step(0.02);
    EXPECT_EQ(*calls, 1);

    // Without a completion, or never activated, nothing is called.
    const Engine::Ref<TrackingRequest> quiet = Make(0.02);
    quiet->Activate(Engine::Action<>());
    for (int frame = 0; frame < 30; ++frame) Engine::Application::Step(0.02);
    EXPECT_FALSE(quiet);
    Engine::Object::DestroyImmediate(Make(0.02)->sceneObject());

    // Activated on an inactive object it cannot fade: it completes at once and says why.
    const Engine::Ref<TrackingRequest> hidden = Make(0.02);
    hidden->sceneObject()->SetActive(false);
    hidden->Activate(Engine::Action<>([calls] { ++*calls; }));
    EXPECT_EQ(*calls, 2);
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              (std::vector<std::string>{"Error: TrackingRequest on 'TrackingRequest' was activated while inactive; it completes without asking for tracking"}));
    Engine::Object::DestroyImmediate(hidden->sceneObject());
    EXPECT_EQ(*calls, 2);
}

} // namespace
