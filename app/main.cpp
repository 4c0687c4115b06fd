// The game executable. Runs headless: registers the libraries' types, loads the first scene of the
// build settings (<assets>/scenes/build-settings.json) and runs the frame loop.
//
//   game [--data <folder>] [--frames N] [--seconds S] [--realtime | --fast] [--input <file>]
//        [--screen WxH] [--dpi D] [--orientation NAME] [--safe-area X,Y,W,H] [--script <file>]
//        [--away S] [--consent accept|decline] [--help] [--version]
//
// Without --frames or --seconds the game runs until it quits; with both it stops at whichever comes
// first. --input plays an input script (touches, mouse, keys; see engine/input/InputScript.h) from the
// first frame on. --script plays a scripted player (lane unlocks and purchases at game times; see
// game/simulation/ScriptedPlayer.h), printing one line per step as it runs. It prints one line when it starts (scene, data and assets folders) and one when it ends
// (frames, game time, wall time), then the session line of the template's start-up (first or later
// session, the save game's key count and digest, player id, first launch, asset scene). When the
// airport ran, a line between the two tells the passengers each station served, the currency earned,
// the levels bought and the currency spent, the frames and the mean frame time. Errors go to standard error. SIGINT and SIGTERM end the run
// through the quit steps. The screen options set the headless screen (Engine::Screen) before the
// first scene: its size in pixels (the orientation follows the shape unless given), density and safe
// area. --consent answers the consent panel when the start-up shows it (one press a frame); a run in
// which the panel showed prints a consent line before the session line.
//
// Offline earnings: --away S (with --fast) starts the virtual clock S seconds later than now, as if
// the game had been closed that much longer since the last run. When the main menu shows the
// offline earnings dialog, the headless player collects it unchanged and a line after the session
// line tells the amount shown and the currency before and after the collect.
//
// Exit codes: 0 after a normal run and for --help and --version; 1 when the data folder cannot be
// made or written or the first scene cannot be loaded; 2 for a bad command line (an input script or
// a player script that cannot be read or does not fit included), with a message that names the argument and why.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/lang/Text.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "game/GameTypes.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/ScriptedPlayer.h"
#include "engine/runtime/Time.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "engine/runtime/DeviceClock.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/menus/MainMenuPanel.h"
#include "template/idle/menus/UiDataPanelIdleMainMenu.h"
#include "template/idle/BasicTemplateGameManagerGdprPanel.h"
#include "ui/UiTypes.h"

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

struct ScreenOptions {
    std::optional<std::pair<int, int>> size;
    std::optional<float> dpi;
    std::optional<Engine::ScreenOrientation> orientation;
    std::optional<Engine::Rect> safeArea;
};

struct CommandLine {
    std::string dataFolder;
    std::string inputFile;
    std::string scriptFile;
    Engine::Application::RunOptions run;
    ScreenOptions screen;
    /// --away: seconds the virtual clock starts after now; none without the option.
    std::optional<double> awaySeconds;
    // Consent answer.
    std::string consent;
};

// The largest screen side accepted, in pixels.
constexpr int kMaxScreenSide = 16384;

/// "1080x1920" as a width and a height of 1 to kMaxScreenSide pixels.
std::optional<std::pair<int, int>> ParseScreenSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string::npos) return std::nullopt;
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (!Engine::Text::TryParseInt64(text.substr(0, cross), Engine::Text::NumberStyles::None, width) ||
        !Engine::Text::TryParseInt64(text.substr(cross + 1), Engine::Text::NumberStyles::None, height) || width < 1 ||
        height < 1 || width > kMaxScreenSide || height > kMaxScreenSide)
        return std::nullopt;
    return std::pair<int, int>(static_cast<int>(width), static_cast<int>(height));
}

