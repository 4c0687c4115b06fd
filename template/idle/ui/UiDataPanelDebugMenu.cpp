/*
 * Supplies the debug menu data's registration and remapping from one list of its node fields, so
 * the two cannot drift apart.
 */
#include "template/idle/ui/UiDataPanelDebugMenu.h"

#include "engine/lang/Registry.h"

namespace Template {

// Every node field in declaration order, for the registration and the remapping alike.
#define DEBUG_MENU_NODES(X)                                                                                               \
    X(modeSelector) X(debugButtonCell) X(debugButtonList) X(debugButton) X(debugButtonText) X(debugFPSText) X(debugTestText) \
    X(debugInfoText) X(debugCloseButton) X(debugInputToggle) X(debugInput) X(debugInputText) X(debugInputCancelButton)       \
    X(debugInputAcceptButton) X(debugSliderToggle) X(debugInputSlider) X(debugSliderMin) X(debugSliderMax)                   \
    X(debugSliderProgress) X(debugSliderCancelButton) X(debugSliderAcceptButton)

// A field declared in the header but absent from the list is neither registered nor remapped; a
// listed name without a field does not compile.
KESTRUNE_PANEL_NODES(UiDataPanelDebugMenu, DEBUG_MENU_NODES)

#undef DEBUG_MENU_NODES

} // namespace Template
