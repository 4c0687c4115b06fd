#pragma once
// Synchronous folder access by typed path. Failures are the platform's exceptions (see
// FileSystemCalls.h). Listings are sorted by path text, so they do not depend on the order the
// file system keeps.

#include <cstdint>
#include <string>
#include <vector>

namespace Kestrune {
class SystemPath;
} // namespace Kestrune

namespace Kestrune::Io {

/// Folder access by SystemPath (static; see the top of this header).
class Directory {
public:
    Directory() = delete;

    /// How deep a listing goes.
    enum class SearchOption : std::int32_t {
        AllDirectories = 0,
        TopDirectoryOnly = 1,
    };

    /// Makes the folder, with its parents, when it does not exist.
    static void EnsureExists(const SystemPath& path);
    /// Whether a folder exists at the path.
    static bool Exists(const SystemPath& path);
    /// Makes the folder with its parents; nothing when it exists. IOException when a file is in the way.
    static void CreateDirectory(const SystemPath& path);
    /// Deletes the empty folder.
    static void Delete(const SystemPath& path);
    /// Deletes the folder; with everything in it when `recursive`.
    static void Delete(const SystemPath& path, bool recursive);
    /// The folders directly in the folder.
    static std::vector<SystemPath> GetDirectories(const SystemPath& path);
    /// The folders whose names match the pattern ('*' any run, '?' one character), directly in the
    /// folder or at any depth. InvalidOperationException ("Unexpected search option") for another option.
    static std::vector<SystemPath> GetDirectories(const SystemPath& path, const std::string& searchPattern, SearchOption searchOption);
    /// The files directly in the folder.
    static std::vector<SystemPath> GetFiles(const SystemPath& path);
    /// The files whose names match the pattern, directly in the folder or at any depth.
    /// InvalidOperationException ("Unexpected search option") for another option.
    static std::vector<SystemPath> GetFiles(const SystemPath& path, const std::string& searchPattern, SearchOption searchOption);
};

} // namespace Kestrune::Io
