// The game executable. Runs headless: registers the libraries' types, loads the first scene of the
// build settings (<assets>/scenes/build-settings.json) and runs the frame loop.
//
//   game [--data <folder>] [--frames N] [--seconds S] [--realtime | --fast] [--help] [--version]
//
// Without --frames or --seconds the game runs until it quits; with both it stops at whichever comes
// first. It prints one line when it starts (scene, data and assets folders) and one when it ends
// (frames, game time, wall time); errors go to standard error. SIGINT and SIGTERM end the run through
// the quit steps.
//
// Exit codes: 0 after a normal run and for --help and --version; 1 when the data folder cannot be
// made or written or the first scene cannot be loaded; 2 for a bad command line, with a message that
// names the argument and why.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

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
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"

#ifndef AIRPORT_GAME_VERSION
#define AIRPORT_GAME_VERSION "0.0.0"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kExitFailure = 1;

// Set by SIGINT and SIGTERM; the frame loop then ends through the quit steps, so the preference store
// is saved as at any quit.
std::atomic<bool> stopRequested{false};
std::atomic<int> stopSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

extern "C" void OnStopSignal(int signal) {
    stopSignal.store(signal, std::memory_order_relaxed);
    stopRequested.store(true, std::memory_order_relaxed);
}

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}
constexpr int kExitUsage = 2;

struct CommandLine {
    std::string dataFolder;
    Engine::Application::RunOptions run;
};

/// Parses the command line into `line`; the exit code when the program ends here (help, version,
/// a bad argument), else nothing.
std::optional<int> Parse(int argc, char** argv, CommandLine& line) {
    CLI::App app("Runs the airport game headless: loads the first scene of the build settings and runs the frame loop.",
                 "game");
    app.set_version_flag("--version", "game " AIRPORT_GAME_VERSION, "Print the version and exit");

    // The number texts of the earlier command line: digits only, and for seconds one decimal point.
    std::string framesText;
    std::string secondsText;
    const CLI::Validator wholeFrames(
        [](std::string& text) -> std::string {
            std::int64_t value = 0;
            if (Engine::Text::TryParseInt64(text, Engine::Text::NumberStyles::None, value)) return {};
            return "'" + text + "' is not a whole number of frames (digits only)";
        },
        "", "");
    const CLI::Validator seconds(
        [](std::string& text) -> std::string {
            double value = 0.0;
            if (Engine::Text::TryParseDouble(text, Engine::Text::NumberStyles::AllowDecimalPoint, value)) return {};
            return "'" + text + "' is not a number of seconds (digits and a decimal point)";
        },
        "", "");
    const CLI::Validator folderName(
        [](std::string& text) -> std::string { return text.empty() ? "the folder name is empty" : ""; }, "", "");

    // A repeated option takes its last value, as it always did.
    app.add_option("--data", line.dataFolder, "Persistent data folder, made when missing (default ~/.local/share/airport)")
        ->type_name("FOLDER")
        ->check(folderName)
        ->take_last();
    app.add_option("--frames", framesText, "Stop after N frames")->type_name("N")->check(wholeFrames)->take_last();
    app.add_option("--seconds", secondsText, "Stop after S seconds of unscaled time")->type_name("S")->check(seconds)->take_last();
    bool realtimeFlag = false;
    bool fastFlag = false;
    app.add_flag("--realtime", realtimeFlag, "Frames from the wall clock at 60 per second (the default)");
    app.add_flag("--fast", fastFlag, "Fixed steps of 1/60 s, as fast as possible");
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return "game: " + std::string(e.what()) + "\nRun 'game --help' for the options.\n";
    });

    try {
        app.parse(argc, argv);
        // Checked here rather than with excludes(), which would crowd the help's option column.
        if (realtimeFlag && fastFlag) throw CLI::ExcludesError("--fast", "--realtime");
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e); // prints the help, the version or the error with the hint
        return code == 0 ? 0 : kExitUsage;
    }
    line.run.fast = fastFlag;
    if (!framesText.empty()) Engine::Text::TryParseInt64(framesText, Engine::Text::NumberStyles::None, line.run.maxFrames);
    if (!secondsText.empty())
        Engine::Text::TryParseDouble(secondsText, Engine::Text::NumberStyles::AllowDecimalPoint, line.run.maxSeconds);
    return std::nullopt;
}

