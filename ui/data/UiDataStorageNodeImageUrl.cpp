/*
 * Downloads the picture behind a URL into the node's texture, by way of a file cache when
 * cacheFolder is set. SetUrl cancels earlier work, then downloads directly or asks the cache
 * manager for a file grant, whose callback picks the cached file or the URL as source. The
 * Download routine fetches, decodes and publishes, and writes fresh bytes to the cache. Cancel
 * raises generation; the callback and the routine compare it with the number they started with and
 * drop late results. Whoever holds a grant must dispose of it or hand it on.
 */
#include "ui/data/UiDataStorageNodeImageUrl.h"

#include <filesystem>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/platform/web/DownloadHandlerBuffer.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/render/Texture.h"
#include "framework/services/paths/FilenameHelper.h"
#include "framework/services/paths/SystemPath.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

using FilePath = std::shared_ptr<Kestrune::CacheManager::IFilePath>;

/// Releases a held cache file when the routine's frame goes, however the routine ends.
class HeldFile {
public:
    explicit HeldFile(FilePath held) : path(std::move(held)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { Release(); }

    /// Releases the grant now.
    void Release() {
        if (const FilePath held = std::exchange(path, nullptr)) held->Dispose();
    }
    /// The grant passes to a write, which releases it when the write ends.
    FilePath Take() { return std::exchange(path, nullptr); }
    const FilePath& Get() const { return path; }

private:
    FilePath path;
};

} // namespace

Engine::Ref<Kestrune::CacheManager> UiDataStorageNodeImageUrl::CacheManager() const {
    const Engine::Ref<UiManager> manager = Manager();
    return manager ? manager->CacheManager() : Engine::Ref<Kestrune::CacheManager>();
}

void UiDataStorageNodeImageUrl::SetUrl(const std::string& value) {
    if (imageUrl.Assigned() && imageUrl.Value() == value) return;
    // Both checks come before any change, so a throw keeps the old URL and its running download.
    if (!Manager()) throw Engine::InvalidOperationException("The image URL '" + identifier + "' has no UI manager to download '" + value + "' with");
    if (cacheFolder.Assigned() && !CacheManager())
        throw Engine::InvalidOperationException("The image URL '" + identifier + "' has a cache folder but no cache manager");
    imageUrl.SetValue(value);
    Cancel();
    ReadFromCacheOrDownload(value);
}

void UiDataStorageNodeImageUrl::Cancel() {
    ++generation;
    if (const std::shared_ptr<IHandle> waiting = std::exchange(handle, nullptr)) {
        waiting->Cancel();
        return;
    }
    if (routine) {
        // Stopping the routine drops its frame, and with it the cache file it holds.
        if (const Engine::Ref<UiManager> manager = Manager()) manager->StopRoutine(routine);
        routine = Engine::RoutineHandle();
    }
}

void UiDataStorageNodeImageUrl::Unset() {
    Cancel();
    texture.Unset();
    imageUrl.Unset();
}

void UiDataStorageNodeImageUrl::OnShutdown() {
    Cancel();
    UiDataStorageNodeRawImage::OnShutdown();
}

void UiDataStorageNodeImageUrl::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeRawImage::RemapReferences(map);
    imageUrl.RemapReference(map);
    cacheFolder.RemapReference(map);
}

void UiDataStorageNodeImageUrl::ReadFromCacheOrDownload(const std::string& url) {
    // An empty folder name counts as no cache: the null path and write as false make this a plain
    // download.
    if (!cacheFolder.Assigned() || cacheFolder.Value().empty()) {
        StartDownload(url, nullptr, false);
        return;
    }
    const Engine::Ref<UiDataStorageNodeImageUrl> self(this);
    const std::uint64_t started = generation;
    // The grant may come at once, inside GetPath, or later; a later one may find the read cancelled.
    handle = CacheManager()->GetPath(
        cacheFolder.Value(), url,
        Engine::Action<FilePath>([self, started, url](FilePath path) {
            UiDataStorageNodeImageUrl* node = self.TryGet();
            // If A was requested at generation 5 and a request for B raised it to 6, A's grant is
            // given back unused; otherwise its file would stay held.
            if (node == nullptr || node->generation != started) {
                path->Dispose();
                return;
            }
            const bool cached = path->Exists();
            // A cached file goes through the same web request as a remote one, by its file URL,
            // and is not written again. The source is worked out before path is moved away.
            const std::string source = cached ? FilenameHelper::GetFileUrl(path->Path()) : url;
            node->StartDownload(source, std::move(path), !cached);
        }),
        "");
}

