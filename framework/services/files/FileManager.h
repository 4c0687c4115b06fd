#pragma once
// Whole-file reads and writes on the thread pool. A request makes an Operation (a managed object of
// the manager, persisted over deactivation when asked and always for JSON), queues its work item on
// the shared pool and returns the operation as the handle. Exactly one of the caller's callbacks
// runs: completion, failure or exception on the main thread, when the execution queue runs the
// operation in a later frame, or cancel at once on the thread that cancels.
//
// Each operation is its own lock. A worker tests the state and hands the operation to the execution
// queue under it, so a cancel either comes first (the worker then hands nothing over) or finds the
// operation queued and withdraws it: Execute never meets a cancelled operation.
//
// Writes go to a temporary sibling (the target's text, "." and a random number) that is flushed to
// disk and renamed over the target, and the folder is flushed after the rename, so a reader sees the
// old file or the whole new one. A write that fails or is cancelled removes its sibling.
//
// A read of a missing file (its folder exists) fails with an ExceptionError; every other failure,
// a missing folder and a malformed or empty JSON document included, reaches the exception callback.
//
// An outcome that can no longer reach the main thread (the execution manager gone or shut down) is
// logged and dropped; the operation stays with the manager until it is disposed, which reports the
// cancel. Workers never touch engine references: the queue is reached through a pointer whose
// object is kept alive by a weak owner, taken on the main thread at the request.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/ThreadPool.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/core/async/IHandle.h"
#include "framework/core/error/ExceptionError.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/files/File.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

namespace Execution {
class ExecutionManager;
class ExecutionQueue;
} // namespace Execution

/// Background whole-file reads and writes (see the top of this header).
class FileManager : public Manager {
    ENGINE_COMPONENT(FileManager, Manager)

public:
    /// The bytes of a file.
    using Bytes = std::vector<std::uint8_t>;

    /// Where an operation is in its life.
    enum class OperationState : std::int32_t {
        Active = 0,
        Complete = 1,
        Failed = 2,
        Exception = 3,
        Done = 4,
        Cancelled = 5,
        Released = 6,
    };

    /// One request: `Operation<>` writes, `Operation<TData>` reads a TData.
    template <typename TData = void>
    class Operation;

    /// The name of a state ("Active", ...).
    static std::string StateName(OperationState state);

    FileManager();
    ~FileManager() override;

    /// Writes the bytes as the file, making its folder when missing. ArgumentNullException for null callbacks.
    std::shared_ptr<IHandle> WriteFile(const SystemPath& path, Bytes data, std::shared_ptr<IAsynchronousOperation<>> asynchronousOperation,
                                       bool persistDeactivate);
    /// The same with a copy of an operation value as the callbacks.
    std::shared_ptr<IHandle> WriteFile(const SystemPath& path, Bytes data, DefaultAsynchronousOperation<> asynchronousOperation,
                                       bool persistDeactivate);
    /// Reads the whole file. ArgumentNullException for null callbacks.
    std::shared_ptr<IHandle> ReadFile(const SystemPath& path, std::shared_ptr<IAsynchronousOperation<Bytes>> asynchronousOperation,
                                      bool persistDeactivate);
    /// The same with a copy of an operation value as the callbacks.
    std::shared_ptr<IHandle> ReadFile(const SystemPath& path, DefaultAsynchronousOperation<Bytes> asynchronousOperation, bool persistDeactivate);
    /// Writes the object's JSON (public members, type names where needed, not indented) as UTF-8 text.
    template <typename TData>
    std::shared_ptr<IHandle> WriteJsonFile(const SystemPath& path, TData jsonObject, DefaultAsynchronousOperation<> asynchronousOperation);
    /// Reads the file as the JSON of a TData (public members, type names where needed).
    template <typename TData>
    std::shared_ptr<IHandle> ReadJsonFile(const SystemPath& path, DefaultAsynchronousOperation<TData> asynchronousOperation);

protected:
    /// Takes the initialiser's execution manager.
    void OnRegister() override;

private:
    /// The execution queue as a worker reaches it: the queue alone, so a worker never holds (and
    /// never ends) the execution manager, which is a main-thread engine object.
    struct QueueAccess {
        std::weak_ptr<Execution::ExecutionQueue> queue;
    };

    /// A new operation of the manager, persisted when asked, that hands over to the current queue.
    template <typename TData>
    std::shared_ptr<Operation<TData>> Begin(std::shared_ptr<IAsynchronousOperation<TData>> asynchronousOperation, bool persist);
    /// Queues the work item; a pool that refuses it ends the operation with that exception.
    template <typename TData, typename Work>
    static void Queue(const std::shared_ptr<Operation<TData>>& operation, Work work);
    /// The write's steps after the bytes are known: sibling, test, rename, hand-over.
    static void WriteThroughSibling(const std::shared_ptr<Operation<>>& operation, const SystemPath& path, const std::string& bytes);
    /// Stores a read's failure as an error (a missing file) or an exception (anything else).
    template <typename TData>
    static void HandleReadFailure(Operation<TData>& operation, std::exception_ptr exception);
    /// Json::JsonException for a file without a JSON document (empty or only white space), which
    /// would otherwise read as a default value.
    static void RequireDocument(const SystemPath& path, const std::string& text);
    /// Whether a read failure is an expected one (a missing file).
    static bool IsExpectedReadFailure(const std::exception_ptr& exception);