/// "X,Y,W,H" in pixels (digits and a decimal point each).
std::optional<Engine::Rect> ParseRect(const std::string& text) {
    float values[4] = {};
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t end = i < 3 ? text.find(',', start) : text.size();
        if (end == std::string::npos) return std::nullopt;
        double value = 0.0;
        if (!Engine::Text::TryParseDouble(text.substr(start, end - start), Engine::Text::NumberStyles::AllowDecimalPoint, value) ||
            value > kMaxScreenSide)
            return std::nullopt;
        values[i] = static_cast<float>(value);
        start = end + 1;
    }
    if (start <= text.size()) return std::nullopt; // more than four numbers
    return Engine::Rect(values[0], values[1], values[2], values[3]);
}

const std::map<std::string, Engine::ScreenOrientation>& OrientationNames() {
    static const std::map<std::string, Engine::ScreenOrientation> names{
        {"Portrait", Engine::ScreenOrientation::Portrait},
        {"PortraitUpsideDown", Engine::ScreenOrientation::PortraitUpsideDown},
        {"LandscapeLeft", Engine::ScreenOrientation::LandscapeLeft},
        {"LandscapeRight", Engine::ScreenOrientation::LandscapeRight}};
    return names;
}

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
    std::string screenText;
    std::string dpiText;
    std::string orientationText;
    std::string safeAreaText;
    const CLI::Validator screenSize(
        [](std::string& text) -> std::string {
            if (ParseScreenSize(text)) return {};
            return "'" + text + "' is not a screen size (WIDTHxHEIGHT in pixels, 1 to " + std::to_string(kMaxScreenSide) +
                   " each, e.g. 1080x1920)";
        },
        "", "");
    const CLI::Validator density(
        [](std::string& text) -> std::string {
            double value = 0.0;
            if (Engine::Text::TryParseDouble(text, Engine::Text::NumberStyles::AllowDecimalPoint, value) && value <= 100000.0)
                return {};
            return "'" + text + "' is not a density (dots per inch: digits and a decimal point, 0 for unknown)";
        },
        "", "");
    const CLI::Validator orientationName(
        [](std::string& text) -> std::string {
            if (OrientationNames().contains(text)) return {};
            return "'" + text + "' is not an orientation (Portrait, PortraitUpsideDown, LandscapeLeft or LandscapeRight)";
        },
        "", "");
    const CLI::Validator rectangle(
        [](std::string& text) -> std::string {
            if (ParseRect(text)) return {};
            return "'" + text + "' is not a rectangle (X,Y,WIDTH,HEIGHT in pixels from the bottom left)";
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
    app.add_option("--input", line.inputFile, "Input script to play: touches, mouse and keys by frame or time (JSON)")
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "the file name is empty" : ""; }, "", ""))
        ->take_last();
    app.add_option("--script", line.scriptFile, "Player script to play: lane unlocks and upgrades at game times (text)")
        ->type_name("FILE")
        ->check(CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "the file name is empty" : ""; }, "", ""))
        ->take_last();
    app.add_option("--screen", screenText, "Screen size in pixels (default 1080x1920)")
        ->type_name("WxH")
        ->check(screenSize)
        ->take_last();
    app.add_option("--dpi", dpiText, "Screen density in dots per inch (default 0, unknown)")->type_name("D")->check(density)->take_last();
    app.add_option("--orientation", orientationText, "Portrait, PortraitUpsideDown, LandscapeLeft or LandscapeRight")
        ->type_name("NAME")
        ->check(orientationName)
        ->take_last();
    app.add_option("--safe-area", safeAreaText, "Safe area in pixels (default the whole screen)")
        ->type_name("X,Y,W,H")
        ->check(rectangle)
        ->take_last();
    std::string awayText;
    app.add_option("--away", awayText, "With --fast: start S seconds after now, as after an absence since the last run")
        ->type_name("S")
        ->check(seconds)
        ->take_last();
    // Consent answer.
    app.add_option("--consent", line.consent, "Answer the consent panel when it shows: accept or decline")
        ->type_name("ANSWER")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return text == "accept" || text == "decline" ? "" : "'" + text + "' is not an answer (accept or decline)";
            },
            "", ""))
        ->take_last();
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
        // Only the virtual clock can be moved; the system clock is the device's.
        if (!awayText.empty() && !fastFlag) throw CLI::ValidationError("--away", "needs --fast (it moves the virtual clock)");
        if (!safeAreaText.empty()) {
            const std::pair<int, int> size = screenText.empty() ? std::pair<int, int>(Engine::Screen::width(), Engine::Screen::height())
                                                                : *ParseScreenSize(screenText);
            const Engine::Rect area = *ParseRect(safeAreaText);
            if (area.xMax() > static_cast<float>(size.first) || area.yMax() > static_cast<float>(size.second))
                throw CLI::ValidationError("--safe-area", "'" + safeAreaText + "' reaches outside the " +
                                                              std::to_string(size.first) + "x" + std::to_string(size.second) + " screen");
        }
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e); // prints the help, the version or the error with the hint
        return code == 0 ? 0 : kExitUsage;
    }
    line.run.fast = fastFlag;
    if (!awayText.empty()) {
        double away = 0.0;
        Engine::Text::TryParseDouble(awayText, Engine::Text::NumberStyles::AllowDecimalPoint, away);
        line.awaySeconds = away;
    }
    if (!framesText.empty()) Engine::Text::TryParseInt64(framesText, Engine::Text::NumberStyles::None, line.run.maxFrames);
    if (!secondsText.empty())
        Engine::Text::TryParseDouble(secondsText, Engine::Text::NumberStyles::AllowDecimalPoint, line.run.maxSeconds);
    if (!screenText.empty()) line.screen.size = ParseScreenSize(screenText);
    if (!dpiText.empty()) {
        double dpi = 0.0;
        Engine::Text::TryParseDouble(dpiText, Engine::Text::NumberStyles::AllowDecimalPoint, dpi);
        line.screen.dpi = static_cast<float>(dpi);
    }
    if (!orientationText.empty()) line.screen.orientation = OrientationNames().at(orientationText);
    if (!safeAreaText.empty()) line.screen.safeArea = ParseRect(safeAreaText);
    return std::nullopt;
}