/// Makes the data folder when it is missing and writes and removes a probe file in it, so that a folder
/// the game cannot use stops the run here rather than at its first save. The message on failure.
std::optional<std::string> PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return fmt::format("The data folder {} cannot be made: {}.", folder.string(), error.message());
    std::string probe = (folder / ".write-check-XXXXXX").string();
    const int fd = mkstemp(probe.data());
    if (fd < 0) return fmt::format("The data folder {} cannot be written: {}.", folder.string(), std::strerror(errno));
    close(fd);
    unlink(probe.c_str());
    return std::nullopt;
}

// The scene names of the build settings, in order: {"scenes": ["Startup", ...]}.
std::string FirstScene() {
    const Engine::AssetIndex& index = Engine::Resources::Index();
    const Engine::AssetIndex::File* file = index.FindFile("scenes/build-settings.json");
    if (file == nullptr)
        throw Engine::InvalidOperationException(
            fmt::format("There are no build settings: scenes/build-settings.json is missing from the assets folder {} "
                        "(set AIRPORT_ASSETS to the assets folder).",
                        index.Root().string()));
    const Engine::DataDocument settings = Engine::DataFileReader::ReadFile(index.FullPath(*file), index.Label(*file));
    const auto& json = settings.json;
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array() || json["scenes"].empty() ||
        !json["scenes"][0].is_string())
        throw Engine::DataFileException(settings.file, "scenes", "expected an array of scene names");
    return json["scenes"][0].get<std::string>();
}

std::string Mode(const Engine::Application::RunOptions& run) {
    std::string mode = run.fast ? "fast" : "realtime";
    if (run.maxFrames >= 0) mode += fmt::format(", {} frames", run.maxFrames);
    if (run.maxSeconds >= 0.0) mode += fmt::format(", {} s", run.maxSeconds);
    return mode;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> exit = Parse(argc, argv, line)) return *exit;

    std::error_code error;
    const fs::path dataFolder =
        fs::absolute(line.dataFolder.empty() ? fs::path(Engine::ApplicationFolders::DefaultPersistentDataPath())
                                             : fs::path(line.dataFolder),
                     error)
            .lexically_normal();
    if (const std::optional<std::string> problem = PrepareDataFolder(dataFolder)) {
        std::cerr << "game: " << *problem << "\n";
        return kExitFailure;
    }
    Engine::ApplicationFolders::SetPersistentDataPath(dataFolder.string());

    // Each library's list, in dependency order; the later libraries join here as they are built.
    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    Template::RegisterTemplateTypes(registry);
    Template::RegisterServicesTypes(registry);
    registry.Seal();

    int exitCode = 0;
    try {
        Engine::Resources::Initialise(fs::absolute(Engine::ApplicationFolders::DataPath(), error).lexically_normal());
        const std::string first = FirstScene();
        std::cout << fmt::format("game: scene {}, data folder {}, assets {} ({})", first, dataFolder.string(),
                                 Engine::Resources::Index().Root().string(), Mode(line.run))
                  << std::endl;
        std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneRegistry::LoadSceneAsync(first, Engine::LoadSceneMode::Single);
        load->AddCompleted([&exitCode](Engine::AsyncOperation& done) {
            if (!done.failed()) return;
            std::cerr << "game: " << done.error() << "\n";
            exitCode = kExitFailure;
            Engine::Application::Quit();
        });
    } catch (const std::exception& e) {
        std::cerr << "game: " << e.what() << "\n";
        return kExitFailure;
    }

    Engine::Application::RunSummary summary;
    line.run.stop = &stopRequested;
    InstallStopSignals();
    const auto start = std::chrono::steady_clock::now();
    Engine::Application::Run(line.run, &summary);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string wallText = wall < 1.0 ? fmt::format("{:.2f} ms", wall * 1000.0) : fmt::format("{:.3f} s", wall);
    const int signal = stopSignal.load(std::memory_order_relaxed);
    const std::string stopText = signal == 0 ? "" : signal == SIGINT ? ", stopped by SIGINT" : ", stopped by SIGTERM";
    std::cout << fmt::format("game: {} frames, {:.3f} s game time, {} wall time{}", summary.frames, summary.gameSeconds,
                             wallText, stopText)
              << std::endl;
    return exitCode;
}