    QueueAccess CurrentQueue() const;
    /// Enqueues on the queue (any thread); a queue that is gone or refuses is logged and the
    /// operation dropped. True when it was queued.
    static bool Enqueue(const QueueAccess& queue, std::shared_ptr<Execution::IExecutable> executable);
    /// Withdraws a queued operation (main thread).
    static void Withdraw(const QueueAccess& queue, std::shared_ptr<Execution::IExecutable> executable);
    /// Logs a failure of a callback that cannot be passed on.
    static void LogDropped(const std::exception_ptr& exception);

    /// The initialiser's execution manager, taken at registration.
    Engine::Ref<Execution::ExecutionManager> executionManger;
};

/// One request of the file manager: its callbacks, its outcome and its state.
template <typename TData>
class FileManager::Operation : public ManagedObject<FileManager>, public IHandle, public Execution::IExecutable {
    ENGINE_REFLECTED(Operation, ManagedObject<FileManager>)
    ENGINE_INTERFACES(IHandle, Execution::IExecutable);

    /// What a read stores (nothing for a write).
    using StoredData = std::conditional_t<std::is_void_v<TData>, std::monostate, TData>;

public:
    /// An active operation reporting to the callbacks.
    explicit Operation(std::shared_ptr<IAsynchronousOperation<TData>> callbacks) : asynchronousOperation(std::move(callbacks)) {}

    /// The current state (any thread).
    OperationState State() const { return currentState.load(); }

    /// The work succeeded: state Complete.
    void HandleCompletion()
        requires std::is_void_v<TData>
    {
        SetState(OperationState::Complete);
    }
    /// The read succeeded: stores the data, then state Complete.
    void HandleCompletion(StoredData result)
        requires(!std::is_void_v<TData>)
    {
        const std::lock_guard guard(lock);
        if (Withdrawn()) return;
        data = std::move(result);
        currentState.store(OperationState::Complete);
    }
    /// An expected failure: stores the error, then state Failed.
    void HandleError(std::shared_ptr<IError> failure) {
        const std::lock_guard guard(lock);
        if (Withdrawn()) return;
        error = std::move(failure);
        currentState.store(OperationState::Failed);
    }
    /// Any other failure: stores the exception, then state Exception.
    void HandleException(std::exception_ptr thrown) {
        const std::lock_guard guard(lock);
        if (Withdrawn()) return;
        exception = std::move(thrown);
        currentState.store(OperationState::Exception);
    }

    /// Main thread, from the execution queue: Done, then the callback of the state it had
    /// (Complete, Failed or Exception), then the manager releases the operation.
    /// InvalidOperationException ("Operation is in an unexpected state: <state>") for another state.
    void Execute() override {
        OperationState previous;
        {
            const std::lock_guard guard(lock);
            previous = currentState.exchange(OperationState::Done);
        }
        if (previous != OperationState::Complete && previous != OperationState::Failed && previous != OperationState::Exception)
            throw Engine::InvalidOperationException("Operation is in an unexpected state: " + StateName(previous));
        // Released whatever the callback does; kept here in case the callback disposes the operation.
        const std::shared_ptr<IAsynchronousOperation<TData>> callbacks = asynchronousOperation;
        struct Release {
            Operation& operation;
            ~Release() {
                try {
                    if (Engine::Ref<FileManager> owner = operation.Manager()) owner->ReleaseManagedObject(&operation);
                } catch (...) {
                    LogDropped(std::current_exception());
                }
            }
        } release{*this};
        if (!callbacks) return;
        if (previous == OperationState::Complete) {
            if constexpr (std::is_void_v<TData>) callbacks->OnComplete();
            else callbacks->OnComplete(data);
        } else if (previous == OperationState::Failed) {
            callbacks->OnFailed(error);
        } else {
            callbacks->OnException(exception);
        }
    }

    /// Cancelled, withdrawn from the queue and OnCancel called, unless already Done, Cancelled or
    /// Released (then false).
    bool Cancel() override {
        const std::lock_guard guard(lock);
        const OperationState state = currentState.load();
        if (state == OperationState::Done || state == OperationState::Cancelled || state == OperationState::Released) return false;
        currentState.store(OperationState::Cancelled);
        // Only a handed-over operation can be in the queue; the hand-over and this test share the lock.
        if (handedOver) Withdraw(queue, std::shared_ptr<Execution::IExecutable>(SharedSelf()));
        const std::shared_ptr<IAsynchronousOperation<TData>> callbacks = asynchronousOperation;
        if (callbacks) callbacks->OnCancel();
        return true;
    }