/// Sets the headless screen from the options; without an orientation, a screen wider than high is
/// LandscapeLeft and any other Portrait.
void ApplyScreen(const ScreenOptions& options) {
    if (options.size) {
        Engine::Screen::SetResolution(options.size->first, options.size->second);
        Engine::Screen::SetOrientation(options.size->first > options.size->second ? Engine::ScreenOrientation::LandscapeLeft
                                                                                   : Engine::ScreenOrientation::Portrait);
    }
    if (options.orientation) Engine::Screen::SetOrientation(*options.orientation);
    if (options.dpi) Engine::Screen::SetDpi(*options.dpi);
    if (options.safeArea) Engine::Screen::SetSafeArea(*options.safeArea);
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

// The scene names of the build settings, in order: {"scenes": ["Game", ...]}.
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

std::string Mode(const CommandLine& line) {
    const Engine::Application::RunOptions& run = line.run;
    std::string mode = run.fast ? "fast" : "realtime";
    if (run.maxFrames >= 0) mode += fmt::format(", {} frames", run.maxFrames);
    if (run.maxSeconds >= 0.0) mode += fmt::format(", {} s", run.maxSeconds);
    if (line.awaySeconds) mode += fmt::format(", away {} s", Engine::Text::ToString(*line.awaySeconds));
    if (line.screen.size || line.screen.dpi || line.screen.orientation || line.screen.safeArea)
        mode += fmt::format(", screen {}x{} at {} dpi", Engine::Screen::width(), Engine::Screen::height(),
                            Engine::Text::ToString(Engine::Screen::dpi()));
    return mode;
}

std::string InputText(const std::shared_ptr<const Engine::InputScript>& script) {
    return script ? fmt::format(", input {} ({} events)", script->file(), script->events().size()) : std::string();
}

/// The --script player, run by App::ScriptRunner.
std::optional<Game::ScriptedPlayer> scriptedPlayer;

std::string ScriptText(const std::string& file) {
    return scriptedPlayer ? fmt::format(", script {} ({} step{})", file, scriptedPlayer->Steps().size(),
                                             scriptedPlayer->Steps().size() == 1 ? "" : "s") : std::string();
}

/// FNV-1a over the text, as 16 hexadecimal digits: enough to tell two saves apart in a log line.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

/// What the template's start-up found, taken at the quit steps (the engine frees every object after them).
struct SessionFacts {
    bool startedUp = false;
    bool firstSession = false;
    std::string playerId;
    double firstLaunchTime = 0.0;
    std::string assetScene;
};
SessionFacts sessionFacts;

/// What the offline earnings dialog showed and what its collect paid; none when it never showed.
struct OfflineFacts {
    double shown = 0.0;
    double before = 0.0;
    double after = 0.0;
};
std::optional<OfflineFacts> offlineFacts;

/// The closing line of a run whose main menu showed the offline earnings dialog.
std::string OfflineLine(const OfflineFacts& facts) {
    return fmt::format("game: offline earnings: the dialog showed {:.0f} and the collect paid it: currency {:.0f} -> {:.0f}", std::floor(facts.shown),
                       std::floor(facts.before), std::floor(facts.after));
}
/// The consent panel as this run met it: shown, the answer given (--consent), and the choices
/// stored at the quit steps.
struct ConsentFacts {
    std::string answer;
    bool shown = false;
    bool completed = false;
    bool analytics = false;
    bool adverts = false;
    /// The start-up reached its first playable frame.
    bool playable = false;
};
ConsentFacts consentFacts;

/// The airport director's tally, taken at the quit steps when an airport ran.
std::optional<Game::CS_Gamemanager::RunTally> airportTally;
/// What the player bought, watched by App::PurchaseWatcher and read at the quit steps.
Game::PurchaseTally purchaseTally;
Game::PurchaseTally::Counts purchases;


} // namespace

