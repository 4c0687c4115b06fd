/*
 * Registers the idle template's UI types with the engine's registry in a single call: the UI
 * manager, the debug menu, busy, overlay and consent panels, and the web view.
 */
#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/BasicTemplateGameManagerGdprPanel.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/idle/ui/UiDataPanelBusy.h"
#include "template/idle/ui/UiDataPanelDebugMenu.h"
#include "template/idle/ui/UiDataPanelOverlay.h"
#include "template/idle/ui/UiDataStorageNodeSelectorDebugMenuMode.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "template/idle/ui/WebView.h"

namespace Template {

void RegisterIdleUiTypes(Engine::Registry& registry) {
    registry.Class<TemplateUiManager>();
    // The panel base is marked abstract, unlike the concrete classes registered around it.
    registry.Class<TemplateUiManager::Panel>().Abstract();
    // The names are written out by hand, so a mode added to the enumeration needs its name added
    // here too.
    registry.Enum<BaseTemplateGameManager::DebugMenuMode>(ENGINE_ENUM_NAMES(Disabled, DebugManager, Console, Stats));
    registry.Class<UiDataStorageNodeSelectorDebugMenuMode>();
    registry.Class<UiDataPanelDebugMenu>();
    registry.Class<UiDataPanelBusy>();
    registry.Class<UiDataPanelOverlay>();
    // Privacy consent and the web view.
    registry.Class<UiDataStorageNodeSelectorGdprMode>();
    // Registration is what brings in the field list from UiDataPanelGdpr::Reflect.
    registry.Class<UiDataPanelGdpr>();
    registry.Class<BasicTemplateGameManager::GdprPanel>();
    registry.Class<WebView>();
}

} // namespace Template
