/*
 * Builds absolute paths from text and hands out the process's and the engine's standard folders.
 * Text given to a SystemPath passes the base rules and then FullPath, which makes it absolute and
 * folds it without touching the disk. Five of the folders are kept in CachedLocation objects after
 * their first use, while the data and log folders are built, and created if missing, on each call.
 */
#include "framework/services/paths/SystemPath.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/resources/ApplicationFolders.h"

namespace Kestrune {

namespace {

/// The full path of a text, folded lexically (see SystemPath.h).
std::string FullPath(const std::string& text) {
    // Example: "/a/./b/../c//" keeps a and c and gives "/a/c/".
    std::string absolute = text;
    // Relative text uses the current directory at this moment, which can differ from the cached
    // CurrentPath if the process has since changed directory.
    if (absolute.empty() || absolute.front() != BasePath::LinuxDirectorySeparator)
        absolute = std::filesystem::current_path().string() + BasePath::LinuxDirectorySeparator + text;
    const bool trailingSeparator = absolute.back() == BasePath::LinuxDirectorySeparator;

    // The kept segments are views into absolute, which must therefore stay unchanged until full
    // has been built.
    std::vector<std::string_view> kept;
    std::string_view rest = absolute;
    while (!rest.empty()) {
        const std::size_t end = rest.find(BasePath::LinuxDirectorySeparator);
        const std::string_view segment = rest.substr(0, end);
        // When no separator is left, end is npos and end + 1 would wrap to 0, so the last segment
        // has to end the loop explicitly.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (segment.empty() || segment == ".") continue;
        if (segment == "..") {
            // Above the root stays at the root.
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(segment);
    }

    std::string full(1, BasePath::LinuxDirectorySeparator);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (i > 0) full += BasePath::LinuxDirectorySeparator;
        full += kept[i];
    }
    // A trailing separator survives folding, but the root already is one: "/.." and "/" both give
    // "/", not "//".
    if (trailingSeparator && !kept.empty()) full += BasePath::LinuxDirectorySeparator;
    return full;
}

// A folder that already exists is not an error. The path is handed back so that callers can create
// and return in one expression.
SystemPath EnsureFolder(SystemPath folder) {
    std::error_code error;
    std::filesystem::create_directories(BasePath::Manipulator::GetAsString(folder), error);
    if (error)
        throw Engine::IOException("Could not create the folder '" + BasePath::Manipulator::GetAsString(folder) + "': " + error.message());
    return folder;
}

/// A location read once and kept for the run.
class CachedLocation {
public:
    template <typename Make>
    SystemPath Get(Make make) {
        // The lock is held while make runs, so concurrent first calls read the location once. The
        // mutex is not recursive: make must not call Get on the same object.
        const std::lock_guard lock(mutex_);
        // If make throws, value_ stays empty and the next call tries again.
        if (!value_) value_.emplace(make());
        return *value_;
    }

private:
    std::mutex mutex_;
    std::optional<SystemPath> value_;
};

// Each location has its own mutex, which lets ProjectPath call DataPath while it holds the lock of
// projectPath.
CachedLocation currentPath;
CachedLocation dataPath;
CachedLocation projectPath;
CachedLocation streamingAssetsPath;
CachedLocation temporaryCachePath;

} // namespace

SystemPath::SystemPath() { Initialise(std::filesystem::current_path().string()); }

SystemPath::SystemPath(std::string pathString_) { Initialise(std::move(pathString_)); }

// The base rules see the text as the caller gave it; folding comes last, so the stored text is
// always FullPath's result.
std::string SystemPath::ValidateAndFixupPathString(std::string pathStringToFix) const {
    return FullPath(BaseAbsolutePath<SystemPath>::ValidateAndFixupPathString(std::move(pathStringToFix)));
}

SystemPath SystemPath::CurrentPath() {
    return currentPath.Get([] { return SystemPath(std::filesystem::current_path().string()); });
}

SystemPath SystemPath::DataPath() {
    return dataPath.Get([] { return SystemPath(Engine::ApplicationFolders::DataPath()); });
}

SystemPath SystemPath::ProjectPath() {
    // Built from the text, not through Append: ".." is exactly what Append refuses.
    return projectPath.Get([] { return SystemPath(Manipulator::GetAsString(DataPath()) + platformSeparator + ".."); });
}

SystemPath SystemPath::PersistentDataPath() {
    return EnsureFolder(SystemPath(Engine::ApplicationFolders::PersistentDataPath()).AppendRelativePath("Data"));
}

SystemPath SystemPath::LogPath() {
    return EnsureFolder(SystemPath(Engine::ApplicationFolders::PersistentDataPath()).AppendRelativePath("Logs"));
}

SystemPath SystemPath::StreamingAssetsPath() {
    return streamingAssetsPath.Get([] { return SystemPath(Engine::ApplicationFolders::StreamingAssetsPath()); });
}

SystemPath SystemPath::TemporaryCachePath() {
    return temporaryCachePath.Get([] { return SystemPath(Engine::ApplicationFolders::TemporaryCachePath()); });
}

// The constructor does the resolving: text without a leading separator is put behind the current
// directory.
SystemPath SystemPath::CreateFullPath(const BaseRelativePath<void>& relativePath) {
    return SystemPath(Manipulator::GetAsString(relativePath));
}

} // namespace Kestrune