namespace App {

/// Takes the session facts from the template's initialiser at the quit steps; on a kept object.
class SessionReporter : public Engine::Behaviour {
    ENGINE_COMPONENT(SessionReporter, Engine::Behaviour)

protected:
    void QuitStep() override {
        Behaviour::QuitStep();
        if (const Engine::Ref<Game::CS_Gamemanager> director = Game::CS_Gamemanager::Instance(); director && director->AirportRan())
            airportTally = director->GetRunTally();
        const std::vector<Engine::Ref<Template::BaseTemplateInitialiser>> initialisers =
            Engine::Object::FindObjectsOfType<Template::BaseTemplateInitialiser>(true);
        if (initialisers.empty() || !initialisers.front()->TemplateSaveGameManager()) return;
        const Template::BaseTemplateInitialiser& initialiser = *initialisers.front();
        sessionFacts.startedUp = true;
        sessionFacts.firstSession = initialiser.FirstSession();
        sessionFacts.playerId = initialiser.PlayerId();
        sessionFacts.firstLaunchTime = initialiser.FirstLaunchTime();
        if (const std::shared_ptr<Kestrune::SceneManagement::IScene>& asset = initialiser.AssetScene()) sessionFacts.assetScene = asset->Name();
    }
};

/// Starts the run after the --away absence: moves the virtual clock forward once, in the first frame
/// (the run sets its clocks as it starts), before the template's start-up reads the time.
class AbsenceClock : public Engine::Behaviour {
    ENGINE_COMPONENT(AbsenceClock, Engine::Behaviour)

public:
    double seconds = 0.0;

protected:
    Engine::Routine FirstFrameStep() override {
        if (seconds > 0.0 && Engine::DeviceClock::IsVirtual()) Engine::DeviceClock::SetUtcNow(Engine::DeviceClock::UtcNow().AddSeconds(seconds));
        return Behaviour::FirstFrameStep();
    }
};

/// The headless player's answer to the offline earnings dialog: once it shows, its plain collect
/// is pressed, and what it showed and paid is kept for the closing lines; on a kept object.
class OfflineCollector : public Engine::Behaviour {
    ENGINE_COMPONENT(OfflineCollector, Engine::Behaviour)

protected:
    void FrameStep() override {
        Behaviour::FrameStep();
        if (offlineFacts) return;
        if (!economy) {
            const std::vector<Engine::Ref<Template::IdleTemplateGameManager>> found = Engine::Object::FindObjectsOfType<Template::IdleTemplateGameManager>(true);
            if (found.empty()) return;
            economy = found.front();
        }
        const std::shared_ptr<Template::IdleTemplateGameManager::MainMenuPanel>& panel = economy->GetMainMenuPanel();
        if (!panel || panel->CurrentMenuState() != Template::IdleTemplateGameManager::MenuState::OfflineRewards1 || !panel->PanelData) return;
        const Template::UiDataPanelIdleMainMenu::Menu& dialog = panel->PanelData->offlineReward;
        if (!dialog.collectButton) return;
        OfflineFacts facts;
        facts.shown = dialog.rewardText ? dialog.rewardText->Number() : 0.0;
        facts.before = economy->Currency();
        dialog.collectButton->OnPressed(nullptr);
        facts.after = economy->Currency();
        offlineFacts = facts;
    }

private:
    Engine::Ref<Template::IdleTemplateGameManager> economy;
};

/// Watches for the consent panel until the start-up has finished, answers it one press a frame
/// when --consent gave an answer, and takes the stored choices at the quit steps; on a kept object.
class ConsentAnswerer : public Engine::Behaviour {
    ENGINE_COMPONENT(ConsentAnswerer, Engine::Behaviour)

protected:
    void FrameStep() override {
        Behaviour::FrameStep();
        if (done) return;
        const Engine::Ref<Template::BasicTemplateGameManager> game = Game();
        if (!game) return;
        if (const std::shared_ptr<Template::BasicTemplateGameManager::GdprPanel> panel = game->OpenGdprPanel()) {
            consentFacts.shown = true;
            if (!consentFacts.answer.empty()) panel->AnswerConsent(consentFacts.answer == "accept");
        } else if (game->LoadCompleted()) {
            done = true;
        }
    }
    void QuitStep() override {
        Behaviour::QuitStep();
        if (const Engine::Ref<Template::BasicTemplateGameManager> game = Game()) {
            consentFacts.completed = game->CompletedGdpr();
            consentFacts.analytics = game->AcceptedGdprAnalytics();
            consentFacts.adverts = game->AcceptedGdprAds();
            consentFacts.playable = game->LoadCompleted();
        }
    }

private:
    /// The live game manager of the running template initialiser; null before there is one.
    static Engine::Ref<Template::BasicTemplateGameManager> Game() {
        for (const Engine::Ref<Template::BaseTemplateInitialiser>& initialiser :
             Engine::Object::FindObjectsOfType<Template::BaseTemplateInitialiser>(true)) {
            const Engine::Ref<Template::BaseTemplateGameManager> game = initialiser->BaseGameManager();
            if (auto* live = dynamic_cast<Template::BasicTemplateGameManager*>(game.TryGet()))
                return Engine::Ref<Template::BasicTemplateGameManager>(live);
        }
        return {};
    }
    bool done = false;
};

/// Runs the scripted player's due steps each frame by the frame's game time (as the closing line
/// counts it) and prints their outcomes; on a kept object.
class ScriptRunner : public Engine::Behaviour {
    ENGINE_COMPONENT(ScriptRunner, Engine::Behaviour)

protected:
    void FrameStep() override {
        Behaviour::FrameStep();
        if (!scriptedPlayer) return;
        for (const std::string& outcome : scriptedPlayer->Apply(Engine::Time::timeAsDouble())) std::cout << outcome << std::endl;
    }
    void QuitStep() override {
        Behaviour::QuitStep();
        // The player watches the economy's events: it leaves them while the economy still lives.
        scriptedPlayer.reset();
    }
};

/// Watches the player's purchases from the frame the airport's menus are up; takes them at the quit
/// steps, while the economy still lives; on a kept object.
class PurchaseWatcher : public Engine::Behaviour {
    ENGINE_COMPONENT(PurchaseWatcher, Engine::Behaviour)

protected:
    void FrameStep() override {
        Behaviour::FrameStep();
        purchaseTally.Watch();
    }
    void QuitStep() override {
        Behaviour::QuitStep();
        purchases = purchaseTally.Read();
        purchaseTally = Game::PurchaseTally();
    }
};

} // namespace App

