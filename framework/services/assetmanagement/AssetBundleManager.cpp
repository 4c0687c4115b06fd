/*
 * Downloads asset bundles on demand and loads assets out of them for callers that wait in load
 * requests, one per asset name. SetupWith fetches the manifest and then the mapping through this
 * same machinery; until both are there, other names cannot be resolved. Each frame, Update
 * advances the downloader and then the requests. A request resolves its bundle, asks for it and
 * its dependencies, which starts missing downloads, and once all are held loads the asset and
 * answers its entries. Download outcomes come back through callbacks carrying a weak Download
 * token, so a late answer cannot end a newer download.
 */
#include "framework/services/assetmanagement/AssetBundleManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/lang/Registry.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/AssetBundleRequest.h"
#include "engine/resources/bundles/AssetBundleWebRequest.h"
#include "engine/resources/bundles/BundleCache.h"
#include "engine/resources/bundles/Hash128.h"
#include "engine/runtime/Time.h"
#include "framework/core/assetmanagement/NotificationDownloadOfAssetBundlesFailed.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/logging/DebugLogging.h"
#include "framework/services/application/ApplicationHelper.h"

namespace Kestrune::AssetManagement {

namespace {

const char* const kNotReady = "AssetBundleManager is not yet ready";

bool Contains(const std::vector<std::string>& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }

} // namespace

// ---- Errors ----

AssetBundleManager::Error::Error(std::string message) : Message(std::move(message)) {}

void AssetBundleManager::Error::Log() {}

AssetBundleManager::LoadRequest::Error::Error(std::shared_ptr<LoadRequest> failedRequest) : Request(std::move(failedRequest)) {}

void AssetBundleManager::LoadRequest::Error::Log() {}

AssetBundleManager::DefaultDownloader::Entry::Error::Error(std::shared_ptr<Engine::WebRequest> failedRequest) : www(std::move(failedRequest)) {}

void AssetBundleManager::DefaultDownloader::Entry::Error::Log() {}

// ---- DefaultDownloader::Entry ----

AssetBundleManager::DefaultDownloader::Entry::Entry(DefaultDownloader& owner, std::string address, const std::string& hash,
                                                    std::shared_ptr<BundleOperation> bundleOperation)
    : downloader(&owner), url(std::move(address)), operation(std::move(bundleOperation)) {
    www = Engine::AssetBundleWebRequest::GetAssetBundle(url, Engine::Hash128::Parse(hash));
    // The size limit has to be in place before the request is sent.
    www->SetMaxBytes(owner.maxBytes);
    www->SendWebRequest();
}

AssetBundleManager::DefaultDownloader::Entry::Entry(DefaultDownloader& owner, std::string address, std::uint32_t crc,
                                                    std::shared_ptr<BundleOperation> bundleOperation)
    : downloader(&owner), url(std::move(address)), operation(std::move(bundleOperation)) {
    www = Engine::AssetBundleWebRequest::GetAssetBundle(url, 0, crc);
    www->SetMaxBytes(owner.maxBytes);
    www->SendWebRequest();
}

// True tells the downloader that the entry has ended and can leave the map, after which it is not
// updated again. An error counts as a failure even before the request is done, and so does a
// finished request that yields no bundle.
bool AssetBundleManager::DefaultDownloader::Entry::Update() {
    if (!www->error().empty() || (www->isDone() && !Engine::AssetBundleWebRequest::GetContent(*www))) {
        operation->OnFailed(std::make_shared<Error>(www));
        return true;
    }
    if (!www->isDone()) return false;
    operation->OnComplete(Engine::AssetBundleWebRequest::GetContent(*www));
    return true;
}

bool AssetBundleManager::DefaultDownloader::Entry::Cancel() {
    // Removal comes first and decides whether the cancel counts: an entry that is no longer in the
    // map gives false and its operation hears nothing. It also means that the address is free
    // again by the time OnCancel runs.
    if (downloader == nullptr || !downloader->Remove(*this)) return false;
    downloader = nullptr;
    if (!www->isDone()) www->Dispose();
    operation->OnCancel();
    return true;
}

// ---- DefaultDownloader ----

static_assert(AssetBundleManager::DefaultDownloader::DefaultMaxBytes == Engine::WebRequest::kDefaultMaxBytes);

AssetBundleManager::DefaultDownloader::DefaultDownloader() = default;

AssetBundleManager::DefaultDownloader::~DefaultDownloader() {
    // Handles share ownership of the entries and can outlive the downloader. Clearing the back
    // pointer makes a later Cancel on such a handle return false instead of reaching a destroyed
    // object. The operations are not called here.
    for (const auto& [address, entry] : downloadMap) {
        entry->downloader = nullptr;
        entry->www->Dispose();
    }
}

bool AssetBundleManager::DefaultDownloader::Ready() {
    // The cache is asked only until it has once said yes; from then on the kept flag answers.
    if (!cacheReady) cacheReady = Engine::BundleCache::Ready();
    return cacheReady;
}

std::string AssetBundleManager::DefaultDownloader::GetDownloadUrl(const std::string& baseUrl, const std::string& assetBundleName) {
    return baseUrl + "/" + assetBundleName;
}

// Downloads are keyed by address, so one address can have only one at a time. Both Download
// overloads call this before they build the entry, because the Entry constructor already sends the
// web request.
void AssetBundleManager::DefaultDownloader::RequireIdle(const std::string& address) const {
    if (downloadMap.contains(address)) throw Engine::InvalidOperationException("Already downloading from: " + address);
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl, const std::string& assetBundleName,
                                                                         const std::string& hash, std::shared_ptr<BundleOperation> operation) {
    const std::string address = GetDownloadUrl(baseUrl, assetBundleName);
    RequireIdle(address);
    return Start(std::make_shared<Entry>(*this, address, hash, std::move(operation)));
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Download(const std::string& baseUrl, const std::string& assetBundleName,
                                                                         std::uint32_t crc, std::shared_ptr<BundleOperation> operation) {
    const std::string address = GetDownloadUrl(baseUrl, assetBundleName);
    RequireIdle(address);
    return Start(std::make_shared<Entry>(*this, address, crc, std::move(operation)));
}

std::shared_ptr<IHandle> AssetBundleManager::DefaultDownloader::Start(std::shared_ptr<Entry> entry) {
    downloadMap.emplace(entry->url, entry);
    return entry;
}

bool AssetBundleManager::DefaultDownloader::Remove(const Entry& entry) {
    const auto found = downloadMap.find(entry.url);
    // The address alone is not enough: after an entry has gone, a newer one may stand under the
    // same address, and it must not be removed on behalf of the old one.
    if (found == downloadMap.end() || found->second.get() != &entry) return false;
    downloadMap.erase(found);
    return true;
}

void AssetBundleManager::DefaultDownloader::Update() {
    updateList.clear();
    for (const auto& [address, entry] : downloadMap) updateList.push_back(address);
    // The callbacks reached from Entry::Update may start or cancel downloads, so the loop walks a
    // copy of the addresses and looks each one up again. An address added during the pass waits
    // for the next update. Moving the list into a local also keeps a nested Update from clearing
    // it under this loop.
    const std::vector<std::string> addresses = std::exchange(updateList, {});
    for (const std::string& address : addresses) {
        const auto found = downloadMap.find(address);
        if (found == downloadMap.end()) continue;
        // This shared pointer keeps the entry alive while its own callback runs, even if that
        // callback takes it out of the map.
        const std::shared_ptr<Entry> entry = found->second;
        bool ended = false;
        try {
            ended = entry->Update();
        } catch (...) {
            // Its outcome has been reported; a throwing receiver must not hear it again next frame.
            if (Remove(*entry)) entry->downloader = nullptr;
            throw;
        }
        if (ended && Remove(*entry)) entry->downloader = nullptr;
    }
}

// ---- LoadRequest ----

AssetBundleManager::LoadRequest::LoadRequest(std::string assetName) : AssetName(std::move(assetName)) {}

std::vector<std::shared_ptr<AssetBundleManager::ILoadEntry>> AssetBundleManager::LoadRequest::DropEntries() {
    // Empties the member list before the caller walks the entries, so a callback that touches the
    // request cannot disturb that walk.
    return std::exchange(loadEntryList, {});
}

void AssetBundleManager::LoadRequest::AddLoadEntry(std::shared_ptr<ILoadEntry> entry) {
    // The request is marked finished before its entries hear the outcome. A callback that loads
    // the same asset again while the request is still in the manager's map gets this very object
    // and is refused here.
    if (finished) throw Engine::InvalidOperationException("It's not possible to load an asset during its own operation actions");
    loadEntryList.push_back(std::move(entry));
}

bool AssetBundleManager::LoadRequest::CancelLoadEntry(ILoadEntry* entry) {
    if (finished) return false;
    const auto found = std::find_if(loadEntryList.begin(), loadEntryList.end(), [&](const auto& listed) { return listed.get() == entry; });
    if (found == loadEntryList.end()) return false;
    // The copy keeps the entry alive past the erase so that OnCancel can run on it. Erasing first
    // means that a second cancel from inside the callback finds nothing. The request itself goes
    // on, even when its list has become empty.
    const std::shared_ptr<ILoadEntry> cancelled = *found;
    loadEntryList.erase(found);
    cancelled->OnCancel();
    return true;
}

bool AssetBundleManager::LoadRequest::OnCancel() {
    if (finished) return false;
    // Set before the callbacks, so that they can neither add entries to this request nor cancel it
    // a second time.
    finished = true;
    for (const std::shared_ptr<ILoadEntry>& entry : DropEntries()) entry->OnCancel();
    return true;
}

// Moves the request through its stages: resolve the bundle name, wait for the bundle and its
// dependencies, start the asynchronous load, wait for it, answer the entries. False means ask
// again next frame, true that the manager may drop the request. The members assetBundle and
// request hold the progress between calls, so a stage that is done is not repeated.
bool AssetBundleManager::LoadRequest::Update(AssetBundleManager& manager) {
    if (finished) return true;
    try {
        if (!assetBundle) {
            std::string assetBundleName;
            // An unknown name fails the entries. Before the manager is ready, though, the lookup
            // throws for names other than the manifest and the mapping; the catch below then
            // passes that exception to the entries and ends the request.
            if (!manager.TryGetAssetBundleName(AssetName, assetBundleName)) {
                finished = true;
                const std::vector<std::shared_ptr<ILoadEntry>> entries = loadEntryList;
                for (const std::shared_ptr<ILoadEntry>& entry : entries) entry->OnFailed(std::make_shared<Error>(shared_from_this()));
                DropEntries();
                return true;
            }
            Engine::Ref<Engine::AssetBundle> found;
            if (manager.TryGetAssetBundle(assetBundleName, found)) assetBundle = found;
        }
        if (!assetBundle) return false;
        if (!request) {
            std::string extension;
            // An asset "hero" with the extension "png" is asked for as "hero.png". The manifest
            // and the mapping have no extension and go by their bare names.
            request = assetBundle->LoadAssetAsync(manager.TryGetAssetExtension(AssetName, extension) ? AssetName + "." + extension : AssetName);
        }
        if (!request->isDone()) return false;
        finished = true;
        // The list stays whole while the callers hear of it: an exception among them reaches all of them.
        const std::vector<std::shared_ptr<ILoadEntry>> entries = loadEntryList;
        const Engine::Ref<Engine::Object> asset = request->asset();
        if (!asset) {
            for (const std::shared_ptr<ILoadEntry>& entry : entries) entry->OnFailed(std::make_shared<Error>(shared_from_this()));
        } else {
            for (const std::shared_ptr<ILoadEntry>& entry : entries) entry->OnComplete(asset);
        }
        DropEntries();
        return true;
    } catch (...) {
        // Also reached when the manager's lookups throw, for example on a dependency cycle or an
        // unlisted bundle, so that one broken request ends by itself and the others are still
        // advanced. An exception thrown by OnException itself is not caught here.
        finished = true;
        const std::exception_ptr exception = std::current_exception();
        for (const std::shared_ptr<ILoadEntry>& entry : DropEntries()) entry->OnException(exception);
        return true;
    }
}

// ---- AssetBundleManager ----

AssetBundleManager::AssetBundleManager() = default;
AssetBundleManager::~AssetBundleManager() = default;

// The manifest's bundle is named after the build's platform, so each use needs the application
// configuration and throws when that cannot be loaded.
std::string AssetBundleManager::ManifestAssetBundleName() const { return ApplicationHelper::CurrentPlatformName(); }

bool AssetBundleManager::Ready() const { return manifest && mapping; }

void AssetBundleManager::CreationStep() {
    Manager::CreationStep();
    loadRequestMap.clear();
    assetBundleMap.clear();
    assetBundleDownloadMap.clear();
    updateLoadRequestList.clear();
    // The manager stays disabled until SetupWith has given it a downloader and enables it.
    SetEnabled(false);
}

void AssetBundleManager::FrameStep() {
    Manager::FrameStep();
    Update();
}

// The downloader doubles as the mark that setup has been done.
void AssetBundleManager::RequireNotSetUp() const {
    if (downloader) throw Engine::InvalidOperationException("Asset Bundle Manager has already been set up");
}

void AssetBundleManager::Setup(const std::string& baseUrl, std::uint32_t crc) { Setup<DefaultDownloader>(baseUrl, crc); }

void AssetBundleManager::SetupWith(const std::string& baseUrl, std::uint32_t crc, std::shared_ptr<IDownloader> newDownloader) {
    url = baseUrl;
    manifestCrc = crc;
    downloader = std::move(newDownloader);
    // No failure callbacks: until both have loaded the manager is simply not ready.
    LoadAsset<Engine::AssetBundleManifest>(
        ManifestAssetName, std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::AssetBundleManifest>>>(
                               [this](const Engine::Ref<Engine::AssetBundleManifest>& loadedManifest) {
                                   // Stored before the mapping is requested, because finding the
                                   // mapping's bundle and dependencies needs the manifest. The
                                   // mapping is a different asset name and so gets a request of
                                   // its own, although the manifest's request is still answering
                                   // its entries here.
                                   manifest = loadedManifest;
                                   LoadAsset<AssetBundleMapping>(MappingAssetName,
                                                                 std::make_shared<DefaultAsynchronousOperation<Engine::Ref<AssetBundleMapping>>>(
                                                                     [this](const Engine::Ref<AssetBundleMapping>& loadedMapping) { mapping = loadedMapping; }));
                               }));
    SetEnabled(true);
}

void AssetBundleManager::SetDownloadErrorHandler(std::shared_ptr<BaseManager::IErrorHandler> downloadErrorHandler) {
    // A handler cannot be replaced directly; a call with null has to clear the old one first. Null
    // is accepted at any time and brings back the timed retries of HandleDownloadError.
    if (downloadErrorHandler && errorHandler) throw Engine::InvalidOperationException("Download error handler has already been set");
    errorHandler = std::move(downloadErrorHandler);
}

std::shared_ptr<AssetBundleManager::LoadRequest> AssetBundleManager::GetLoadRequest(const std::string& assetName) {
    // The lookup creates an empty slot for a new name, which the next line fills. While a request
    // stays in the map, callers asking for the same name share it.
    std::shared_ptr<LoadRequest>& request = loadRequestMap[assetName];
    if (!request) request = std::make_shared<LoadRequest>(assetName);
    return request;
}

bool AssetBundleManager::ContainsAsset(const std::string& assetName) {
    if (!Ready()) throw Engine::InvalidOperationException(kNotReady);
    std::string assetBundleName;
    return TryGetAssetBundleName(assetName, assetBundleName);
}

void AssetBundleManager::Update() {
    if (!downloader) return;
    // Downloads go first, so a bundle that arrives in this frame is already seen by the requests
    // advanced below.
    if (downloader->Ready()) downloader->Update();
    updateLoadRequestList.clear();
    for (const auto& [assetName, request] : loadRequestMap) updateLoadRequestList.push_back(assetName);
    // Request callbacks may add or remove requests, so the loop walks a copy of the names. A name
    // added during the pass is first advanced on the next frame.
    const std::vector<std::string> names = std::exchange(updateLoadRequestList, {});
    for (const std::string& assetName : names) {
        const auto found = loadRequestMap.find(assetName);
        if (found == loadRequestMap.end()) continue;
        const std::shared_ptr<LoadRequest> request = found->second;
        if (!request->Update(*this)) continue;
        // A callback may have replaced or removed the request meanwhile.
        const auto current = loadRequestMap.find(assetName);
        if (current != loadRequestMap.end() && current->second == request) loadRequestMap.erase(current);
    }
}

// The manifest and the mapping are answered first and without a lookup, since the data for a
// lookup only exists once these two have loaded. Other names throw until the manager is ready;
// after that an unknown name clears the output and gives false.
bool AssetBundleManager::TryGetAssetBundleName(const std::string& assetName, std::string& assetBundleName) {
    if (assetName == ManifestAssetName) {
        assetBundleName = ManifestAssetBundleName();
        return true;
    }
    if (assetName == MappingAssetName) {
        assetBundleName = MappingAssetBundleName;
        return true;
    }
    AssetBundleMapping::Value value;
    if (TryGetAssetBundleMappingValue(assetName, value)) {
        assetBundleName = value.bundleName;
        return true;
    }
    assetBundleName.clear();
    return false;
}

bool AssetBundleManager::TryGetAssetBundleMappingValue(const std::string& assetName, AssetBundleMapping::Value& value) {
    if (!Ready())
        throw Engine::InvalidOperationException(
            "Cannot get an asset name before the asset mapping data has been loaded. Check 'Ready' before loading assets.");
    return mapping->assetBundleMapping.TryGetValue(assetName, value);
}

bool AssetBundleManager::TryGetAssetExtension(const std::string& assetName, std::string& assetExtension) {
    assetExtension.clear();
    // Has to return before the lookup, which would throw while these two are themselves still
    // being loaded.
    if (assetName == ManifestAssetName || assetName == MappingAssetName) return false;
    AssetBundleMapping::Value value;
    if (!TryGetAssetBundleMappingValue(assetName, value)) return false;
    assetExtension = value.extension;
    // An empty extension names the entry by the asset name alone, not "<name>.".
    return !assetExtension.empty();
}

std::string AssetBundleManager::GetAssetBundleHash(const std::string& assetBundleName) const {
    // Asks for the manifest only, not for Ready: the mapping's own bundle is fetched by its hash
    // before the mapping exists.
    if (!manifest) throw Engine::InvalidOperationException(kNotReady);
    return manifest->GetAssetBundleHash(assetBundleName).ToString();
}

std::vector<std::string> AssetBundleManager::GetAssetBundleDependencies(const std::string& assetName) {
    if (!Ready()) throw Engine::InvalidOperationException(kNotReady);
    std::string assetBundleName;
    if (!TryGetAssetBundleName(assetName, assetBundleName))
        throw Engine::InvalidOperationException("Invalid call to GetAssetBundleDependencies: Asset: " + assetName + ": not found");
    return AssetBundleDependencies(assetBundleName);
}

// The bundle itself comes first, followed by the dependencies the manifest lists for it. The
// manifest's own bundle, and a bundle asked about before the manifest has loaded, give just
// themselves.
std::vector<std::string> AssetBundleManager::AssetBundleDependencies(const std::string& assetBundleName) const {
    std::vector<std::string> dependencies{assetBundleName};
    if (assetBundleName != ManifestAssetBundleName() && manifest) {
        const std::vector<std::string> all = manifest->GetAllDependencies(assetBundleName);
        dependencies.insert(dependencies.end(), all.begin(), all.end());
    }
    return dependencies;
}

bool AssetBundleManager::IsAssetBundleDownloading(const std::string& assetBundleName) const {
    return assetBundleDownloadMap.contains(assetBundleName);
}

// Succeeds only when the bundle and everything it depends on are held. False is the normal answer
// while downloads run, and the requests ask again each frame; a manifest that cannot be followed
// throws instead.
bool AssetBundleManager::TryGetAssetBundle(const std::string& assetBundleName, Engine::Ref<Engine::AssetBundle>& assetBundle) {
    assetBundle = {};
    // The manifest is checked as a whole first, so that one that cannot be followed starts no download.
    const std::vector<std::string> required = RequiredAssetBundles(assetBundleName);
    // Every bundle is asked for, also after a missing one, so that all missing ones download at once.
    bool ready = true;
    for (const std::string& name : required)
        if (!TryTakeAssetBundle(name)) ready = false;
    if (!ready) return false;
    // The required list contains the bundle itself, so once each name on it has been found the map
    // is sure to have it.
    assetBundle = assetBundleMap.at(assetBundleName);
    return true;
}

// Gives the bundle and its dependencies, each dependency ahead of the bundles that need it. If A
// needs B and C, and both of those need D, the result is D, B, C, A: D is already marked done
// under B, so C does not enter it again.
std::vector<std::string> AssetBundleManager::RequiredAssetBundles(const std::string& assetBundleName) const {
    const std::string manifestBundleName = ManifestAssetBundleName();
    if (assetBundleName == manifestBundleName) return {assetBundleName};
    if (!manifest) throw Engine::InvalidOperationException(kNotReady);

    // Depth first over an explicit stack, each bundle once: a downloaded manifest may be deep, or
    // share its bundles so widely that following every path would never end.
    enum class Mark { Open, Done };
    // One bundle on the current path; next is the index of the dependency to visit next, and the
    // step is complete when it reaches the end of the list.
    struct Step {
        std::string name;
        std::vector<std::string> dependencies;
        std::size_t next = 0;
    };
    std::unordered_map<std::string, Mark> marks;
    std::vector<Step> path;
    std::vector<std::string> order;
    const auto enter = [&](const std::string& name) {
        const auto marked = marks.find(name);
        if (marked != marks.end()) {
            if (marked->second == Mark::Done) return;
            // An open mark means that the bundle is still on the path, so meeting it again closes
            // a cycle. The text starts at its place on the path: when A needs B and B needs A, it
            // reads A -> B -> A.
            std::string cycle;
            for (auto it = std::find_if(path.begin(), path.end(), [&](const Step& step) { return step.name == name; }); it != path.end(); ++it)
                cycle += it->name + " -> ";
            throw Engine::InvalidOperationException("Asset bundle dependencies form a cycle: " + cycle + name);
        }
        // The manifest bundle is checked by its CRC and needs nothing.
        if (name == manifestBundleName) {
            marks.emplace(name, Mark::Done);
            order.push_back(name);
            return;
        }
        // A bundle without a hash cannot be verified, so it is never fetched.
        if (!manifest->GetAssetBundleHash(name).isValid())
            throw Engine::InvalidOperationException("Asset bundle: " + name + ": is not listed in the manifest");
        marks.emplace(name, Mark::Open);
        path.push_back(Step{name, manifest->GetDirectDependencies(name)});
    };
    enter(assetBundleName);
    while (!path.empty()) {
        Step& top = path.back();
        if (top.next < top.dependencies.size()) {
            // Entering a bundle may push onto the path and so invalidate top. The name is
            // therefore copied out first, and the loop starts over with a fresh reference.
            const std::string dependency = top.dependencies[top.next++];
            enter(dependency);
            continue;
        }
        // The mark has to be set before the next line moves the name away.
        marks[top.name] = Mark::Done;
        order.push_back(std::move(top.name));
        path.pop_back();
    }
    return order;
}

// True only when the bundle is already held. False covers a download that is running, a retry
// delay that has not passed and a download started just now; even one that is answered at once is
// noticed only at the next call.
bool AssetBundleManager::TryTakeAssetBundle(const std::string& assetBundleName) {
    if (const auto found = assetBundleMap.find(assetBundleName); found != assetBundleMap.end()) {
        if (found->second) return true;
        assetBundleMap.erase(found); // unloaded by someone else: fetched again
    }
    if (IsAssetBundleDownloading(assetBundleName)) return false;
    // A bundle whose download failed waits out its delay; the requests keep asking each frame.
    if (const auto retry = downloadRetryMap.find(assetBundleName);
        retry != downloadRetryMap.end() && Engine::Time::unscaledTimeAsDouble() < retry->second.time)
        return false;
    DownloadAssetBundle(assetBundleName);
    return false;
}

void AssetBundleManager::DownloadAssetBundle(const std::string& assetBundleName) {
    if (IsAssetBundleDownloading(assetBundleName))
        throw Engine::InvalidOperationException("Asset bundle: " + assetBundleName + ": is already being downloaded");
    if (!downloader) throw Engine::InvalidOperationException(kNotReady);

    const auto download = std::make_shared<Download>();
    // The callbacks hold the download weakly. Once it has gone, lock gives null, and
    // RemoveDownload and HandleDownloadError ignore the late answer. A strong pointer could also
    // close a ring of ownership from the download through its handle and operation back to itself.
    const std::weak_ptr<Download> weakDownload = download;
    // The callbacks test this reference before they use it, so an answer that comes after the
    // manager has been destroyed does nothing to it.
    const Engine::Ref<AssetBundleManager> self(this);
    auto operation = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::AssetBundle>>>(
        [self, assetBundleName, weakDownload](const Engine::Ref<Engine::AssetBundle>& assetBundle) {
            if (self) self->OnAssetBundleDownloaded(assetBundleName, weakDownload.lock(), assetBundle);
        });
    operation->failedAction += [self, assetBundleName, weakDownload](std::shared_ptr<IError> error) {
        if (error) error->Log();
        if (self) self->HandleDownloadError(assetBundleName, weakDownload.lock());
    };
    operation->cancelAction += [self, assetBundleName, weakDownload] {
        if (!self) return;
        // The waiting requests are cancelled while the download is still listed, so a callback
        // that asks for the same bundle again does not start a second download in the middle of
        // this one's end.
        self->OnAssetBundleDownloadCancelled(assetBundleName);
        self->RemoveDownload(assetBundleName, weakDownload.lock());
    };
    operation->exceptionAction += [self, assetBundleName, weakDownload](std::exception_ptr) {
        if (self) self->HandleDownloadError(assetBundleName, weakDownload.lock());
    };

    // Entered before the call, so that a downloader answering inside it finds the download to end.
    assetBundleDownloadMap[assetBundleName] = download;
    try {
        // The manifest's bundle goes by the CRC given at setup, because the hashes used for the
        // other bundles come from the manifest it carries.
        download->handle = assetBundleName == ManifestAssetBundleName()
                               ? downloader->Download(url, assetBundleName, manifestCrc, operation)
                               : downloader->Download(url, assetBundleName, GetAssetBundleHash(assetBundleName), operation);
    } catch (...) {
        // An entry left behind after a failed start would make the bundle count as downloading,
        // and TryTakeAssetBundle would go on waiting for it without a new attempt.
        RemoveDownload(assetBundleName, download);
        throw;
    }
}

// Name and token must both match, so an answer from an earlier download cannot remove a later one
// of the same bundle. The result tells the caller whether the answer was still current.
bool AssetBundleManager::RemoveDownload(const std::string& assetBundleName, const std::shared_ptr<Download>& download) {
    const auto found = assetBundleDownloadMap.find(assetBundleName);
    if (!download || found == assetBundleDownloadMap.end() || found->second != download) return false;
    assetBundleDownloadMap.erase(found);
    return true;
}

void AssetBundleManager::OnAssetBundleDownloaded(const std::string& assetBundleName, const std::shared_ptr<Download>& download,
                                                 const Engine::Ref<Engine::AssetBundle>& assetBundle) {
    // A completed download without a bundle takes the same path as a failed one.
    if (!assetBundle) {
        HandleDownloadError(assetBundleName, download);
        return;
    }
    if (!RemoveDownload(assetBundleName, download)) return;
    assetBundleMap[assetBundleName] = assetBundle;
    // With the record gone, a later failure of this bundle starts again at the first delay.
    downloadRetryMap.erase(assetBundleName);
}

// Without a handler the download ends here and a time for the next attempt is noted. With one, the
// handler decides when the bundle may be tried again, and no delay is recorded. In both cases an
// answer that is no longer current is ignored.
void AssetBundleManager::HandleDownloadError(const std::string& assetBundleName, const std::shared_ptr<Download>& download) {
    if (!errorHandler) {
        if (!RemoveDownload(assetBundleName, download)) return;
        // Tried again by the requests that wait for it, once the delay has passed.
        Retry& retry = downloadRetryMap[assetBundleName];
        // Failures in a row double the wait until it reaches the maximum: a first delay of d is
        // followed by 2d and then 4d. The unscaled clock keeps the wait independent of the time
        // scale.
        retry.delay = retry.delay <= 0.0 ? FirstRetryDelay : std::min(retry.delay * 2.0, MaximumRetryDelay);
        retry.time = Engine::Time::unscaledTimeAsDouble() + retry.delay;
        return;
    }
    const auto found = assetBundleDownloadMap.find(assetBundleName);
    // Checked before the notification, so that an outdated failure neither notifies anyone nor
    // reaches the handler.
    if (!download || found == assetBundleDownloadMap.end() || found->second != download) return;
    // Without an initialiser there is nobody to notify, but the handler still hears of it.
    if (notificationManager()) Trigger(NotificationDownloadOfAssetBundlesFailed());
    const Engine::Ref<AssetBundleManager> self(this);
    const std::weak_ptr<Download> weakDownload = download;
    // The bundle stays marked as downloading until the handler allows a new attempt.
    errorHandler->OnError(this, "Download of asset bundle failed: " + assetBundleName, Engine::Action<>([self, assetBundleName, weakDownload] {
                              if (self) self->RemoveDownload(assetBundleName, weakDownload.lock());
                          }));
}

// Tells whether a request depends on the given bundle, directly or through another one, so that
// cancelling a download can end the requests that were waiting for it.
bool AssetBundleManager::RequestNeedsAssetBundle(const std::string& assetName, const std::string& assetBundleName) {
    if (Ready()) {
        std::string requestBundleName;
        // The name is resolved first because GetAssetBundleDependencies throws for an unknown
        // asset, which here should just count as not needing the bundle.
        return TryGetAssetBundleName(assetName, requestBundleName) && Contains(GetAssetBundleDependencies(assetName), assetBundleName);
    }
    // Before the mapping only the two special names lead to a bundle.
    if (assetName == ManifestAssetName) return assetBundleName == ManifestAssetBundleName();
    if (assetName == MappingAssetName) return Contains(AssetBundleDependencies(MappingAssetBundleName), assetBundleName);
    return false;
}

void AssetBundleManager::OnAssetBundleDownloadCancelled(const std::string& assetBundleName) {
    // As in Update, the names are copied and each is looked up again, since the cancel callbacks
    // may change the map.
    std::vector<std::string> names;
    for (const auto& [assetName, request] : loadRequestMap) names.push_back(assetName);
    for (const std::string& assetName : names) {
        const auto found = loadRequestMap.find(assetName);
        if (found == loadRequestMap.end() || !RequestNeedsAssetBundle(assetName, assetBundleName)) continue;
        const std::shared_ptr<LoadRequest> request = found->second;
        // A request that is already finished refuses the cancel and is left in the map for the
        // pass that finished it to remove.
        if (!request->OnCancel()) continue;
        const auto current = loadRequestMap.find(assetName);
        if (current != loadRequestMap.end() && current->second == request) loadRequestMap.erase(current);
    }
}

void AssetBundleManager::CancelRequests() {
    // Taking the whole map out first lets the callbacks use the manager without disturbing this
    // loop. Requests they add in the meantime are dropped by the clear at the end.
    const std::map<std::string, std::shared_ptr<LoadRequest>> requests = std::exchange(loadRequestMap, {});
    for (const auto& [assetName, request] : requests) request->OnCancel();
    loadRequestMap.clear();
}

void AssetBundleManager::CancelDownloads() {
    // Cancelling a download can call back into RemoveDownload, which erases from the map, so the
    // loop runs over its own list of shared pointers.
    std::vector<std::shared_ptr<Download>> downloads;
    for (const auto& [assetBundleName, download] : assetBundleDownloadMap) downloads.push_back(download);
    for (const std::shared_ptr<Download>& download : downloads) download->Cancel();
    assetBundleDownloadMap.clear();
}

void AssetBundleManager::OnShutdown() {
    // Requests are cancelled before downloads, so that a cancelled download finds no request left
    // to end. The bundles are unloaded after both, when no request waits for them any more, and
    // the base class is shut down last.
    CancelRequests();
    CancelDownloads();
    const std::map<std::string, Engine::Ref<Engine::AssetBundle>> bundles = std::exchange(assetBundleMap, {});
    for (const auto& [assetBundleName, assetBundle] : bundles)
        if (assetBundle) assetBundle->Unload(false);
    Manager::OnShutdown();
}

void AssetBundleManager::Reflect(Engine::TypeBuilder<AssetBundleManager>& builder) {
    builder.StaticField("LogCategory", &AssetBundleManager::LogCategory).ReadOnly().With<DebugLogging::CategoryAttribute>();
    builder.StaticField("ManifestAssetName", &AssetBundleManager::ManifestAssetName).ReadOnly();
    builder.StaticField("MappingAssetBundleName", &AssetBundleManager::MappingAssetBundleName).ReadOnly();
    builder.StaticField("MappingAssetName", &AssetBundleManager::MappingAssetName).ReadOnly();
    // The setup values and the two loaded objects are registered as fields; the bundle, download
    // and request maps are not.
    builder.Field("url", &AssetBundleManager::url).Private();
    builder.Field("manifestCrc", &AssetBundleManager::manifestCrc).Private();
    // Registered so that unloading unused assets sees the manifest and mapping as used.
    builder.Field("manifest", &AssetBundleManager::manifest).Private();
    builder.Field("mapping", &AssetBundleManager::mapping).Private();
}

} // namespace Kestrune::AssetManagement
