#include "engine/lang/Registry.h"
#include "template/TemplateTypeLists.h"
#include "template/idle/ui/TemplateUiManager.h"
#include "template/idle/ui/UiRenderTextureManager.h"
#include "template/idle/ui/UiSoundManager.h"

namespace Template {

void RegisterIdleUiTypes(Engine::Registry& registry) {
    registry.Class<TemplateUiManager>();
    registry.Class<UiRenderTextureManager>();
    registry.Class<UiSoundManager>();
}

} // namespace Template
