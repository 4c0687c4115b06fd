#include "framework/core/execution/EngineAsyncExecution.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "framework/core/execution/RoutineExecutor.h"

namespace Kestrune::Execution {

namespace {

constexpr const char* kRoutinesRefusedMessage = "Method is not supported in the Kestrune engine.";

} // namespace

bool EngineAsyncExecution::DebugInfo::TryGetDebugInfoForUpdateType(UpdateType type,
                                                                   std::optional<UpdateCollection::DebugInfo>& info) const {
    info.reset();
    const auto found = owner_->collectionsByType.find(type);
    if (found == owner_->collectionsByType.end()) return false;
    const UpdateCollection* collection = found->second.TryGet();
    if (collection == nullptr) return false;
    info.emplace(*collection);
    return true;
}

std::vector<Engine::Ref<RoutineExecutor>> EngineAsyncExecution::DebugInfo::RoutineExecutors() const {
    std::vector<Engine::Ref<RoutineExecutor>> executors;
    for (const Engine::Ref<RoutineExecutor>& executor : owner_->routinesByExecutor.Keys()) executors.push_back(executor);
    return executors;
}

EngineAsyncExecution::EngineAsyncExecution() = default;
EngineAsyncExecution::~EngineAsyncExecution() = default;

void EngineAsyncExecution::AddUpdateDelegate(const UpdateDelegate& updateDelegate, UpdateType updateType) {
    CollectionOf(updateType).AddDelegate(updateDelegate);
}

void EngineAsyncExecution::RemoveUpdateDelegate(const UpdateDelegate& updateDelegate, UpdateType updateType) {
    if (UpdateCollection* collection = FindCollection(updateType)) collection->RemoveDelegate(updateDelegate);
}

void EngineAsyncExecution::AddUpdateExecutor(UpdateExecutor& executor, UpdateCall call, UpdateType updateType) {
    CollectionOf(updateType).AddExecutor(executor, call);
}

void EngineAsyncExecution::RemoveUpdateExecutor(UpdateExecutor& executor, UpdateType updateType) {
    if (UpdateCollection* collection = FindCollection(updateType)) collection->RemoveExecutor(executor);
}

UpdateCollection& EngineAsyncExecution::CollectionOf(UpdateType updateType) {
    Engine::Ref<UpdateCollection>& collection = collectionsByType[updateType];
    if (!collection) collection = Engine::DataObject::CreateInstance<UpdateCollection>();
    return *collection;
}

UpdateCollection* EngineAsyncExecution::FindCollection(UpdateType updateType) const {
    const auto found = collectionsByType.find(updateType);
    return found == collectionsByType.end() ? nullptr : found->second.TryGet();
}

Engine::RoutineHandle EngineAsyncExecution::CreateRoutineForExecutor(Engine::Routine enumerator, RoutineExecutor& executor) {
    const Engine::RoutineHandle handle = Behaviour::StartRoutine(std::move(enumerator));
    if (!executor.HasEnded()) routinesByExecutor.Add(Engine::Ref<RoutineExecutor>(&executor), handle);
    maxConcurrentRoutines = std::max(maxConcurrentRoutines, static_cast<std::int32_t>(routinesByExecutor.Count()));
    ++totalSpawnedRoutines;
    return handle;
}

void EngineAsyncExecution::CancelRoutineExecutor(const Engine::Ref<RoutineExecutor>& executor) {
    Engine::RoutineHandle handle;
    if (!routinesByExecutor.TryGetValue(executor, handle)) return;
    if (executor->IsExecuting()) Behaviour::StopRoutine(handle);
    routinesByExecutor.Remove(executor);
}

Engine::RoutineHandle EngineAsyncExecution::StartRoutine(Engine::Routine) {
    throw Engine::NotSupportedException(kRoutinesRefusedMessage);
}

void EngineAsyncExecution::StopRoutine(const Engine::RoutineHandle&) { throw Engine::NotSupportedException(kRoutinesRefusedMessage); }

void EngineAsyncExecution::StopAllRoutines() { throw Engine::NotSupportedException(kRoutinesRefusedMessage); }

void EngineAsyncExecution::FrameStep() { RunPass(UpdateType::Update); }

void EngineAsyncExecution::AfterFrameStep() { RunPass(UpdateType::LateUpdate); }

void EngineAsyncExecution::PhysicsStep() { RunPass(UpdateType::FixedUpdate); }

void EngineAsyncExecution::DestructionStep() {
    for (auto& [type, collection] : collectionsByType) Engine::Object::DestroyImmediate(collection);
    collectionsByType.clear();
    Behaviour::DestructionStep();
}

void EngineAsyncExecution::RunPass(UpdateType updateType) {
    if (UpdateCollection* collection = FindCollection(updateType)) collection->Update();
}

} // namespace Kestrune::Execution
