#pragma once
// Marks a scene for the editor's build list; no run-time behaviour.

#include "engine/lang/Reflected.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"

namespace Kestrune::Ui {

/// A build-list marker (see the top of this header).
class AddSceneToBuild : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(AddSceneToBuild, EngineWrapper::EngineBehaviour)
};

} // namespace Kestrune::Ui
