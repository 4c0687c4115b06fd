#pragma once
// What an owner (T, an IObjectWrapperEvents) keeps of the update registry: its executor collection,
// made on first use, and its running update registrations, one per kind. A registration leaves
// the table through its executor's end callbacks, which hold the table weakly, so an executor kept
// beyond its wrapper ends without touching it.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/lang/Exception.h"
#include "framework/core/collections/ItemText.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"
#include "framework/core/execution/AsyncExecutorCollection.h"
#include "framework/core/execution/UpdateDelegate.h"
#include "framework/core/execution/UpdateExecutor.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::EngineWrapper {

/// An owner's share of the update registry (see the top of this header).
template <typename T>
class ObjectWrapper {
public:
    /// The running registration of each kind.
    using ExecutorTable = std::map<Execution::UpdateType, Engine::Ref<Execution::UpdateExecutor>>;

    /// The wrapper of that owner (not owned), with no registrations and no collection yet.
    explicit ObjectWrapper(T* owner) : updateExecutorsByUpdateType(std::make_shared<ExecutorTable>()), owner(owner) {
        static_assert(std::is_base_of_v<IObjectWrapperEvents, T>, "the owner implements IObjectWrapperEvents");
    }
    ObjectWrapper(const ObjectWrapper&) = delete;
    ObjectWrapper& operator=(const ObjectWrapper&) = delete;
    virtual ~ObjectWrapper() = default;

    /// From the next pass of that kind on, calls the instance's OnUpdate, OnLateUpdate or
    /// OnFixedUpdate once per pass until it answers Finished or the registration is cancelled.
    /// ArgumentException for an unknown kind ("Unexpected update-type ...") and for a kind that is
    /// already registered (which then goes on unchanged).
    Engine::Ref<Execution::UpdateExecutor> RegisterForUpdate(Execution::UpdateType updateType, T* instance) {
        Execution::UpdateDelegate call = GetUpdateDelegate(updateType, instance);
        if (updateExecutorsByUpdateType->contains(updateType))
            throw Engine::ArgumentException("An item with the same key has already been added. Key: " + KindText(updateType));
        const std::shared_ptr<Execution::AsyncExecutorCollection> executors = AsynchronousExecutors();
        const Engine::Ref<Execution::UpdateExecutor> executor =
            Execution::UpdateExecutor::Create(std::move(call), updateType, GetUpdateCall(updateType, instance));
        const std::weak_ptr<ExecutorTable> table = updateExecutorsByUpdateType;
        auto leave = [table, updateType](const Engine::Ref<Execution::UpdateExecutor>& ended) {
            const std::shared_ptr<ExecutorTable> live = table.lock();
            if (!live) return;
            const auto entry = live->find(updateType);
            if (entry != live->end() && entry->second == ended) live->erase(entry);
        };
        executor->callbacks->AddOnComplete(leave);
        executor->callbacks->AddOnCancel(leave);
        executor->callbacks->AddOnFailed(
            [leave](const Engine::Ref<Execution::UpdateExecutor>& ended, const std::shared_ptr<IError>&) { leave(ended); });
        executor->callbacks->AddOnException(
            [leave](const Engine::Ref<Execution::UpdateExecutor>& ended, const std::exception_ptr&) { leave(ended); });
        updateExecutorsByUpdateType->emplace(updateType, executor);
        try {
            executors->StartExecutor(executor);
        } catch (...) {
            // Not begun: end it, so that its entry and its place in the collection go with it.
            if (executor->IsExecuting()) executor->Cancel();
            throw;
        }
        return executor;
    }

    /// Cancels the registration of that kind. KeyNotFoundException when there is none.
    void UnregisterForUpdate(Execution::UpdateType updateType) {
        const auto entry = updateExecutorsByUpdateType->find(updateType);
        if (entry == updateExecutorsByUpdateType->end())
            throw Engine::KeyNotFoundException("The given key '" + KindText(updateType) + "' was not present in the dictionary.");
        const Engine::Ref<Execution::IAsyncExecutor> executor = entry->second;
        AsynchronousExecutors()->CancelExecutor(executor);
    }

    /// Whether a registration of that kind is running.
    bool IsRegisteredForUpdate(Execution::UpdateType updateType) const { return updateExecutorsByUpdateType->contains(updateType); }

    /// The owner's executor collection, made on first use.
    const std::shared_ptr<Execution::AsyncExecutorCollection>& AsynchronousExecutors() {
        if (!asynchronousExecutors) asynchronousExecutors = std::make_shared<Execution::AsyncExecutorCollection>();
        return asynchronousExecutors;
    }

    /// Cancels every executor the owner started, update registrations included.
    virtual void Reset() {
        if (asynchronousExecutors) asynchronousExecutors->Reset();
    }

    /// Disposes the collection (cancelling everything), then forgets the registrations and the owner.
    virtual void Dispose() {
        const std::shared_ptr<Execution::AsyncExecutorCollection> collection = std::move(asynchronousExecutors);
        asynchronousExecutors = nullptr;
        try {
            if (collection) collection->Dispose();
        } catch (...) {
            Forget();
            throw;
        }
        Forget();
    }

    /// The call of that kind on the instance: OnUpdate (Update), OnLateUpdate (LateUpdate) or
    /// OnFixedUpdate (FixedUpdate). ArgumentException ("Unexpected update-type " and the kind) otherwise.
    static Execution::UpdateDelegate GetUpdateDelegate(Execution::UpdateType updateType, T* instance) {
        switch (updateType) {
        case Execution::UpdateType::Update: return Execution::UpdateDelegate::Bind<&T::OnUpdate>(instance);
        case Execution::UpdateType::LateUpdate: return Execution::UpdateDelegate::Bind<&T::OnLateUpdate>(instance);
        case Execution::UpdateType::FixedUpdate: return Execution::UpdateDelegate::Bind<&T::OnFixedUpdate>(instance);
        }
        throw Engine::ArgumentException("Unexpected update-type " + KindText(updateType));
    }

protected:
    /// GetUpdateDelegate's call reduced to function and target, which the pass makes directly.
    static Execution::UpdateCall GetUpdateCall(Execution::UpdateType updateType, T* instance) {
        switch (updateType) {
        case Execution::UpdateType::Update: return Execution::UpdateCall::Bind<&T::OnUpdate>(instance);
        case Execution::UpdateType::LateUpdate: return Execution::UpdateCall::Bind<&T::OnLateUpdate>(instance);
        case Execution::UpdateType::FixedUpdate: return Execution::UpdateCall::Bind<&T::OnFixedUpdate>(instance);
        }
        throw Engine::ArgumentException("Unexpected update-type " + KindText(updateType));
    }

    /// The owner's executor collection; null until first used.
    std::shared_ptr<Execution::AsyncExecutorCollection> asynchronousExecutors;
    /// The running registration of each kind.
    std::shared_ptr<ExecutorTable> updateExecutorsByUpdateType;
    /// The owner (not owned).
    T* owner;

private:
    // The kind's name, or its number when it has none.
    static std::string KindText(Execution::UpdateType updateType) { return Collections::Generic::Detail::ItemText(updateType); }

    void Forget() {
        updateExecutorsByUpdateType->clear();
        owner = nullptr;
    }
};

} // namespace Kestrune::EngineWrapper
