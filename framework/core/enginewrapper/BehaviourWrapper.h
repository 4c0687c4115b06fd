#pragma once

#include <type_traits>

#include "framework/core/enginewrapper/IBehaviourWrapperEvents.h"
#include "framework/core/enginewrapper/ObjectWrapper.h"

namespace Kestrune::EngineWrapper {

/// The object wrapper of a behaviour, which also knows when the application is quitting.
template <typename T>
class BehaviourWrapper : public ObjectWrapper<T> {
public:
    /// The wrapper of that behaviour (not owned).
    explicit BehaviourWrapper(T* owner) : ObjectWrapper<T>(owner) {
        static_assert(std::is_base_of_v<IBehaviourWrapperEvents, T>, "the owner implements IBehaviourWrapperEvents");
    }

    /// Set (by the owner's quit step) once the application is quitting.
    bool isQuittingApplication = false;
};

} // namespace Kestrune::EngineWrapper
