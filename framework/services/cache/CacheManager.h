#pragma once
// Exclusive access to cache files named after the MD5 digest of a URL, under the persistent data
// folder. A request for a file is granted at once when nobody holds it, otherwise it waits in the
// holder's queue until the holder releases it (Dispose) or writes it (WriteAndDispose, which
// releases the grant when the write ends, whatever its outcome). Paths compare as typed paths do
// (case-insensitively). Main thread only.
//
// A waiting requester whose completion is bound to an engine object that has been destroyed is
// skipped when its turn comes: the grant goes on to the next one, never to a dead object. Shutdown
// cancels the running writes of a snapshot of the holders, since each cancel releases a grant and
// so edits the map.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperationFailure.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/files/FileManager.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

/// The URL file cache with one holder per file (see the top of this header).
class CacheManager : public Manager {
    ENGINE_COMPONENT(CacheManager, Manager)

public:
    using Bytes = FileManager::Bytes;

    /// A granted cache file; disposing it releases the grant.
    class IFilePath {
    public:
        virtual ~IFilePath() = default;
        /// Whether a file exists at Path.
        virtual bool Exists() const = 0;
        virtual const SystemPath& Path() const = 0;
        /// Writes the file through the file manager, then releases the grant; `operation` (may be
        /// null) then hears the write's outcome.
        virtual void WriteAndDispose(Bytes data, std::shared_ptr<IAsynchronousOperation<>> operation) = 0;
        virtual void Dispose() = 0;
    };

    class FilePath;
    class GetPathHandle;
    class FilePathAsynchronousOperationFailure;
    template <typename TData = void>
    class FilePathAsynchronousOperation;

    CacheManager();
    ~CacheManager() override;

    /// The upper-case hexadecimal MD5 of the URL's ASCII bytes (characters outside 7-bit ASCII
    /// count as "?"), then "." and the extension when it is not empty.
    static std::string GetFilename(const std::string& url, const std::string& extension);
    /// PersistentDataPath / folder / GetFilename(url, extension). ArgumentException ("extension")
    /// for an extension with anything but letters and digits; the folder must stay inside.
    static SystemPath GetPath(const std::string& folder, const std::string& url, const std::string& extension);
    /// Requests the file of GetPath(folder, url, extension): granted at once (onComplete runs
    /// before this returns, and there is no handle) or queued (the handle cancels the wait).
    std::shared_ptr<IHandle> GetPath(const std::string& folder, const std::string& url, Engine::Action<std::shared_ptr<IFilePath>> onComplete,
                                     const std::string& extension);
    /// Seeds the cache from the text assets of the resources folder `assetPath`: each one's file
    /// PersistentDataPath / folder / its name is written unless it exists.
    void ExtractAssets(const std::string& folder, const std::string& assetPath);

    /// The number of held paths.
    std::size_t HeldCount() const { return activeFilePathMap ? activeFilePathMap->size() : 0; }

protected:
    /// Creates the map.
    void OnInitialise() override;
    /// Acquires the file manager its writes go through (it enters the manager map after this one).
    void OnRegister() override;
    /// Cancels the running write of every holder, then the Manager shutdown.
    void OnShutdown() override;

private:
    std::shared_ptr<IHandle> GetPath(const SystemPath& path, Engine::Action<std::shared_ptr<IFilePath>> onComplete);
    /// The release of a grant: the next live waiting request holds the path, or the path is free.
    void Release(FilePath& holder);

    Engine::Ref<FileManager> fileManager;
    std::unique_ptr<std::unordered_map<SystemPath, std::shared_ptr<FilePath>>> activeFilePathMap;
};

/// One request for one path; the grant once it holds the path.
class CacheManager::FilePath : public IFilePath, public std::enable_shared_from_this<FilePath> {
    ENGINE_INTERFACES(IFilePath);

public:
    FilePath(SystemPath path, CacheManager& manager, Engine::Action<std::shared_ptr<IFilePath>> action);

    bool Exists() const override;
    const SystemPath& Path() const override { return path_; }
    /// InvalidOperationException "File is already being written" for a second write.
    void WriteAndDispose(Bytes data, std::shared_ptr<IAsynchronousOperation<>> operation) override;
    /// InvalidOperationException "FilePath has already been disposed" for a second release.
    void Dispose() override;
    /// Cancels the running write, if any.
    void CancelWrite();

    Engine::Ref<CacheManager> Manager() const { return manager_; }
    const Engine::Action<std::shared_ptr<IFilePath>>& Action() const { return action_; }

