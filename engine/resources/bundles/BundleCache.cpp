/*
 * Maps a bundle's URL and its hash, or its version and CRC, to a file path below the persistent
 * data folder, and answers whether a file is there. It does not open or verify cached files;
 * DownloadHandlerAssetBundle does that with the paths made here.
 */
#include "engine/resources/bundles/BundleCache.h"

#include <system_error>

#include "engine/lang/Text.h"
#include "engine/resources/ApplicationFolders.h"
#include "engine/resources/bundles/BundleChecksum.h"

namespace Engine {

std::filesystem::path BundleCache::CachePath() { return std::filesystem::path(ApplicationFolders::PersistentDataPath()) / "BundleCache"; }

bool BundleCache::Ready() {
    std::error_code error;
    const std::filesystem::path folder = CachePath();
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false when the folder already exists, so its result is
    // ignored and the folder itself is tested.
    return !error && std::filesystem::is_directory(folder, error);
}

std::string BundleCache::BundleName(std::string_view url) {
    // The query goes first because it may contain slashes of its own. For "host/v2/hero
    // pack/?from=a/b" the steps leave "host/v2/hero pack/", "host/v2/hero pack", "hero pack" and
    // finally "hero_pack".
    if (const std::size_t end = url.find_first_of("?#"); end != std::string_view::npos) url = url.substr(0, end);
    while (!url.empty() && url.back() == '/') url.remove_suffix(1);
    if (const std::size_t slash = url.rfind('/'); slash != std::string_view::npos) url.remove_prefix(slash + 1);
    std::string name(url);
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    // Never a name that means a folder of its own.
    if (name.empty() || name == "." || name == "..") return "bundle";
    return name;
}

std::filesystem::path BundleCache::EntryPath(std::string_view url, const Hash128& hash) {
    return CachePath() / BundleName(url) / hash.ToString();
}

std::filesystem::path BundleCache::EntryPath(std::string_view url, std::uint32_t version, std::uint32_t crc) {
    // Version 3 with CRC 0x1f gives "v3-crc-0000001f".
    std::string entry = "v";
    entry.append(Text::ToString(version)).append("-crc-").append(BundleChecksum::CrcText(crc));
    return CachePath() / BundleName(url) / entry;
}

bool BundleCache::IsVersionCached(std::string_view url, const Hash128& hash) {
    std::error_code error;
    // A path that cannot be examined counts as not cached, since the error is dropped.
    return std::filesystem::is_regular_file(EntryPath(url, hash), error);
}

bool BundleCache::IsVersionCached(std::string_view url, std::uint32_t version, std::uint32_t crc) {
    std::error_code error;
    return std::filesystem::is_regular_file(EntryPath(url, version, crc), error);
}

bool BundleCache::ClearCache() {
    std::error_code error;
    std::filesystem::remove_all(CachePath(), error);
    // Removing a folder that does not exist is no error, so an absent cache reports true.
    return !error;
}

} // namespace Engine
