#include "framework/core/enginewrapper/EngineBehaviour.h"

#include "engine/lang/Exception.h"
#include "framework/core/enginewrapper/BehaviourWrapper.h"

namespace Kestrune::EngineWrapper {

EngineBehaviour::EngineBehaviour() = default;
EngineBehaviour::~EngineBehaviour() = default;

bool EngineBehaviour::isQuittingApplication() const { return isQuittingApplication_; }

std::shared_ptr<Execution::AsyncExecutorCollection> EngineBehaviour::GetAsynchronousExecutors() {
    return Wrapper().AsynchronousExecutors();
}

void EngineBehaviour::Reset() {
    if (wrapper) wrapper->Reset();
}

bool EngineBehaviour::IsRegisteredForUpdate(Execution::UpdateType updateType) const {
    return wrapper && wrapper->IsRegisteredForUpdate(updateType);
}

void EngineBehaviour::RegisterForUpdate(Execution::UpdateType updateType) { Wrapper().RegisterForUpdate(updateType, this); }

void EngineBehaviour::UnregisterForUpdate(Execution::UpdateType updateType) {
    // While quitting, the objects go down in no fixed order; registrations end with their wrappers.
    if (isQuittingApplication_) return;
    Wrapper().UnregisterForUpdate(updateType);
}

Execution::UpdateState EngineBehaviour::OnUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

Execution::UpdateState EngineBehaviour::OnLateUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

Execution::UpdateState EngineBehaviour::OnFixedUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

void EngineBehaviour::CreationStep() { wrapper = std::make_shared<BehaviourWrapper<EngineBehaviour>>(this); }

void EngineBehaviour::DestructionStep() {
    const std::shared_ptr<BehaviourWrapper<EngineBehaviour>> disposed = std::move(wrapper);
    wrapper = nullptr;
    if (disposed) disposed->Dispose();
}

void EngineBehaviour::EnableStep() {}

void EngineBehaviour::DisableStep() {}

void EngineBehaviour::QuitStep() {
    isQuittingApplication_ = true;
    if (wrapper) wrapper->isQuittingApplication = true;
}

BehaviourWrapper<EngineBehaviour>& EngineBehaviour::Wrapper() const {
    if (!wrapper) throw Engine::NullReferenceException();
    return *wrapper;
}

} // namespace Kestrune::EngineWrapper
