#pragma once
// A raw image whose texture comes from a URL, read through the file cache when `cacheFolder` is
// assigned. Setting a URL:
//   1. With a cache folder, the cache file of the URL is requested from the cache manager (the
//      request may wait while someone else holds the file). Once granted: a file that exists is
//      read from its local address and nothing is written; otherwise the URL is downloaded and
//      its bytes are written to the file.
//   2. Without one, the URL is downloaded at once.
// The download is a routine on the UI manager. Only a download that gives a PNG image sets
// `texture` and reaches the cache file. A failed one writes nothing, removes a cached file that
// could not be read, unsets the URL and the texture (so setting the same URL again retries) and
// logs a warning. Whatever ends the routine (the end, a failure, a cancel, a new URL, shutdown)
// releases the cache file it holds.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/core/async/IHandle.h"
#include "framework/services/cache/CacheManager.h"
#include "ui/data/UiDataStorageNodeRawImage.h"

namespace Kestrune::Ui {

/// A raw image downloaded from a URL (see the top of this header).
class UiDataStorageNodeImageUrl : public UiDataStorageNodeRawImage {
    ENGINE_REFLECTED(UiDataStorageNodeImageUrl, UiDataStorageNodeRawImage)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeImageUrl>& builder);

public:
    /// The UI manager's cache manager; null without one.
    Engine::Ref<Kestrune::CacheManager> CacheManager() const;
    /// Nothing when the URL is assigned and equal; otherwise stores it, Cancel(), and starts
    /// reading it (see the top of this header). InvalidOperationException when the node's asset
    /// has no UI manager, or no cache manager while a cache folder is assigned.
    virtual void SetUrl(const std::string& value);
    /// Cancels a waiting cache request, else stops a running download.
    void Cancel();
    /// Cancel(), unsets `texture`, then `imageUrl`.
    void Unset();
    /// Whether a cache request waits or a download runs.
    bool Busy() const { return static_cast<bool>(handle) || routine.IsRunning(); }

    /// Cancel(), then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    StringValue imageUrl;
    StringValue cacheFolder;
    /// The waiting cache request.
    std::shared_ptr<IHandle> handle;
    /// The running download.
    Engine::RoutineHandle routine;

private:
    void ReadFromCacheOrDownload(const std::string& url);
    void StartDownload(const std::string& source, std::shared_ptr<Kestrune::CacheManager::IFilePath> path, bool write);
    void DownloadFailed(const std::string& source, const std::string& error);
    static Engine::Routine Download(Engine::Ref<UiDataStorageNodeImageUrl> node, std::uint64_t generation, std::string source,
                                    std::shared_ptr<Kestrune::CacheManager::IFilePath> path, bool write);

    /// Counts the reads started, so the callbacks of a cancelled one find they are stale.
    std::uint64_t generation = 0;
};

} // namespace Kestrune::Ui
