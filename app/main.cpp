// The game executable. Runs headless: the engine's frame loop for a given number of frames.

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"

namespace {

int Usage(const char* program) {
    std::cerr << "usage: " << program << " [--frames N]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long frames = 600;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            frames = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || frames < 0) return Usage(argv[0]);
        } else {
            return Usage(argv[0]);
        }
    }

    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    registry.Seal();

    for (long frame = 0; frame < frames; ++frame) {
        // The engine's frame loop arrives with the platform layer.
    }
    return 0;
}