void UiDataStorageNodeImageUrl::StartDownload(const std::string& source, FilePath path, bool write) {
    handle.reset();
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager) {
        if (path) path->Dispose();
        return;
    }
    routine = manager->StartRoutine(Download(Engine::Ref<UiDataStorageNodeImageUrl>(this), generation, source, std::move(path), write));
}

void UiDataStorageNodeImageUrl::DownloadFailed(const std::string& source, const std::string& error) {
    routine = Engine::RoutineHandle();
    texture.Unset();
    // With the URL unset, SetUrl no longer returns early for it, so the same address can be
    // requested again.
    imageUrl.Unset();
    Engine::Debug::LogWarning("The image of '" + identifier + "' could not be read from " + source + ": " + error, this);
}

Engine::Routine UiDataStorageNodeImageUrl::Download(Engine::Ref<UiDataStorageNodeImageUrl> node, std::uint64_t generation, std::string source,
                                                    FilePath path, bool write) {
    // Taken ahead of the yield, so the frame owns the grant while the request runs and gives it
    // back if the routine is stopped.
    HeldFile held(std::move(path));
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(source);
    co_yield request->SendWebRequest();

    UiDataStorageNodeImageUrl* self = node.TryGet();
    // The node may have gone or been cancelled during the wait, so both are checked before self is
    // used. Leaving here releases the grant through held.
    if (self == nullptr || self->generation != generation) co_return;

    std::string error;
    Engine::Ref<Engine::Texture> downloaded;
    std::vector<std::uint8_t> bytes;
    if (request->result() != Engine::WebRequest::Result::Success) {
        error = request->error();
    } else {
        const auto* buffer = dynamic_cast<const Engine::DownloadHandlerBuffer*>(request->downloadHandler().get());
        const std::string_view body = buffer != nullptr ? buffer->data() : std::string_view();
        // Copied out of the request's buffer because decoding reads the bytes now and the cache
        // write takes them over later.
        bytes.assign(body.begin(), body.end());
        try {
            downloaded = Engine::Texture::FromPNG(source, std::span<const std::uint8_t>(bytes.data(), bytes.size()));
        } catch (const Engine::FormatException& format) {
            error = format.what();
        }
    }
    if (!downloaded) {
        // A cached file that cannot be read is dropped, so the next read downloads it afresh.
        if (held.Get() && !write) {
            std::error_code ignored;
            std::filesystem::remove(BasePath::Manipulator::GetAsString(held.Get()->Path()), ignored);
        }
        held.Release();
        self->DownloadFailed(source, error);
        co_return;
    }
    if (held.Get()) {
        // What is stored is the downloaded bytes, not the decoded texture, and only once they have
        // decoded, so a body that fails to decode is not cached.
        if (write) held.Take()->WriteAndDispose(std::move(bytes), nullptr);
        else held.Release();
    }
    // Cleared before the texture is set, so a Cancel triggered by the new value does not try to
    // stop the routine still running here.
    self->routine = Engine::RoutineHandle();
    self->texture.SetValue(downloaded);
}

void UiDataStorageNodeImageUrl::Reflect(Engine::TypeBuilder<UiDataStorageNodeImageUrl>& builder) {
    builder.Field("imageUrl", &UiDataStorageNodeImageUrl::imageUrl);
    builder.Field("cacheFolder", &UiDataStorageNodeImageUrl::cacheFolder);
}

} // namespace Kestrune::Ui
