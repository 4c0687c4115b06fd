#include "framework/core/enginewrapper/EngineDataObject.h"

#include "engine/lang/Exception.h"
#include "framework/core/enginewrapper/ObjectWrapper.h"
#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::EngineWrapper {

EngineDataObject::EngineDataObject() = default;
EngineDataObject::~EngineDataObject() = default;

std::string EngineDataObject::ToString() const { return TypeHelper::GetDebugString(*this); }

std::shared_ptr<Execution::AsyncExecutorCollection> EngineDataObject::GetAsynchronousExecutors() {
    return Wrapper().AsynchronousExecutors();
}

void EngineDataObject::Reset() {
    if (wrapper) wrapper->Reset();
}

bool EngineDataObject::IsRegisteredForUpdate(Execution::UpdateType updateType) const {
    return wrapper && wrapper->IsRegisteredForUpdate(updateType);
}

void EngineDataObject::RegisterForUpdate(Execution::UpdateType updateType) { Wrapper().RegisterForUpdate(updateType, this); }

void EngineDataObject::UnregisterForUpdate(Execution::UpdateType updateType) { Wrapper().UnregisterForUpdate(updateType); }

Execution::UpdateState EngineDataObject::OnUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

Execution::UpdateState EngineDataObject::OnLateUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

Execution::UpdateState EngineDataObject::OnFixedUpdate() { throw Engine::InvalidOperationException(Detail::kBaseUpdateCallMessage); }

void EngineDataObject::Dispose() { DisposeWrapper(); }

void EngineDataObject::EnableStep() {
    DisposeWrapper();
    wrapper = std::make_shared<ObjectWrapper<EngineDataObject>>(this);
}

void EngineDataObject::DisableStep() { DisposeWrapper(); }

ObjectWrapper<EngineDataObject>& EngineDataObject::Wrapper() const {
    if (!wrapper) throw Engine::NullReferenceException();
    return *wrapper;
}

void EngineDataObject::DisposeWrapper() {
    const std::shared_ptr<ObjectWrapper<EngineDataObject>> disposed = std::move(wrapper);
    wrapper = nullptr;
    if (disposed) disposed->Dispose();
}

} // namespace Kestrune::EngineWrapper
