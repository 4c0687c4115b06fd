#pragma once
// Downloads asset bundles from a server and loads named assets out of them, for the asset manager's
// bundle loader. Two special assets tell it where everything lies: the manifest "AssetBundleManifest"
// in the bundle named after the platform (every bundle with its content hash and dependencies,
// fetched by the CRC given to Setup), and the mapping "data_assetbundle_mapping" in the bundle
// "assetbundle_mapping" (asset name -> bundle and extension). Bundles come from "<base url>/<name>"
// through the engine's download cache, which verifies them.
//
// How the pieces fit:
//   LoadAsset   one LoadRequest per asset name, shared by every caller of that name; each caller
//               holds a LoadEntry, its own cancellable handle.
//   Update      the per-frame pass (only once set up): the downloader's step, then every request's
//               step. A request waits until its bundle and all of that bundle's dependencies are
//               loaded, starting the missing downloads side by side, then loads the asset from the
//               bundle and hands it to its entries.
//   downloads   go through an IDownloader (DefaultDownloader: engine web requests). A failed one is
//               tried again after a delay that doubles per failure of that bundle, from 1 second to
//               60 seconds of unscaled time; with an error handler set it waits instead until the
//               handler's recovery action allows it again.
// The manifest and mapping come from outside, so they are checked before they are followed: a
// bundle that the manifest does not list, or dependencies that lead back to a bundle, fail the
// request that needs them, with nothing downloaded for it; each bundle is visited once per walk, so
// deep or widely shared dependencies cost their size, not their number of paths. The default
// downloader caps each bundle's size (maxBytes); the engine's requests refuse plain http except to
// loopback and cache a bundle only once it matched its hash or CRC. Main thread only.

#include <concepts>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Type.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/assetmanagement/AssetBundleMapping.h"

namespace Engine {
class AssetBundle;
class AssetBundleManifest;
class AssetBundleRequest;
class WebRequest;
} // namespace Engine

namespace Kestrune::AssetManagement {

/// The asset bundle manager (see the top of this header).
class AssetBundleManager : public Manager {
    ENGINE_COMPONENT(AssetBundleManager, Manager)

public:
    /// The receiver of a bundle download.
    using BundleOperation = IAsynchronousOperation<Engine::Ref<Engine::AssetBundle>>;

