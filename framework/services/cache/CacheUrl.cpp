/*
 * Maps a URL to a place in the download cache and moves files between the downloading and complete
 * states there. The state is the files themselves: nothing is remembered between calls, so each
 * query looks at the disk again. Path is rebuilt from the category, the id and the URL's
 * extension, and the other file operations all start from it.
 */
#include "framework/services/cache/CacheUrl.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/lang/Exception.h"
#include "engine/resources/ApplicationFolders.h"
#include "framework/services/cache/CacheManager.h"

namespace Kestrune {

namespace {

// Plain ASCII ranges, so the locale has no say. Empty text fails, which also turns a name ending
// in a dot into no extension.
bool IsAlphaNumeric(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// The error code overload makes a failed lookup read as false instead of throwing; a directory is
// false too.
bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

CacheUrl::CacheUrl() = default;

CacheUrl::CacheUrl(const std::string& url) : CacheUrl(url, "Internal", GetId(url)) {}

CacheUrl::CacheUrl(const std::string& url, const std::string& category, const std::string& id) {
    if (url.empty()) return;
    if (!IsAlphaNumeric(category) || !IsAlphaNumeric(id)) throw Engine::ArgumentException("Parameters 'category' and 'id' must be alpha-numeric strings");
    uri = Engine::AbsoluteUri::Parse(url);
    category_ = category;
    id_ = id;
}

std::string CacheUrl::GetId(const std::string& url) { return CacheManager::GetFilename(url, {}); }

std::string CacheUrl::Url() const { return uri ? uri->Text() : std::string(); }

// "/clips/intro.tar.gz" gives ".gz"; a dot in a folder name is ignored because only the last
// segment is searched.
std::string CacheUrl::Extension() const {
    if (!uri) return {};
    const std::string& path = uri->LocalPath();
    const std::size_t slash = path.find_last_of("/\\");
    const std::string segment = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = segment.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string extension = segment.substr(dot + 1);
    return IsAlphaNumeric(extension) ? "." + extension : std::string();
}

std::string CacheUrl::Path() const {
    const std::filesystem::path folder = std::filesystem::path(Engine::ApplicationFolders::PersistentDataPath()) / "Kestrune" / "CacheUrl" / category_;
    return (folder / id_).string() + Extension();
}

std::string CacheUrl::FileUrl() const { return Engine::AbsoluteUri::FileUri(std::filesystem::absolute(Path()).string()); }

bool CacheUrl::Complete() const { return FileExists(Path()); }

bool CacheUrl::Incomplete() const { return FileExists(DownloadPath()); }

// True also covers having nothing to move, so it does not prove that Complete() holds.
bool CacheUrl::MarkComplete() const {
    if (!Incomplete()) return true;
    std::error_code error;
    std::filesystem::rename(DownloadPath(), Path(), error);
    return !error;
}

bool CacheUrl::ClearIncomplete() const {
    if (!Incomplete()) return true;
    std::error_code error;
    return std::filesystem::remove(DownloadPath(), error) && !error;
}

} // namespace Kestrune
