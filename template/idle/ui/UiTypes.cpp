#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/idle/ui/UiDataPanelBusy.h"
#include "template/idle/ui/UiDataPanelDebugMenu.h"
#include "template/idle/ui/UiDataPanelOverlay.h"
#include "template/idle/ui/UiDataStorageNodeSelectorDebugMenuMode.h"

namespace Template {

void RegisterIdleUiTypes(Engine::Registry& registry) {
    registry.Class<TemplateUiManager>();
    registry.Class<TemplateUiManager::Panel>().Abstract();
    registry.Enum<BaseTemplateGameManager::DebugMenuMode>(ENGINE_ENUM_NAMES(Disabled, DebugManager, Console, Stats));
    registry.Class<UiDataStorageNodeSelectorDebugMenuMode>();
    registry.Class<UiDataPanelDebugMenu>();
    registry.Class<UiDataPanelBusy>();
    registry.Class<UiDataPanelOverlay>();
}

} // namespace Template