    /// Fetches asset bundles for the manager.
    class IDownloader {
    public:
        virtual ~IDownloader() = default;
        /// Whether downloads can be made (the per-frame pass steps the downloader only then).
        virtual bool Ready() = 0;
        /// Starts the download of "<baseUrl>/<assetBundleName>", verified by its content hash (hex text).
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, const std::string& hash,
                                                  std::shared_ptr<BundleOperation> operation) = 0;
        /// Starts the download of "<baseUrl>/<assetBundleName>", verified by its CRC.
        virtual std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, std::uint32_t crc,
                                                  std::shared_ptr<BundleOperation> operation) = 0;
        /// The downloader's step of the per-frame pass: reports downloads that have ended.
        virtual void Update() = 0;
    };

    /// The downloader of Setup(baseUrl, crc): engine web requests through the download cache.
    class DefaultDownloader : public IDownloader {
        ENGINE_INTERFACES(IDownloader);

    public:
        /// One running download; cancelling it stops the web request.
        class Entry : public IHandle {
            ENGINE_INTERFACES(IHandle);

        public:
            /// The failure of a download: the web request that failed.
            class Error : public Engine::Reflected, public IError {
                ENGINE_INTERFACES(IError);

                ENGINE_REFLECTED(Error, Engine::Reflected)

            public:
                explicit Error(std::shared_ptr<Engine::WebRequest> failedRequest);
                /// Writes nothing.
                void Log() override;

                /// The failed request (its error text, result and response code tell why).
                std::shared_ptr<Engine::WebRequest> www;
            };

            /// Starts the request for `address` asked by content hash (hex text; FormatException when it is no hash).
            Entry(DefaultDownloader& owner, std::string address, const std::string& hash, std::shared_ptr<BundleOperation> bundleOperation);
            /// Starts the request for `address` asked by version 0 and that CRC.
            Entry(DefaultDownloader& owner, std::string address, std::uint32_t crc, std::shared_ptr<BundleOperation> bundleOperation);

            /// Reports an ended request to the operation; true once it has ended.
            bool Update();
            /// Withdraws the download from its downloader, stops the request and reports OnCancel.
            /// False when the download had already ended or been cancelled.
            bool Cancel() override;

            /// The downloader running it; null once that downloader is gone.
            DefaultDownloader* downloader;
            /// The download address.
            std::string url;
            /// The receiver of the bundle.
            std::shared_ptr<BundleOperation> operation;
            /// The engine's web request for the bundle.
            std::shared_ptr<Engine::WebRequest> www;
        };

        /// A downloader with no downloads.
        DefaultDownloader();
        /// Stops every running request; their operations hear nothing more.
        ~DefaultDownloader() override;
        DefaultDownloader(const DefaultDownloader&) = delete;
        DefaultDownloader& operator=(const DefaultDownloader&) = delete;

        /// The engine's download cache is ready (its folder is made once, not every frame).
        bool Ready() override;
        /// InvalidOperationException ("Already downloading from: <address>") while that address downloads.
        std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, const std::string& hash,
                                          std::shared_ptr<BundleOperation> operation) override;
        /// InvalidOperationException ("Already downloading from: <address>") while that address downloads.
        std::shared_ptr<IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, std::uint32_t crc,
                                          std::shared_ptr<BundleOperation> operation) override;
        /// Steps every running download; ended ones leave.
        void Update() override;

        /// "<baseUrl>/<assetBundleName>".
        static std::string GetDownloadUrl(const std::string& baseUrl, const std::string& assetBundleName);

        /// The most bytes one bundle may have: a longer body fails its download before it is
        /// checked or cached. Applies to downloads started afterwards.
        std::uint64_t maxBytes = DefaultMaxBytes;
        /// The size limit a new downloader starts with (that of the engine's web requests, 256 MiB).
        static constexpr std::uint64_t DefaultMaxBytes = std::uint64_t{256} << 20;

    private:
        std::shared_ptr<IHandle> Start(std::shared_ptr<Entry> entry);
        void RequireIdle(const std::string& address) const;
        /// Takes the entry out when it is still the one under its address.
        bool Remove(const Entry& entry);

        std::map<std::string, std::shared_ptr<Entry>> downloadMap;
        std::vector<std::string> updateList;
        /// The cache folder has been made; asked for each frame, so it is made only until then.
        bool cacheReady = false;
    };

    /// A failure with a message (an asset of the wrong type, a missing component).
    class Error : public Engine::Reflected, public IError {
        ENGINE_REFLECTED(Error, Engine::Reflected)
        ENGINE_INTERFACES(IError);

    public:
        explicit Error(std::string message);
        /// Writes nothing.
        void Log() override;

        /// What went wrong.
        std::string Message;
    };

    /// A load entry of any asset type: the request's view of one caller.
    class ILoadEntry : public IAsynchronousOperation<Engine::Ref<Engine::Object>>, public IHandle {
        ENGINE_INTERFACES(IHandle);
    };

    /// The one load of an asset name, shared by every caller of that name.
    class LoadRequest : public std::enable_shared_from_this<LoadRequest> {
    public:
        /// The failure of a request: the name is unknown, or the bundle holds no such asset.
        class Error : public Engine::Reflected, public IError {
            ENGINE_INTERFACES(IError);

            ENGINE_REFLECTED(Error, Engine::Reflected)

        public:
            explicit Error(std::shared_ptr<LoadRequest> failedRequest);
            /// Writes nothing.
            void Log() override;

            /// The failed request.
            std::shared_ptr<LoadRequest> Request;
        };

        /// A request for that asset name, with no callers yet.
        explicit LoadRequest(std::string assetName);

        /// The request's step of the per-frame pass; true once it has ended.
        bool Update(AssetBundleManager& manager);
        /// Adds a caller. InvalidOperationException ("It's not possible to load an asset during its
        /// own operation actions") once the request has ended.
        void AddLoadEntry(std::shared_ptr<ILoadEntry> entry);
        /// Withdraws one caller, who hears OnCancel; false when the request has ended or the caller is not in it.
        bool CancelLoadEntry(ILoadEntry* entry);
        /// Ends the request: every caller hears OnCancel. False when it had already ended.
        bool OnCancel();
        /// Whether the request has ended.
        bool Finished() const { return finished; }

        /// The asset's name.
        const std::string AssetName;

    private:
        /// Takes the callers out; the request keeps none once it has ended.
        std::vector<std::shared_ptr<ILoadEntry>> DropEntries();

        Engine::Ref<Engine::AssetBundle> assetBundle;
        std::shared_ptr<Engine::AssetBundleRequest> request;
        std::vector<std::shared_ptr<ILoadEntry>> loadEntryList;
        bool finished = false;
    };

    /// One caller of a request, expecting a TAsset: an engine object type, or a component type
    /// (of a scene object asset).
    template <typename TAsset>
    class LoadEntry final : public ILoadEntry {
    public:
        /// The caller's entry in `request`.
        LoadEntry(const std::shared_ptr<LoadRequest>& request, std::shared_ptr<IAsynchronousOperation<Engine::Ref<TAsset>>> operation)
            : Request(request), Operation(std::move(operation)) {}

        /// Passes the asset on as a TAsset, or a scene object's TAsset component; otherwise OnFailed
        /// with an Error naming what was wanted.
        void OnComplete(const Engine::Ref<Engine::Object>& asset) override {
            if (Engine::Ref<TAsset> typed = asset.template As<TAsset>()) {
                Operation->OnComplete(typed);
                return;
            }
            const std::string& requested = Engine::TypeOf<TAsset>().Name();
            if (Engine::Ref<Engine::SceneObject> sceneObject = asset.template As<Engine::SceneObject>()) {
                if (Engine::Ref<TAsset> component = sceneObject->GetComponent(Engine::TypeOf<TAsset>()).template As<TAsset>())
                    Operation->OnComplete(component);
                else
                    Operation->OnFailed(std::make_shared<AssetBundleManager::Error>("Cannot find component of type: " + requested + ": on SceneObject"));
                return;
            }
            const Engine::Object* received = asset.TryGetObject();
            Operation->OnFailed(std::make_shared<AssetBundleManager::Error>("Cannot convert requested object type: Requested type: " + requested +
                                                                            ": Recieved type: " +
                                                                            (received != nullptr ? received->GetType().Name() : "null")));
        }
        /// Passed on.
        void OnFailed(std::shared_ptr<IError> error) override { Operation->OnFailed(std::move(error)); }
        /// Passed on.
        void OnException(std::exception_ptr exception) override { Operation->OnException(std::move(exception)); }
        /// Passed on.
        void OnCancel() override { Operation->OnCancel(); }
        /// Withdraws this caller only (the request goes on).
        bool Cancel() override {
            const std::shared_ptr<LoadRequest> request = Request.lock();
            return request && request->CancelLoadEntry(this);
        }

        /// The shared request (not kept alive by its callers).
        std::weak_ptr<LoadRequest> Request;
        /// The caller's operation.
        std::shared_ptr<IAsynchronousOperation<Engine::Ref<TAsset>>> Operation;
    };

    /// The class's log category.
    static inline const std::string LogCategory = "Kestrune.AssetManagement.AssetBundleManager";
    /// The manifest's asset name.
    static inline const std::string ManifestAssetName = "AssetBundleManifest";
    /// The bundle of the mapping.
    static inline const std::string MappingAssetBundleName = "assetbundle_mapping";
    /// The mapping's asset name.
    static inline const std::string MappingAssetName = "data_assetbundle_mapping";
    /// The first wait before a failed download is tried again, in seconds of unscaled time.
    static constexpr double FirstRetryDelay = 1.0;
    /// The longest wait before a failed download is tried again.
    static constexpr double MaximumRetryDelay = 60.0;

    AssetBundleManager();
    ~AssetBundleManager() override;

    /// The bundle holding the manifest: the current platform's name.
    std::string ManifestAssetBundleName() const;
    /// Both the manifest and the mapping have been loaded.
    bool Ready() const;

    /// Setup<DefaultDownloader>(baseUrl, crc).
    void Setup(const std::string& baseUrl, std::uint32_t crc);
    /// Sets the manager up with a new TDownloader: loads the manifest (its bundle checked by `crc`),
    /// then the mapping, and starts the per-frame pass. InvalidOperationException ("Asset Bundle
    /// Manager has already been set up") when it has been.
    template <typename TDownloader>
        requires std::derived_from<TDownloader, IDownloader> && std::default_initializable<TDownloader>
    void Setup(const std::string& baseUrl, std::uint32_t crc) {
        RequireNotSetUp();
        SetupWith(baseUrl, crc, std::make_shared<TDownloader>());
    }
    /// Sets the handler of failed downloads; an empty one clears it. InvalidOperationException
    /// ("Download error handler has already been set") when one is set.
    void SetDownloadErrorHandler(std::shared_ptr<BaseManager::IErrorHandler> downloadErrorHandler);

    /// Loads the named asset as a TAssetType; the returned handle withdraws this caller only. Every
    /// caller of one name shares one request; the operation hears of it in a later per-frame pass.
    /// InvalidOperationException ("It's not possible to load an asset during its own operation
    /// actions") when called from that name's own callbacks. ArgumentNullException for no operation.
    template <typename TAssetType>
    std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, std::shared_ptr<IAsynchronousOperation<Engine::Ref<TAssetType>>> operation) {
        if (!operation) throw Engine::ArgumentNullException("operation");
        const std::shared_ptr<LoadRequest> request = GetLoadRequest(assetName);
        auto entry = std::make_shared<LoadEntry<TAssetType>>(request, std::move(operation));
        request->AddLoadEntry(entry);
        return entry;
    }
    /// Whether the mapping knows the name. InvalidOperationException ("AssetBundleManager is not yet ready") before Ready.
    bool ContainsAsset(const std::string& assetName);

