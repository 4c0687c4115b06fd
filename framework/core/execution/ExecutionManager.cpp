#include "framework/core/execution/ExecutionManager.h"

#include "engine/lang/Exception.h"

namespace Kestrune::Execution {

namespace {

void RequireExecutable(const std::shared_ptr<IExecutable>& executable) {
    if (!executable) throw Engine::NullReferenceException("Executable cannot be null");
}

} // namespace

ExecutionManager::ExecutionManager() : executionQueue(std::make_shared<ExecutionQueue>()) {}
ExecutionManager::~ExecutionManager() = default;

void ExecutionManager::EnqueueExecution(std::shared_ptr<IExecutable> executable) {
    RequireExecutable(executable);
    executionQueue->Enqueue(std::move(executable));
}

void ExecutionManager::EnqueueExecution(Engine::Action<> executionAction) {
    if (!executionAction) return;
    EnqueueExecution(std::make_shared<ExecutableAction<>>(std::move(executionAction)));
}

void ExecutionManager::RemoveExecution(std::shared_ptr<IExecutable> executable) {
    RequireExecutable(executable);
    executionQueue->Remove(std::move(executable));
}

void ExecutionManager::FrameStep() {
    Manager::FrameStep();
    executionQueue->Process();
}

void ExecutionManager::OnShutdown() {
    executionQueue->Shutdown();
    Manager::OnShutdown();
}

} // namespace Kestrune::Execution
