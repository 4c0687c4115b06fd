#pragma once
// Left on old panels by an earlier resolution tool; it has no fields and no run-time behaviour
// (in the editor it hides itself from the inspector).

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Kestrune::Ui {

/// An inert leftover component (see the top of this header).
class DeprecatedResolutionConverter : public Engine::Behaviour {
    ENGINE_COMPONENT(DeprecatedResolutionConverter, Engine::Behaviour)
};

} // namespace Kestrune::Ui
