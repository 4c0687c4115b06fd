#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/BasicTemplateGameManagerGdprPanel.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/idle/ui/UiDataPanelGdpr.h"
#include "template/idle/ui/UiDataStorageNodeSelectorGdprMode.h"
#include "template/idle/ui/WebView.h"

namespace Template {

void RegisterIdleUiTypes(Engine::Registry& registry) {
    registry.Class<TemplateUiManager>();
    // Privacy consent and the web view.
    registry.Class<UiDataStorageNodeSelectorGdprMode>();
    registry.Class<UiDataPanelGdpr>();
    registry.Class<BasicTemplateGameManager::GdprPanel>();
    registry.Class<WebView>();
}

} // namespace Template