namespace {

/// The airport's account of the run: passengers served per station, the currency its products
/// earned, the levels bought and the currency spent, and the frames with their mean wall time.
std::string AirportLine(const Game::CS_Gamemanager::RunTally& tally, const Game::PurchaseTally::Counts& bought, std::int64_t frames,
                        double wallSeconds) {
    const double earned = std::floor(tally.currencyEarned);
    const double spent = std::floor(bought.spent);
    const double meanMs = frames > 0 ? wallSeconds * 1000.0 / static_cast<double>(frames) : 0.0;
    return fmt::format("game: airport: passengers served at security {}, passport {}, carousel {}, bus {}, boarded {}; "
                       "currency earned {:.0f} (${}); bought upgrade levels {}, lanes {}, destinations {}, planes {}; "
                       "currency spent {:.0f} (${}); {} frames, mean frame time {:.3f} ms",
                       tally.security, tally.passport, tally.carousel, tally.bus, tally.boarded, earned,
                       Game::CS_Gamemanager::ShortValue(earned), bought.upgradeLevels, bought.lanes, bought.destinations, bought.planes,
                       spent, Game::CS_Gamemanager::ShortValue(spent), frames, meanMs);
}

/// The consent panel's account, when it showed: answered or not, the choices stored, and whether the
/// start-up went on to its first playable frame (an unanswered panel holds it for ever).
std::string ConsentLine() {
    const char* playable = consentFacts.playable ? "first playable frame reached" : "no playable frame";
    if (!consentFacts.completed)
        return fmt::format("game: consent: the panel showed and waited unanswered ({}); {}",
                           consentFacts.answer.empty() ? "no --consent answer" : "the run ended first", playable);
    return fmt::format("game: consent: the panel showed and was answered ({}): analytics {}, personalised adverts {}; {}",
                       consentFacts.answer.empty() ? std::string("by input") : consentFacts.answer, consentFacts.analytics ? "on" : "off",
                       consentFacts.adverts ? "on" : "off", playable);
}

/// The start-up's account of the session: first or later, the save game as the quit steps stored it
/// (the save dictionary's key count and digest when it keeps one, else those of the start-up keys),
/// the player id and first launch time read back from it, and the asset scene that arrived.
std::string SessionLine() {
    if (!sessionFacts.startedUp) return "game: the template's start-up did not finish";
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    std::string save;
    std::size_t keys = 0;
    const std::string contentsKey = "TemplateSaveGameManager_Contents";
    if (store.HasKey(contentsKey)) {
        save = store.GetString(contentsKey);
        const nlohmann::json contents = nlohmann::json::parse(save, nullptr, false);
        keys = contents.is_object() ? contents.size() : 0;
    } else {
        for (const std::string& key : {Template::BaseTemplateInitialiser::LaunchedKey, Template::BaseTemplateInitialiser::FirstSessionVersionKey,
                                       Template::BaseTemplateInitialiser::FirstLaunchTimeKey, Template::BaseTemplateInitialiser::PlayerIdKey}) {
            if (!store.HasKey(key)) continue;
            ++keys;
            save += key + "=" + store.GetString(key, std::to_string(store.GetInt(key))) + "\n";
        }
    }
    return fmt::format("game: {} session, save game {} keys (digest {}), player {}, first launch {}, asset scene {}",
                       sessionFacts.firstSession ? "first" : "later", keys, Digest(save), sessionFacts.playerId,
                       Engine::Text::ToString(sessionFacts.firstLaunchTime),
                       sessionFacts.assetScene.empty() ? std::string("not loaded") : sessionFacts.assetScene);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<int> exit = Parse(argc, argv, line)) return *exit;

