/*
 * Fills the global type registry with the engine, framework, UI, template, services and game
 * types, seals it, and only then lets GoogleTest parse the arguments and run the tests.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "game/GameTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "ui/UiTypes.h"

int main(int argc, char** argv) {
    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    Kestrune::Ui::RegisterUiTypes(registry);
    Template::RegisterTemplateTypes(registry);
    Template::RegisterServicesTypes(registry);
    Game::RegisterGameTypes(registry);
    // After Seal: the registry-wide tables read the sealed registry when the tests are registered.
    registry.Seal();
    ::testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit code of the process: zero only when the run succeeded.
    return RUN_ALL_TESTS();
}
