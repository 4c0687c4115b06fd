/*
 * Registers the engine types and seals the global registry before GoogleTest runs the tests.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::RegisterEngineTypes(Engine::Registry::Global());
    Engine::Registry::Global().Seal();
    return RUN_ALL_TESTS();
}
