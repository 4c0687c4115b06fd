#pragma once
// Finds every screen adjustment of its own scene when it is created (inactive objects included) and,
// on its first frame and whenever the screen orientation changes, has each restore its authored
// value and apply the adjustment for the display type and the orientation. The display type is the
// forced one, else the notch type when the device reports a notch display, else nothing is adjusted.
// Adjustments added to the scene after the controller's creation are not adjusted.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Routine.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/data/UiAdjustComponent.h"
#include "ui/data/UiAdjustDisplayType.h"

namespace Kestrune::Ui {

/// The scene's screen-adjustment driver (see the top of this header).
class UiAdjustSceneController : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiAdjustSceneController, EngineWrapper::EngineBehaviour)

public:
    /// None: use the device's answer.
    UiAdjustDisplayType forceAdjustType = UiAdjustDisplayType::None;
    /// Cleared on creation; while true, orientation changes are ignored.
    bool hasForcedScreenOrientation = false;
    Engine::ScreenOrientation lastRecordedScreenOrientation = Engine::ScreenOrientation::Unknown;
    /// The scene's adjustments, in root order and then hierarchy order.
    std::vector<Engine::Ref<UiAdjustComponent>> cachedUiAdjustComponents;

    /// Whether the device reports a notch display.
    static bool DeviceIsIPhoneX();
    /// Adjusts every collected component for the display type and the current orientation; nothing
    /// without a display type.
    void Refresh();

protected:
    void CreationStep() override;
    Engine::Routine FirstFrameStep() override;
    void FrameStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAdjustSceneController>& builder);
};

} // namespace Kestrune::Ui
