/*
 * Tests, makes, deletes and lists folders with POSIX calls and std::filesystem, turning error
 * codes into exceptions through FileSystemCalls::Throw. The listing methods all end in List(),
 * which checks the folder, collects matching entries, and sorts them before converting them to
 * SystemPath. Deletion and listing first call RequireFolder(), so a wrong path fails before
 * anything is touched.
 */
#include "framework/services/files/Directory.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/lang/Exception.h"
#include "framework/services/files/FileSystemCalls.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune::Io {

namespace {

using Calls = FileSystemCalls;

std::string Text(const SystemPath& path) { return BasePath::Manipulator::GetAsString(path); }

// Follows links, so a link to a folder counts as one. A failed stat, whatever its cause, reads as
// false.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Unlike IsFolder(), this keeps the reason: the error of stat when the path cannot be examined,
// ENOTDIR when something other than a folder is there.
void RequireFolder(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) Calls::Throw(errno, path, true);
    if (!S_ISDIR(status.st_mode)) Calls::Throw(ENOTDIR, path, true);
}

/// The entries of the folder that are folders (`folders`) or files and whose names match.
std::vector<SystemPath> List(const SystemPath& path, const std::string& searchPattern, Directory::SearchOption searchOption, bool folders) {
    // A cast can put other numbers into the enum. They are rejected before the file system is
    // asked, even when the folder is missing.
    if (searchOption != Directory::SearchOption::AllDirectories && searchOption != Directory::SearchOption::TopDirectoryOnly)
        throw Engine::InvalidOperationException("Unexpected search option");
    const std::string folder = Text(path);
    RequireFolder(folder);

    std::vector<std::string> found;
    const auto take = [&](const std::filesystem::directory_entry& entry) {
        std::error_code ignored;
        // Whatever is not a folder counts as a file, including a dangling link or an entry whose
        // type cannot be read.
        if (entry.is_directory(ignored) != folders) return;
        // '*' also matches a leading '.', as on other platforms.
        if (::fnmatch(searchPattern.c_str(), entry.path().filename().c_str(), 0) == 0) found.push_back(entry.path().string());
    };
    std::error_code error;
    if (searchOption == Directory::SearchOption::TopDirectoryOnly) {
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) take(*it);
    } else {
        // The recursive iterator does not enter linked folders by default, so a link back to a
        // parent cannot cause an endless walk. A subfolder that cannot be opened ends the walk
        // with an error.
        for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) take(*it);
    }
    // An error midway discards what was found; callers get a complete list or an exception.
    if (error) Calls::Throw(error.value(), folder, true);

    // Plain text order, so "a10" comes before "a2".
    std::sort(found.begin(), found.end());
    std::vector<SystemPath> paths;
    paths.reserve(found.size());
    for (const std::string& text : found) paths.emplace_back(text);
    return paths;
}

} // namespace

void Directory::EnsureExists(const SystemPath& path) {
    if (!Exists(path)) CreateDirectory(path);
}

bool Directory::Exists(const SystemPath& path) { return IsFolder(Text(path)); }

void Directory::CreateDirectory(const SystemPath& path) {
    const std::string text = Text(path);
    std::error_code error;
    std::filesystem::create_directories(text, error);
    if (!error) return;
    // These codes mean that a file stands at the path or in place of one of its parents.
    if (error.value() == EEXIST || error.value() == ENOTDIR) throw Engine::IOException("The file '" + text + "' already exists.");
    Calls::Throw(error.value(), text, true);
}

void Directory::Delete(const SystemPath& path) { Delete(path, false); }

void Directory::Delete(const SystemPath& path, bool recursive) {
    const std::string text = Text(path);
    // Needed for the recursive case above all: remove_all would delete a plain file and would
    // treat a missing path as success.
    RequireFolder(text);
    if (recursive) {
        std::error_code error;
        std::filesystem::remove_all(text, error);
        if (error) Calls::Throw(error.value(), text, true);
        return;
    }
    // POSIX lets rmdir report a folder with contents as either EEXIST or ENOTEMPTY; both are
    // reported as ENOTEMPTY.
    if (::rmdir(text.c_str()) != 0) Calls::Throw(errno == EEXIST ? ENOTEMPTY : errno, text, true);
}

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path) { return GetDirectories(path, "*", SearchOption::TopDirectoryOnly); }

std::vector<SystemPath> Directory::GetDirectories(const SystemPath& path, const std::string& searchPattern, SearchOption searchOption) {
    return List(path, searchPattern, searchOption, true);
}

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path) { return GetFiles(path, "*", SearchOption::TopDirectoryOnly); }

std::vector<SystemPath> Directory::GetFiles(const SystemPath& path, const std::string& searchPattern, SearchOption searchOption) {
    return List(path, searchPattern, searchOption, false);
}

} // namespace Kestrune::Io
