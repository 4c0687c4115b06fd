/*
 * Works out the application's data, cache and asset folders and remembers them for the process.
 * The getters fill a slot on first use from the environment or the system, and the setters replace
 * it. A single mutex guards all slots, and the persistent and cache folders are also created on
 * each read.
 */
#include "engine/resources/ApplicationFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/lang/Text.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* ApplicationFolderName = "airport";

// An empty slot means not worked out yet, or for streamingAssets, not set. The mutex guards all
// four.
struct FolderState {
    std::mutex mutex;
    std::optional<std::string> persistentData;
    std::optional<std::string> temporaryCache;
    std::optional<std::string> data;
    std::optional<std::string> streamingAssets;
};

FolderState& State() {
    // A function-local static is constructed on first call, and the language makes that safe
    // across threads.
    static FolderState state;
    return state;
}

/// A non-empty environment variable, else nothing.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, so callers move on to their next choice.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    if (auto home = Environment("HOME")) return *home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    // getpwuid_r also returns 0 when the user has no entry and then leaves result null, so both
    // are tested. pw_dir points into buffer, and returning a std::string copies it before the
    // buffer goes.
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

using Slot = std::optional<std::string> FolderState::*;

/// The folder in `slot`, worked out by `fallback` on first use. The caller holds the lock.
const std::string& Resolve(FolderState& state, Slot slot, std::string (*fallback)()) {
    // The reference returned from here points into the shared state, so callers must copy the text
    // before releasing the lock.
    std::optional<std::string>& path = state.*slot;
    if (!path) path = fallback();
    return *path;
}

/// The folder in `slot`, made when missing (outside the lock: making it may be slow).
std::string Ensured(Slot slot, std::string (*fallback)()) {
    FolderState& state = State();
    std::string path;
    {
        const std::lock_guard lock(state.mutex);
        path = Resolve(state, slot, fallback);
    }
    // Runs on every call, not just the first, so a folder deleted meanwhile is made again. It
    // works on the local copy, which another thread's setter cannot change.
    EnsureFolder(path);
    return path;
}

void Replace(Slot slot, std::string path) {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    state.*slot = std::move(path);
}

} // namespace

std::string ApplicationFolders::DefaultPersistentDataPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (auto dataHome = Environment("XDG_DATA_HOME"); dataHome && fs::path(*dataHome).is_absolute())
        return (fs::path(*dataHome) / ApplicationFolderName).string();
    const std::string home = HomeFolder();
    if (!home.empty()) return (fs::path(home) / ".local" / "share" / ApplicationFolderName).string();
    std::error_code error;
    // Last choice when neither the variable nor a home folder is known: with /tmp as the temporary
    // folder, this gives /tmp/airport-data.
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
    // On Linux this link names the running executable, so the search does not depend on the
    // working directory.
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Walks upwards from the executable: for /opt/game/bin/app it tries /opt/game/bin/assets,
        // /opt/game/assets, /opt/assets and /assets, and the nearest match wins.
        for (fs::path folder = executable.parent_path(); !folder.empty(); folder = folder.parent_path()) {
            const fs::path candidate = folder / "assets";
            if (fs::is_directory(candidate, error)) return candidate.string();
            // The parent of the root is the root itself, so without this break the loop would
            // never end.
            if (folder == folder.root_path()) break;
        }
    }
    return (fs::current_path(error) / "assets").string();
}

std::string ApplicationFolders::PersistentDataPath() {
    return Ensured(&FolderState::persistentData, DefaultPersistentDataPath);
}

void ApplicationFolders::SetPersistentDataPath(std::string path) { Replace(&FolderState::persistentData, std::move(path)); }

std::string ApplicationFolders::TemporaryCachePath() {
    return Ensured(&FolderState::temporaryCache, DefaultTemporaryCachePath);
}

void ApplicationFolders::SetTemporaryCachePath(std::string path) { Replace(&FolderState::temporaryCache, std::move(path)); }

std::string ApplicationFolders::DataPath() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    // Unlike the persistent and cache folders, the data folder is not created when missing. The
    // return value is copied while the lock is still held.
    return Resolve(state, &FolderState::data, DefaultDataPath);
}

void ApplicationFolders::SetDataPath(std::string path) { Replace(&FolderState::data, std::move(path)); }

std::string ApplicationFolders::StreamingAssetsPath() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    if (state.streamingAssets) return *state.streamingAssets;
    // Calls Resolve rather than DataPath(), which would lock the same non-recursive mutex again.
    // The result is not stored in the slot, so a later SetDataPath moves the streaming folder
    // along with it.
    return (fs::path(Resolve(state, &FolderState::data, DefaultDataPath)) / "streaming").string();
}

void ApplicationFolders::SetStreamingAssetsPath(std::string path) { Replace(&FolderState::streamingAssets, std::move(path)); }

void ApplicationFolders::ResetToDefaults() {
    FolderState& state = State();
    const std::lock_guard lock(state.mutex);
    // Clearing a slot rather than computing it here means the next getter reads the environment
    // afresh.
    state.persistentData.reset();
    state.temporaryCache.reset();
    state.data.reset();
    state.streamingAssets.reset();
}

} // namespace Engine
