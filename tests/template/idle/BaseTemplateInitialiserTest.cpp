/*
 * Brings one initialiser component up through a single engine frame and checks that its save-game
 * manager is one and the same object, whether asked for by the framework's type, the template's
 * type or the generic manager lookup. The preference store, the application and the initialiser's
 * process state are reached through statics, so the test prepares them before the component exists
 * and resets them at its end.
 */
#include "template/idle/BaseTemplateInitialiser.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace {

TEST(BaseTemplateInitialiser, HandsOutTheTemplateSaveGameAsTheFrameworkSaveGame) {
    Engine::TestEngine engine;
    const TestSupport::LoggerStateGuard loggerState;
    const TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore::Instance().Open(folder.Path());
    // Not the process's first start routine: no wait for the remote configuration.
    Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
    const Engine::Ref<Template::BaseTemplateInitialiser> initialiser =
        Engine::SceneObject::Create("Initialiser")->AddComponent<Template::BaseTemplateInitialiser>();
    // Adding the component does not yet provide a manager; that happens in the Step that follows.
    EXPECT_FALSE(initialiser->SaveGameManager());
    Engine::Application::Step(0.02);
    ASSERT_TRUE(initialiser->TemplateSaveGameManager());
    EXPECT_EQ(initialiser->SaveGameManager(), Engine::Ref<Kestrune::SaveGameManager>(initialiser->TemplateSaveGameManager()));
    EXPECT_EQ(initialiser->GetManager<Template::TemplateSaveGameManager>(), initialiser->TemplateSaveGameManager());
    EXPECT_TRUE(initialiser->RuntimeConfiguration()) << "loaded by the template's start-up";
    Engine::Application::Reset();
    Engine::PreferenceStore::Instance().DeleteAll();
    Template::BaseTemplateInitialiser::ResetProcessForTesting();
}

} // namespace