protected:
    /// The base steps, then empty collections and the component disabled until Setup.
    void CreationStep() override;
    /// Runs the per-frame pass.
    void FrameStep() override;
    /// Cancels the requests, then the downloads, unloads the bundles (keeping the assets loaded
    /// from them), then the base shutdown.
    void OnShutdown() override;
    /// The per-frame pass (see the top of this header).
    virtual void Update();

private:
    /// A download in flight, as the manager keeps it: identifies it to its own callbacks, so a late
    /// or repeated callback never touches a later download of the same bundle.
    class Download : public IHandle {
    public:
        bool Cancel() override { return handle && handle->Cancel(); }
        /// The downloader's handle, once Download has returned.
        std::shared_ptr<IHandle> handle;
    };
    /// When a bundle whose downloads failed may be tried again.
    struct Retry {
        double delay = 0.0;
        double time = 0.0;
    };

    static void Reflect(Engine::TypeBuilder<AssetBundleManager>& builder);

    void RequireNotSetUp() const;
    void SetupWith(const std::string& baseUrl, std::uint32_t crc, std::shared_ptr<IDownloader> newDownloader);
    std::shared_ptr<LoadRequest> GetLoadRequest(const std::string& assetName);

    bool TryGetAssetBundleName(const std::string& assetName, std::string& assetBundleName);
    bool TryGetAssetBundleMappingValue(const std::string& assetName, AssetBundleMapping::Value& value);
    bool TryGetAssetExtension(const std::string& assetName, std::string& assetExtension);
    std::string GetAssetBundleHash(const std::string& assetBundleName) const;
    std::vector<std::string> GetAssetBundleDependencies(const std::string& assetName);
    /// The bundle first, then all of its dependencies from the manifest (none for the manifest bundle).
    std::vector<std::string> AssetBundleDependencies(const std::string& assetBundleName) const;
    bool IsAssetBundleDownloading(const std::string& assetBundleName) const;
    bool TryGetAssetBundle(const std::string& assetBundleName, Engine::Ref<Engine::AssetBundle>& assetBundle);
    /// The bundle and every bundle it needs, each once, dependencies before the bundles that need
    /// them. InvalidOperationException when one of them is not listed in the manifest or the
    /// dependencies lead back to a bundle.
    std::vector<std::string> RequiredAssetBundles(const std::string& assetBundleName) const;
    /// Whether the bundle is loaded; otherwise starts its download unless it runs or waits to be retried.
    bool TryTakeAssetBundle(const std::string& assetBundleName);
    void DownloadAssetBundle(const std::string& assetBundleName);
    void OnAssetBundleDownloaded(const std::string& assetBundleName, const std::shared_ptr<Download>& download,
                                 const Engine::Ref<Engine::AssetBundle>& assetBundle);
    void HandleDownloadError(const std::string& assetBundleName, const std::shared_ptr<Download>& download);
    void OnAssetBundleDownloadCancelled(const std::string& assetBundleName);
    /// Whether the request of that name needs the bundle; never throws (a name not yet resolvable needs none).
    bool RequestNeedsAssetBundle(const std::string& assetName, const std::string& assetBundleName);
    /// Forgets the download when it is still the bundle's current one.
    bool RemoveDownload(const std::string& assetBundleName, const std::shared_ptr<Download>& download);
    void CancelDownloads();
    void CancelRequests();

    std::string url;
    std::uint32_t manifestCrc = 0;
    std::shared_ptr<IDownloader> downloader;
    Engine::Ref<Engine::AssetBundleManifest> manifest;
    Engine::Ref<AssetBundleMapping> mapping;
    std::map<std::string, std::shared_ptr<LoadRequest>> loadRequestMap;
    std::map<std::string, Engine::Ref<Engine::AssetBundle>> assetBundleMap;
    std::map<std::string, std::shared_ptr<Download>> assetBundleDownloadMap;
    std::vector<std::string> updateLoadRequestList;
    std::shared_ptr<BaseManager::IErrorHandler> errorHandler;
    /// Bundles whose last download failed without an error handler.
    std::map<std::string, Retry> downloadRetryMap;
};

} // namespace Kestrune::AssetManagement
