// The initialiser's tracking step: the shipped tracking request screen runs the step's completion
// once it has faded out, and leaves nothing behind.

#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/runtime/Application.h"
#include "services/adverts/TrackingRequest.h"
#include "support/TestEngine.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace {

TEST(TrackingStep, TheScreenCompletesTheStepOnceAndRemovesItself) {
    Engine::TestEngine engine;
    int completed = 0;
    ASSERT_TRUE(Template::BaseTemplateInitialiser::ShowTrackingRequest({}, Engine::Action<>([&] { ++completed; })));
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Template::TrackingRequest>(true).size(), 1u);
    for (int frame = 0; frame < 60; ++frame) Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Template::TrackingRequest>(true).empty());
    for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
}

} // namespace
