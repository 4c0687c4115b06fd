#pragma once
// The download cache of asset bundles: verified bundle files under the persistent data folder,
//
//   <persistent data>/BundleCache/<bundle name>/<content hash, 32 hex digits>     asked by hash
//   <persistent data>/BundleCache/<bundle name>/v<version>-crc-<8 hex digits>     asked by version and CRC
//
// where the bundle name is the last path segment of the bundle's URL (query and fragment dropped;
// characters other than letters, digits, '.', '-' and '_' become '_'). A file enters the cache
// only after the downloaded bytes matched their hash or CRC and read as a bundle, written to a
// temporary sibling, flushed and renamed (AtomicFileWriter), and it is checked again whenever it is
// taken from the cache (a file that no longer matches is removed and the bundle downloaded again).
// Several versions of a bundle may be cached side by side. Safe on any thread.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/resources/bundles/Hash128.h"

namespace Engine {

/// The asset bundle download cache (see the top of this header).
class BundleCache {
public:
    /// The cache's folder: "<persistent data>/BundleCache".
    static std::filesystem::path CachePath();
    /// Whether the cache can be used (its folder exists or could be made).
    static bool Ready();
    /// The folder name a URL's bundle is cached under.
    static std::string BundleName(std::string_view url);
    /// Where the bundle of `url` with that content hash is cached.
    static std::filesystem::path EntryPath(std::string_view url, const Hash128& hash);
    /// Where the bundle of `url` with that version and CRC is cached.
    static std::filesystem::path EntryPath(std::string_view url, std::uint32_t version, std::uint32_t crc);
    /// Whether that bundle is in the cache.
    static bool IsVersionCached(std::string_view url, const Hash128& hash);
    static bool IsVersionCached(std::string_view url, std::uint32_t version, std::uint32_t crc);
    /// Removes every cached bundle; false when something could not be removed.
    static bool ClearCache();
};

} // namespace Engine
