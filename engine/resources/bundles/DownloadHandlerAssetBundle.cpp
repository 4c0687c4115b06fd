/*
 * Obtains one asset bundle from the cache or from a download, verifies it, and turns it into an
 * AssetBundle. TryServeLocally may fill parsed_ from the cache; otherwise OnReceive gathers the
 * body and OnFinish verifies, parses and caches it. OnDeliver comes last and consumes parsed_,
 * whichever path filled it. Cache trouble is kept in cacheWarning_ and logged on delivery, so it
 * does not fail the request.
 */
#include "engine/resources/bundles/DownloadHandlerAssetBundle.h"

#include <fstream>
#include <system_error>

#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AtomicFileWriter.h"
#include "engine/resources/bundles/BundleCache.h"
#include "engine/resources/bundles/BundleChecksum.h"

namespace Engine {

// cacheFile_ is computed from url_, not from the moved-from parameter, so url_ must stay declared
// before cacheFile_: members initialise in declaration order.
DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, const Hash128& hash)
    : url_(std::move(url)), byHash_(true), hash_(hash), cacheFile_(BundleCache::EntryPath(url_, hash)) {}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, std::uint32_t version, std::uint32_t crc)
    : url_(std::move(url)), byHash_(false), version_(version), crc_(crc), cacheFile_(BundleCache::EntryPath(url_, version, crc)) {}

// Returns an empty string for a match, otherwise the full message. `origin` is a phrase set into
// the sentence, such as "in the cache".
std::string DownloadHandlerAssetBundle::Mismatch(std::string_view bytes, std::string_view origin) const {
    if (byHash_) {
        const Hash128 actual = BundleChecksum::ContentHash(bytes);
        if (actual == hash_) return {};
        return "The asset bundle " + std::string(origin) + " does not match its hash: expected " + hash_.ToString() + ", got " +
               actual.ToString() + ".";
    }
    const std::uint32_t actual = BundleChecksum::Crc(bytes);
    if (actual == crc_) return {};
    return "The asset bundle " + std::string(origin) + " does not match its CRC: expected " + BundleChecksum::CrcText(crc_) + ", got " +
           BundleChecksum::CrcText(actual) + ".";
}

bool DownloadHandlerAssetBundle::TryServeLocally(const TransferInfo& info) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(cacheFile_, error)) return false;
    // Stays empty while the cached file passes; the first failure fills it and skips the remaining
    // checks.
    std::string why;
    const std::uintmax_t size = std::filesystem::file_size(cacheFile_, error);
    auto bytes = std::make_shared<std::string>();
    if (error) {
        why = error.message();
    } else if (info.maxBytes != 0 && size > info.maxBytes) {
        // A limit of 0 means no limit. The size is compared before the buffer is allocated.
        why = "it is larger than the request's limit";
    } else {
        bytes->resize(static_cast<std::size_t>(size));
        std::ifstream stream(cacheFile_, std::ios::binary);
        if (!stream || !stream.read(bytes->data(), static_cast<std::streamsize>(bytes->size()))) why = "it cannot be read";
    }
    if (why.empty()) why = Mismatch(*bytes, "in the cache");
    if (why.empty()) {
        try {
            parsed_ = BundleFile::Parse(std::move(bytes), url_);
            fromCache_ = true;
            return true;
        } catch (const std::exception& e) {
            why = e.what();
        }
    }
    // A cached file that no longer verifies is worth nothing: drop it and download again.
    std::filesystem::remove(cacheFile_, error);
    // Returning false without setting parsed_ leaves the bundle to be downloaded. If storing that
    // download fails too, OnFinish replaces this text.
    cacheWarning_ = "The cached asset bundle '" + cacheFile_.string() + "' was removed and is downloaded again: " + why;
    return false;
}

bool DownloadHandlerAssetBundle::OnReceive(std::string_view chunk, std::string& error) {
    (void)error;
    // The whole body is kept because the checks and Parse need all of it at once.
    body_.append(chunk);
    return true;
}

bool DownloadHandlerAssetBundle::OnFinish(bool succeeded, std::string& error) {
    if (!succeeded) {
        // clear alone may keep the capacity, so shrink_to_fit asks for the memory back.
        body_.clear();
        body_.shrink_to_fit();
        return true;
    }
    const std::string origin = "from '" + url_ + "'";
    // Verification comes before parsing and caching, so mismatched bytes reach neither.
    if (std::string mismatch = Mismatch(body_, origin); !mismatch.empty()) {
        error = std::move(mismatch);
        body_.clear();
        return false;
    }
    auto bytes = std::make_shared<const std::string>(std::move(body_));
    // A moved-from string has an unspecified value; clear makes it empty for certain.
    body_.clear();
    try {
        // Passes a copy of the pointer, as the same bytes are still needed for the cache file.
        parsed_ = BundleFile::Parse(bytes, url_);
    } catch (const std::exception& e) {
        error = "The asset bundle " + origin + " cannot be read: " + e.what();
        return false;
    }
    try {
        AtomicFileWriter::WriteAtomically(cacheFile_, *bytes);
    } catch (const std::exception& e) {
        // The bundle is already verified and parsed, so a full disk costs only the cached copy and
        // the method still succeeds.
        cacheWarning_ = "The asset bundle " + origin + " could not be cached: " + e.what();
    }
    return true;
}

bool DownloadHandlerAssetBundle::OnDeliver(std::string& error) {
    if (!cacheWarning_.empty()) Debug::LogWarning(cacheWarning_);
    if (!parsed_) {
        error = "The asset bundle from '" + url_ + "' was not received.";
        return false;
    }
    bundle_ = AssetBundle::LoadFromParsed(std::move(*parsed_));
    // An optional still holds a value after being moved from. Without the reset, a second call
    // would deliver an emptied bundle instead of reporting the error above.
    parsed_.reset();
    return true;
}

} // namespace Engine
