/*
 * Fills the global registry with the engine's and then the framework's types and seals it before
 * the tests run.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    registry.Seal();
    return RUN_ALL_TESTS();
}
