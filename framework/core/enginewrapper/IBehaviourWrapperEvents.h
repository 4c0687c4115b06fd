#pragma once

#include "engine/lang/Reflected.h"
#include "framework/core/enginewrapper/IObjectWrapperEvents.h"

namespace Kestrune::EngineWrapper {

/// The owner of a behaviour wrapper: an object-wrapper owner that also hears the application quit.
class IBehaviourWrapperEvents : public IObjectWrapperEvents {
    ENGINE_INTERFACES(IObjectWrapperEvents);

public:
    /// Set once the application has started quitting; never cleared.
    virtual bool isQuittingApplication() const = 0;

protected:
    /// The application is quitting (the engine's quit step).
    virtual void QuitStep() = 0;
};

} // namespace Kestrune::EngineWrapper