    // Read before anything is made, so that a script that does not fit stops the run at once.
    std::shared_ptr<const Engine::InputScript> inputScript;
    if (!line.inputFile.empty()) {
        try {
            inputScript = Engine::InputScript::Load(line.inputFile, line.inputFile);
        } catch (const Engine::DataFileException& e) {
            std::cerr << "game: --input: " << e.what() << "\nRun 'game --help' for the options.\n";
            return kExitUsage;
        }
    }
    if (!line.scriptFile.empty()) {
        try {
            scriptedPlayer = Game::ScriptedPlayer::Load(line.scriptFile, line.scriptFile);
        } catch (const Engine::FormatException& e) {
            std::cerr << "game: --script: " << e.what() << "\nRun 'game --help' for the options.\n";
            return kExitUsage;
        }
    }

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
    ApplyScreen(line.screen);

    // Each library's list, in dependency order; the later libraries join here as they are built.
    Engine::Registry& registry = Engine::Registry::Global();
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    Kestrune::Ui::RegisterUiTypes(registry);
    Template::RegisterTemplateTypes(registry);
    Template::RegisterServicesTypes(registry);
    Game::RegisterGameTypes(registry);
    registry.Class<App::SessionReporter>();
    registry.Class<App::ScriptRunner>();
    registry.Class<App::PurchaseWatcher>();
    registry.Class<App::AbsenceClock>();
    registry.Class<App::OfflineCollector>();
    // Consent answer.
    registry.Class<App::ConsentAnswerer>();
    registry.Seal();

