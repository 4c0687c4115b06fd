#pragma once
// The download handler of asset bundle requests (AssetBundleWebRequest). Before any connection it
// looks in the download cache (BundleCache.h) and takes a cached file that still verifies. Otherwise
// it keeps the body in memory and, once the transfer succeeded, checks it: the content hash (MD5)
// or the CRC-32 must match what was asked for, and the bytes must read as a bundle; only then does
// the file enter the cache. A body that does not verify fails the request and is neither cached nor
// loaded. On the main thread, when the request completes, the bundle object is made. A cache that
// cannot be written does not fail the request: the bundle still loads, and a warning is logged.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/platform/web/DownloadHandler.h"
#include "engine/resources/bundles/BundleFile.h"
#include "engine/resources/bundles/Hash128.h"

namespace Engine {

class AssetBundle;

/// Receives an asset bundle, through the download cache (see the top of this header).
class DownloadHandlerAssetBundle : public DownloadHandler {
public:
    /// A bundle checked by its content hash, cached under it.
    DownloadHandlerAssetBundle(std::string url, const Hash128& hash);
    /// A bundle checked by its CRC, cached under the version and CRC.
    DownloadHandlerAssetBundle(std::string url, std::uint32_t version, std::uint32_t crc);

    /// The bundle once the request has succeeded; empty before and after a failure.
    Ref<AssetBundle> assetBundle() const { return bundle_; }
    /// Whether the bundle came from the cache without a transfer (once done).
    bool isFromCache() const { return fromCache_; }
    /// The cache file of this bundle.
    const std::filesystem::path& cacheFile() const { return cacheFile_; }

protected:
    bool TryServeLocally(const TransferInfo& info) override;
    bool OnReceive(std::string_view chunk, std::string& error) override;
    bool OnFinish(bool succeeded, std::string& error) override;
    bool OnDeliver(std::string& error) override;

private:
    /// Empty when the bytes match the hash or CRC, else why not.
    std::string Mismatch(std::string_view bytes, std::string_view origin) const;

    std::string url_;
    bool byHash_;
    Hash128 hash_;
    std::uint32_t version_ = 0;
    std::uint32_t crc_ = 0;
    std::filesystem::path cacheFile_;

    std::string body_;
    std::optional<BundleFile> parsed_;
    bool fromCache_ = false;
    std::string cacheWarning_;
    Ref<AssetBundle> bundle_;
};

} // namespace Engine
