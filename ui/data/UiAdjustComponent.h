#pragma once
// The base of the components that move or reshape one UI element for a display type and screen
// orientation; the scene's UiAdjustSceneController calls them on start and on orientation changes.

#include "engine/lang/Reflected.h"
#include "engine/platform/Screen.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/data/UiAdjustDisplayType.h"

namespace Kestrune::Ui {

/// An element's screen adjustment (see the top of this header).
class UiAdjustComponent : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiAdjustComponent, EngineWrapper::EngineBehaviour)

public:
    /// Back to the authored value, then the adjustment for that display type and orientation.
    virtual void AdjustUi(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation) = 0;
};

} // namespace Kestrune::Ui