    /// Disposal by the manager: cancels (so a running request reports OnCancel), then Released,
    /// then the managed object's shutdown. A cancel callback that throws is logged; the disposal
    /// goes on.
    void OnShutdown() override {
        // A worker may hold the last reference: the caller's objects must not end on its thread.
        std::shared_ptr<IAsynchronousOperation<TData>> callbacks;
        {
            const std::lock_guard guard(lock);
            try {
                static_cast<void>(Cancel());
            } catch (...) {
                LogDropped(std::current_exception());
            }
            currentState.store(OperationState::Released);
            callbacks = std::move(asynchronousOperation);
            asynchronousOperation = nullptr;
        }
        ManagedObject::OnShutdown();
    }

    /// The caller's callbacks.
    std::shared_ptr<IAsynchronousOperation<TData>> asynchronousOperation;
    /// Set with state Failed.
    std::shared_ptr<IError> error;
    /// Set with state Exception.
    std::exception_ptr exception;
    /// The result of a read, set with state Complete.
    [[no_unique_address]] StoredData data{};

private:
    friend class FileManager;

    /// The internal setter: under the lock, taken unless the operation is Cancelled or Released.
    void SetState(OperationState state) {
        const std::lock_guard guard(lock);
        if (!Withdrawn()) currentState.store(state);
    }
    /// Cancelled or Released (the caller holds the lock or tests without it).
    bool Withdrawn() const {
        const OperationState state = currentState.load();
        return state == OperationState::Cancelled || state == OperationState::Released;
    }
    /// The worker's last step: unless withdrawn, hands the operation to the main-thread queue, under
    /// the lock so that no cancel falls between the test and the hand-over.
    void HandOver() {
        const std::lock_guard guard(lock);
        if (Withdrawn()) return;
        handedOver = Enqueue(queue, std::shared_ptr<Execution::IExecutable>(SharedSelf()));
    }
    std::shared_ptr<Operation> SharedSelf() { return std::static_pointer_cast<Operation>(this->shared_from_this()); }

    std::atomic<OperationState> currentState{OperationState::Active};
    /// The operation's lock; recursive so that a cancel callback may cancel again.
    mutable std::recursive_mutex lock;
    QueueAccess queue;
    bool handedOver = false;
};

template <typename TData>
std::shared_ptr<FileManager::Operation<TData>> FileManager::Begin(std::shared_ptr<IAsynchronousOperation<TData>> asynchronousOperation,
                                                                   bool persist) {
    if (!asynchronousOperation) throw Engine::ArgumentNullException("asynchronousOperation");
    std::shared_ptr<Operation<TData>> operation = CreateManagedObject<FileManager, Operation<TData>>(std::move(asynchronousOperation));
    operation->queue = CurrentQueue();
    if (persist) PersistManagedObject(operation.get());
    return operation;
}

template <typename TData, typename Work>
void FileManager::Queue(const std::shared_ptr<Operation<TData>>& operation, Work work) {
    try {
        Engine::ThreadPool::Shared().Enqueue(std::function<void()>(std::move(work)));
    } catch (...) {
        operation->HandleException(std::current_exception());
        operation->HandOver();
    }
}

template <typename TData>
void FileManager::HandleReadFailure(Operation<TData>& operation, std::exception_ptr exception) {
    if (IsExpectedReadFailure(exception)) operation.HandleError(std::make_shared<Error::ExceptionError>(std::move(exception)));
    else operation.HandleException(std::move(exception));
}

template <typename TData>
std::shared_ptr<IHandle> FileManager::WriteJsonFile(const SystemPath& path, TData jsonObject, DefaultAsynchronousOperation<> asynchronousOperation) {
    std::shared_ptr<Operation<>> operation = Begin<void>(std::make_shared<DefaultAsynchronousOperation<>>(std::move(asynchronousOperation)), true);
    Queue(operation, [operation, path, jsonObject = std::move(jsonObject)] {
        std::string text;
        try {
            text = JsonLibraryHelper::SerialiseObject(jsonObject, false, JsonTypeHandling::Auto, false);
        } catch (...) {
            operation->HandleException(std::current_exception());
            operation->HandOver();
            return;
        }
        if (operation->Withdrawn()) return;
        WriteThroughSibling(operation, path, text);
    });
    return operation;
}

template <typename TData>
std::shared_ptr<IHandle> FileManager::ReadJsonFile(const SystemPath& path, DefaultAsynchronousOperation<TData> asynchronousOperation) {
    std::shared_ptr<Operation<TData>> operation =
        Begin<TData>(std::make_shared<DefaultAsynchronousOperation<TData>>(std::move(asynchronousOperation)), true);
    Queue(operation, [operation, path] {
        try {
            const std::string text = Io::File::ReadAllText(path);
            if (!operation->Withdrawn()) {
                RequireDocument(path, text);
                operation->HandleCompletion(JsonLibraryHelper::DeserialiseObjectOrThrow<TData>(text, false, JsonTypeHandling::Auto));
            }
        } catch (...) {
            HandleReadFailure(*operation, std::current_exception());
        }
        operation->HandOver();
    });
    return operation;
}

} // namespace Kestrune
