/*
 * Grants each cache file to one requester at a time. GetPath enters the first request for a path
 * in the map as its holder and queues later ones behind it; Dispose, called directly or when a
 * write ends, leads to Release, which passes the path and the remaining queue to the next live
 * request or frees the path. The map exists from OnInitialise on, and writes also need the file
 * manager acquired in OnRegister. ExtractAssets goes through the same grants, so it cannot collide
 * with a request for the same path.
 */
#include "framework/services/cache/CacheManager.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/files/File.h"

namespace Kestrune {

namespace {

// Empty text gives false, so GetPath tests for an empty extension before calling this. The
// explicit ranges keep the result independent of the locale.
bool IsAlphaNumeric(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

} // namespace

CacheManager::CacheManager() = default;
CacheManager::~CacheManager() = default;

std::string CacheManager::GetFilename(const std::string& url, const std::string& extension) {
    // The ASCII form of the text: every character outside 7-bit ASCII (a UTF-8 sequence) is one "?".
    std::string ascii;
    ascii.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto byte = static_cast<unsigned char>(url[i]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
            continue;
        }
        ascii.push_back('?');
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        // A character beyond the basic plane is two UTF-16 units, so two question marks.
        if (length == 4) ascii.push_back('?');
        // Skips the continuation bytes of this character, but stops at the end of the text or at a
        // byte of another kind, so a cut-off sequence does not swallow the character after it.
        for (std::size_t k = 1; k < length && i + 1 < url.size() && (static_cast<unsigned char>(url[i + 1]) & 0xC0) == 0x80; ++k) ++i;
    }
    std::string name = Engine::BundleChecksum::ContentHash(ascii).ToString();
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    if (!extension.empty()) name += "." + extension;
    return name;
}

SystemPath CacheManager::GetPath(const std::string& folder, const std::string& url, const std::string& extension) {
    if (!extension.empty() && !IsAlphaNumeric(extension))
        throw Engine::ArgumentException("An extension must hold only letters and digits.", "extension");
    return SystemPath::PersistentDataPath().AppendRelativePath(folder).AppendRelativePath(GetFilename(url, extension));
}

std::shared_ptr<IHandle> CacheManager::GetPath(const std::string& folder, const std::string& url, Engine::Action<std::shared_ptr<IFilePath>> onComplete,
                                               const std::string& extension) {
    return GetPath(GetPath(folder, url, extension), std::move(onComplete));
}

std::shared_ptr<IHandle> CacheManager::GetPath(const SystemPath& path, Engine::Action<std::shared_ptr<IFilePath>> onComplete) {
    if (!activeFilePathMap) throw Engine::InvalidOperationException("Manager has been shut down and cannot be used at this point in time");
    auto request = std::make_shared<FilePath>(path, *this, std::move(onComplete));
    const auto found = activeFilePathMap->find(path);
    if (found == activeFilePathMap->end()) {
        // The request enters the map before its action runs: a request for the same path made
        // inside the action is queued, and the action may already dispose the grant. The iterator
        // is not used after this point for the same reason.
        activeFilePathMap->emplace(path, request);
        if (request->action_) request->action_(request);
        return nullptr;
    }
    const std::shared_ptr<FilePath>& holder = found->second;
    holder->queue.push_back(request);
    // The holder owns its waiters, while a waiter points back only weakly, so the two do not keep
    // each other alive.
    request->queueFilePath = holder;
    return std::make_shared<GetPathHandle>(request);
}

void CacheManager::Release(FilePath& holder) {
    if (!activeFilePathMap) return;
    const auto found = activeFilePathMap->find(holder.path_);
    // Only the request that the map names as holder can pass the path on; for another one the map
    // stays as it is.
    if (found == activeFilePathMap->end() || found->second.get() != &holder) return;
    std::vector<std::shared_ptr<FilePath>> waiting = std::move(holder.queue);
    holder.queue.clear();
    // The next waiting request whose requester still exists becomes the holder.
    while (!waiting.empty()) {
        std::shared_ptr<FilePath> next = waiting.front();
        waiting.erase(waiting.begin());
        // Once this link is gone, Cancel on the request's handle returns false, because there is
        // no wait left to end.
        next->queueFilePath.reset();
        if (next->action_ && !next->action_.TargetAlive()) {
            next->disposed = true;
            continue;
        }
        // With A holding and B, C, D waiting, a B whose target is destroyed is marked disposed, C
        // becomes the holder, and D now points to C, so that D's handle searches the right queue.
        for (const std::shared_ptr<FilePath>& behind : waiting) behind->queueFilePath = next;
        next->queue = std::move(waiting);
        // This may drop the last reference to the old holder, so it is not touched afterwards. The
        // map is updated before the action runs, since the action may release the path again at
        // once.
        found->second = next;
        if (next->action_) next->action_(next);
        return;
    }
    activeFilePathMap->erase(found);
}

void CacheManager::ExtractAssets(const std::string& folder, const std::string& assetPath) {
    const std::vector<Engine::Ref<Engine::TextAsset>> assets = Engine::Resources::LoadAll<Engine::TextAsset>(assetPath);
    for (const Engine::Ref<Engine::TextAsset>& asset : assets) {
        if (!asset) continue;
        const std::string text = asset->text();
        // The asset's own name is used without hashing, so a later request by URL finds this file
        // only if the asset is named as GetFilename would name it.
        const SystemPath path = SystemPath::PersistentDataPath().AppendRelativePath(folder).AppendRelativePath(asset->name());
        // The text is captured by value because the grant may come after this loop has ended, when
        // the path is held by another request.
        GetPath(path, [text](std::shared_ptr<IFilePath> granted) {
            if (granted->Exists()) {
                granted->Dispose();
                return;
            }
            granted->WriteAndDispose(Bytes(text.begin(), text.end()), nullptr);
        });
    }
}

void CacheManager::OnInitialise() {
    Manager::OnInitialise();
    activeFilePathMap = std::make_unique<std::unordered_map<SystemPath, std::shared_ptr<FilePath>>>();
}

void CacheManager::OnRegister() {
    Manager::OnRegister();
    // Without an initialiser the reference stays empty; paths can still be granted, but
    // WriteAndDispose throws.
    fileManager = Initialiser() ? Initialiser()->AcquireManager<FileManager>() : Engine::Ref<FileManager>();
}

void CacheManager::OnShutdown() {
    if (activeFilePathMap) {
        std::vector<std::shared_ptr<FilePath>> holders;
        holders.reserve(activeFilePathMap->size());
        // The copied pointers also keep each holder alive while its cancelled write takes it out
        // of the map.
        for (const auto& [path, holder] : *activeFilePathMap) holders.push_back(holder);
        for (const std::shared_ptr<FilePath>& holder : holders) holder->CancelWrite();
    }
    Manager::OnShutdown();
}

// --- FilePath ------------------------------------------------------------------------------------

CacheManager::FilePath::FilePath(SystemPath path, CacheManager& manager, Engine::Action<std::shared_ptr<IFilePath>> action)
    : path_(std::move(path)), manager_(&manager), action_(std::move(action)) {}

bool CacheManager::FilePath::Exists() const { return Io::File::Exists(path_); }

void CacheManager::FilePath::Dispose() {
    if (disposed) throw Engine::InvalidOperationException("FilePath has already been disposed");
    // Set before Release, which may run the next requester's action, so a repeated Dispose from
    // there throws instead of releasing twice. If the manager is gone, setting the flag is all
    // that happens.
    disposed = true;
    if (CacheManager* owner = manager_.TryGet()) owner->Release(*this);
}

void CacheManager::FilePath::CancelWrite() {
    // The local copy keeps the handle alive during Cancel, since the cancel callback clears the
    // member.
    if (const std::shared_ptr<IHandle> running = handle) running->Cancel();
}

void CacheManager::FilePath::WriteAndDispose(Bytes data, std::shared_ptr<IAsynchronousOperation<>> operation) {
    if (writing) throw Engine::InvalidOperationException("File is already being written");
    if (disposed) throw Engine::InvalidOperationException("FilePath has already been disposed");
    CacheManager* owner = manager_.TryGet();
    FileManager* files = owner ? owner->fileManager.TryGet() : nullptr;
    if (files == nullptr) throw Engine::InvalidOperationException("The cache has no file manager to write with.");
    // Set only after all checks, so a refused call leaves the grant held. It is not reset: one
    // grant allows one write.
    writing = true;
    // The callbacks hold this pointer, so the request outlives a requester that lets go of it
    // during the write.
    std::shared_ptr<FilePath> self = shared_from_this();
    // The grant goes first in every outcome, so that the next waiting request is granted.
    auto release = [self] {
        self->handle = nullptr;
        // The requester may have disposed the grant while the write ran; a second Dispose would
        // throw and keep the operation from hearing the outcome.
        if (!self->disposed) self->Dispose();
    };
    DefaultAsynchronousOperation<> callbacks([release, operation] {
        release();
        if (operation) operation->OnComplete();
    });
    callbacks.failedAction += [release, operation](std::shared_ptr<IError> error) {
        release();
        if (operation) operation->OnFailed(std::move(error));
    };
    callbacks.exceptionAction += [release, operation](std::exception_ptr exception) {
        release();
        if (operation) operation->OnException(std::move(exception));
    };
    callbacks.cancelAction += [release, operation] {
        release();
        if (operation) operation->OnCancel();
    };
    handle = files->WriteFile(path_, std::move(data), std::move(callbacks), true);
}

bool CacheManager::GetPathHandle::Cancel() {
    // Empty when the request was granted, skipped or already cancelled, or when its holder no
    // longer exists.
    const std::shared_ptr<CacheManager::FilePath> holder = FilePath->queueFilePath.lock();
    if (!holder) return false;
    auto& queue = holder->queue;
    // Compares pointers, not paths: all requests in one queue have the same path, so FilePath's
    // own equality would match the first of them.
    const auto found = std::find(queue.begin(), queue.end(), FilePath);
    if (found != queue.end()) queue.erase(found);
    FilePath->queueFilePath.reset();
    return true;
}

} // namespace Kestrune
