#include "framework/core/hierarchy/KestruneRoot.h"

#include "engine/lang/Exception.h"
#include "framework/core/hierarchy/UnhandledExceptionHandler.h"

namespace Kestrune {

KestruneRoot::KestruneRoot() = default;
KestruneRoot::~KestruneRoot() = default;

Engine::Ref<KestruneRoot> KestruneRoot::Instance() { return instance_; }

void KestruneRoot::CreationStep() {
    EngineBehaviour::CreationStep();
    if (instance_) throw Engine::InvalidOperationException("You can only ever instantiate one KestruneRoot.");
    // The engine has no editor preview: a created root is always in a playing application.
    exceptionHandler = std::make_shared<UnhandledExceptionHandler>();
    instance_ = Engine::Ref<KestruneRoot>(this);
}

void KestruneRoot::DestructionStep() {
    if (exceptionHandler) {
        exceptionHandler->Dispose();
        exceptionHandler = nullptr;
    }
    // A refused second root must not take the instance away from the first.
    if (instance_ == this) instance_ = nullptr;
    EngineBehaviour::DestructionStep();
}

} // namespace Kestrune