    int exitCode = 0;
    try {
        Engine::Resources::Initialise(fs::absolute(Engine::ApplicationFolders::DataPath(), error).lexically_normal());
        const std::string first = FirstScene();
        std::cout << fmt::format("game: scene {}, data folder {}, assets {} ({}{})", first, dataFolder.string(),
                                 Engine::Resources::Index().Root().string(), Mode(line), InputText(inputScript) + ScriptText(line.scriptFile))
                  << std::endl;
        if (inputScript) Engine::Input::PlayScript(inputScript);
        const Engine::Ref<Engine::SceneObject> reporter = Engine::SceneObject::Create("SessionReporter");
        Engine::Object::DontDestroyOnLoad(reporter);
        reporter->AddComponent<App::SessionReporter>();
        if (scriptedPlayer) reporter->AddComponent<App::ScriptRunner>();
        reporter->AddComponent<App::PurchaseWatcher>();
        if (line.awaySeconds) reporter->AddComponent<App::AbsenceClock>()->seconds = *line.awaySeconds;
        reporter->AddComponent<App::OfflineCollector>();
        // Consent answer.
        consentFacts.answer = line.consent;
        reporter->AddComponent<App::ConsentAnswerer>();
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
    if (airportTally) std::cout << AirportLine(*airportTally, purchases, summary.frames, wall) << std::endl;
    // Consent answer.
    if (consentFacts.shown) std::cout << ConsentLine() << std::endl;
    std::cout << SessionLine() << std::endl;
    if (offlineFacts) std::cout << OfflineLine(*offlineFacts) << std::endl;
    return exitCode;
}
