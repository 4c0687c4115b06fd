#include "template/idle/BaseTemplateInitialiser.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/LoggerStateGuard.h"
#include "support/TestEngine.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

TEST(BaseTemplateInitialiser, HandsOutTheTemplateSaveGameAsTheFrameworkSaveGame) {
    Engine::TestEngine engine;
    const TestSupport::LoggerStateGuard loggerState;
    const Engine::Ref<Template::BaseTemplateInitialiser> initialiser =
        Engine::SceneObject::Create("Initialiser")->AddComponent<Template::BaseTemplateInitialiser>();
    EXPECT_FALSE(initialiser->SaveGameManager());
    Engine::Application::Step(0.02);
    ASSERT_TRUE(initialiser->TemplateSaveGameManager());
    EXPECT_EQ(initialiser->SaveGameManager(), Engine::Ref<Kestrune::SaveGameManager>(initialiser->TemplateSaveGameManager()));
    EXPECT_EQ(initialiser->GetManager<Template::TemplateSaveGameManager>(), initialiser->TemplateSaveGameManager());
    EXPECT_FALSE(initialiser->RuntimeConfiguration()) << "loaded by the template's start-up";
}

} // namespace