    friend bool operator==(const FilePath& a, const FilePath& b) { return a.path_ == b.path_; }
    std::int32_t GetHashCode() const { return path_.GetHashCode(); }

private:
    friend class CacheManager;
    friend class GetPathHandle;

    SystemPath path_;
    Engine::Ref<CacheManager> manager_;
    Engine::Action<std::shared_ptr<IFilePath>> action_;
    std::shared_ptr<IHandle> handle;
    bool disposed = false;
    bool writing = false;
    std::vector<std::shared_ptr<FilePath>> queue;
    std::weak_ptr<FilePath> queueFilePath;
};

/// The handle of a waiting request.
class CacheManager::GetPathHandle : public IHandle {
    ENGINE_INTERFACES(IHandle);

public:
    explicit GetPathHandle(std::shared_ptr<CacheManager::FilePath> waiting) : FilePath(std::move(waiting)) {}
    /// Takes the request out of the queue it waits in: true; false when it waits nowhere.
    bool Cancel() override;

    const std::shared_ptr<CacheManager::FilePath> FilePath;
};

/// Releases a grant on failure, exception or cancel, then calls the failure action.
class CacheManager::FilePathAsynchronousOperationFailure : public IAsynchronousOperationFailure {
public:
    FilePathAsynchronousOperationFailure(std::shared_ptr<IFilePath> disposeFilePath, Engine::Action<> onFailure)
        : FilePath(std::move(disposeFilePath)), FailureAction(std::move(onFailure)) {}

    void OnFailed(std::shared_ptr<IError> error) override {
        static_cast<void>(error);
        Fail();
    }
    void OnException(std::exception_ptr exception) override {
        static_cast<void>(exception);
        Fail();
    }
    void OnCancel() override { Fail(); }

    std::shared_ptr<IFilePath> FilePath;
    Engine::Action<> FailureAction;

private:
    void Fail() {
        if (FilePath) FilePath->Dispose();
        if (FailureAction) FailureAction();
    }
};

/// Releases a grant on completion (when asked), then calls the success action; `TData` for a result.
template <typename TData>
class CacheManager::FilePathAsynchronousOperation : public FilePathAsynchronousOperationFailure, public IAsynchronousOperation<TData> {
public:
    FilePathAsynchronousOperation(std::shared_ptr<IFilePath> disposeFilePath, Engine::Action<const TData&> onSuccess, Engine::Action<> onFailure,
                                  bool disposeOnSuccess)
        : FilePathAsynchronousOperationFailure(std::move(disposeFilePath), std::move(onFailure)), SuccessAction(std::move(onSuccess)),
          Dispose(disposeOnSuccess) {}

    void OnComplete(const TData& data) override {
        if (Dispose && FilePath) FilePath->Dispose();
        if (SuccessAction) SuccessAction(data);
    }
    void OnFailed(std::shared_ptr<IError> error) override { FilePathAsynchronousOperationFailure::OnFailed(std::move(error)); }
    void OnException(std::exception_ptr exception) override { FilePathAsynchronousOperationFailure::OnException(std::move(exception)); }
    void OnCancel() override { FilePathAsynchronousOperationFailure::OnCancel(); }

    Engine::Action<const TData&> SuccessAction;
    bool Dispose;
};

template <>
class CacheManager::FilePathAsynchronousOperation<void> : public FilePathAsynchronousOperationFailure, public IAsynchronousOperation<> {
public:
    FilePathAsynchronousOperation(std::shared_ptr<IFilePath> disposeFilePath, Engine::Action<> onSuccess, Engine::Action<> onFailure, bool disposeOnSuccess)
        : FilePathAsynchronousOperationFailure(std::move(disposeFilePath), std::move(onFailure)), SuccessAction(std::move(onSuccess)),
          Dispose(disposeOnSuccess) {}

    void OnComplete() override {
        if (Dispose && FilePath) FilePath->Dispose();
        if (SuccessAction) SuccessAction();
    }
    void OnFailed(std::shared_ptr<IError> error) override { FilePathAsynchronousOperationFailure::OnFailed(std::move(error)); }
    void OnException(std::exception_ptr exception) override { FilePathAsynchronousOperationFailure::OnException(std::move(exception)); }
    void OnCancel() override { FilePathAsynchronousOperationFailure::OnCancel(); }

    Engine::Action<> SuccessAction;
    bool Dispose;
};

} // namespace Kestrune
