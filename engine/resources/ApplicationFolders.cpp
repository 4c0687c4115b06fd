#include "engine/resources/ApplicationFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/lang/Text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* ApplicationFolderName = "airport";

struct FolderState {
    std::mutex mutex;
    std::optional<std::string> persistentData;
    std::optional<std::string> temporaryCache;
    std::optional<std::string> data;
    std::optional<std::string> streamingAssets;
};

FolderState& State() {
    static FolderState state;
    return state;
}

/// A non-empty environment variable, else nothing.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    if (auto home = Environment("HOME")) return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return {};
}

/// Makes the folder when it is missing. A folder that cannot be made is left to fail at its first use,
/// where the caller reports it with the file it wanted.
void EnsureFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
}

} // namespace

std::string ApplicationFolders::DefaultPersistentDataPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto dataHome = Environment("XDG_DATA_HOME"); dataHome && fs::path(*dataHome).is_absolute())
        return (fs::path(*dataHome) / ApplicationFolderName).string();
    const std::string home = HomeFolder();
    if (!home.empty()) return (fs::path(home) / ".local" / "share" / ApplicationFolderName).string();
    std::error_code error;
    return (fs::temp_directory_path(error) / (std::string(ApplicationFolderName) + "-data")).string();
}

std::string ApplicationFolders::DefaultTemporaryCachePath() {
    std::error_code error;
    fs::path temp = fs::temp_directory_path(error);
    if (error) temp = "/tmp";
    // Per user, so that two accounts on one machine do not share (or fight over) one folder.
    const std::string name = std::string(ApplicationFolderName) + "-" + Text::ToString(static_cast<std::uint64_t>(getuid()));
    return (temp / name).string();
}

std::string ApplicationFolders::DefaultDataPath() {
    if (auto assets = Environment("AIRPORT_ASSETS")) return *assets;
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (fs::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            const fs::path candidate = folder / "assets";
            if (fs::is_directory(candidate, error)) return candidate.string();
            if (folder == folder.root_path()) break;
        }
    }
    return (fs::current_path(error) / "assets").string();
}

std::string ApplicationFolders::PersistentDataPath() {
    FolderState& state = State();
    std::string path;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.persistentData) state.persistentData = DefaultPersistentDataPath();
        path = *state.persistentData;
    }
    EnsureFolder(path);
    return path;
}

void ApplicationFolders::SetPersistentDataPath(std::string path) {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.persistentData = std::move(path);
}

std::string ApplicationFolders::TemporaryCachePath() {
    FolderState& state = State();
    std::string path;
    {
        const std::lock_guard lock(state.mutex);
        if (!state.temporaryCache) state.temporaryCache = DefaultTemporaryCachePath();
        path = *state.temporaryCache;
    }
    EnsureFolder(path);
    return path;
}

void ApplicationFolders::SetTemporaryCachePath(std::string path) {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.temporaryCache = std::move(path);
}

std::string ApplicationFolders::DataPath() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.data) state.data = DefaultDataPath();
    return *state.data;
}

void ApplicationFolders::SetDataPath(std::string path) {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.data = std::move(path);
}

std::string ApplicationFolders::StreamingAssetsPath() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.streamingAssets) return *state.streamingAssets;
    if (!state.data) state.data = DefaultDataPath();
    return (fs::path(*state.data) / "streaming").string();
}

void ApplicationFolders::SetStreamingAssetsPath(std::string path) {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.streamingAssets = std::move(path);
}

void ApplicationFolders::ResetToDefaults() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.persistentData.reset();
    state.temporaryCache.reset();
    state.data.reset();
    state.streamingAssets.reset();
}

} // namespace Engine
