#pragma once

#include <memory>

#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune {

class UnhandledExceptionHandler;

/// The behaviour of the persistent root object "Kestrune", under which the framework keeps its
/// hidden service objects; at most one exists. Made on demand by HierarchyHelper::kestruneRoot().
class KestruneRoot : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(KestruneRoot, EngineWrapper::EngineBehaviour)

public:
    KestruneRoot();
    ~KestruneRoot() override;

    /// The root; empty until one has been created and again once it is destroyed.
    static Engine::Ref<KestruneRoot> Instance();

protected:
    /// Becomes the instance and listens for unhandled exceptions. InvalidOperationException
    /// ("You can only ever instantiate one KestruneRoot.") when a live root exists already.
    void CreationStep() override;
    /// Stops listening and, when it is the instance, stops being it.
    void DestructionStep() override;

private:
    static inline Engine::Ref<KestruneRoot> instance_;

    std::shared_ptr<UnhandledExceptionHandler> exceptionHandler;
};

} // namespace Kestrune
