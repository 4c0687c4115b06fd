// The game executable. Runs headless: registers the libraries' types, loads the first scene of the
// build settings (assets/scenes/build-settings.json) and runs the frame loop.
//
//   game [--data <folder>] [--frames N] [--seconds S] [--realtime | --fast]
//
//   --data      the persistent data folder (the preference store lives there); made when missing
//   --frames    stop after N frames          --seconds  stop after S seconds of unscaled time
//   --realtime  frames from the wall clock at 60 per second (the default)
//   --fast      fixed steps of 1/60 s, as fast as possible
// Without --frames or --seconds the game runs until it quits. The exit code is 0 after a normal
// run, 1 when the first scene cannot be loaded, 2 for a bad command line.

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"

namespace {

int Usage(const char* program) {
    std::cerr << "usage: " << program << " [--data <folder>] [--frames N] [--seconds S] [--realtime | --fast]\n";
    return 2;
}

// The scene names of the build settings, in order: {"scenes": ["Startup", ...]}.
std::string FirstScene() {
    const Engine::AssetIndex& index = Engine::Resources::Index();
    const Engine::AssetIndex::File* file = index.FindFile("scenes/build-settings.json");
    if (file == nullptr) throw Engine::InvalidOperationException("There are no build settings: scenes/build-settings.json is missing.");
    const Engine::DataDocument settings = Engine::DataFileReader::ReadFile(index.FullPath(*file), index.Label(*file));
    const auto& json = settings.json;
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array() || json["scenes"].empty() ||
        !json["scenes"][0].is_string())
        throw Engine::DataFileException(settings.file, "scenes", "expected an array of scene names");
    return json["scenes"][0].get<std::string>();
}

} // namespace

int main(int argc, char** argv) {
    Engine::Application::RunOptions options;
    std::string dataFolder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) {
            dataFolder = argv[++i];
            if (dataFolder.empty()) return Usage(argv[0]);
        } else if (arg == "--frames" && hasValue) {
            if (!Engine::Text::TryParseInt64(argv[++i], Engine::Text::NumberStyles::None, options.maxFrames)) return Usage(argv[0]);
        } else if (arg == "--seconds" && hasValue) {
            if (!Engine::Text::TryParseDouble(argv[++i], Engine::Text::NumberStyles::AllowDecimalPoint, options.maxSeconds))
                return Usage(argv[0]);
        } else if (arg == "--realtime") {
            options.fast = false;
        } else if (arg == "--fast") {
            options.fast = true;
        } else {
            return Usage(argv[0]);
        }
    }
    if (!dataFolder.empty()) Engine::ApplicationFolders::SetPersistentDataPath(dataFolder);

    // Each library's list, in dependency order; the later libraries join here as they are built.
    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    registry.Seal();

    int exitCode = 0;
    try {
        Engine::Resources::Initialise(Engine::ApplicationFolders::DataPath());
        const std::string first = FirstScene();
        std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneRegistry::LoadSceneAsync(first, Engine::LoadSceneMode::Single);
        load->AddCompleted([&exitCode](Engine::AsyncOperation& done) {
            if (!done.failed()) return;
            std::cerr << "game: " << done.error() << "\n";
            exitCode = 1;
            Engine::Application::Quit();
        });
    } catch (const std::exception& e) {
        std::cerr << "game: " << e.what() << "\n";
        return 1;
    }
    Engine::Application::Run(options);
    return exitCode;
}
