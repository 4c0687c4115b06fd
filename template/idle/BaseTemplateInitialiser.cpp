#include "template/idle/BaseTemplateInitialiser.h"

#include "template/idle/TemplateSaveGameManager.h"

namespace Template {

Engine::Ref<Kestrune::SaveGameManager> BaseTemplateInitialiser::SaveGameManager() const { return templateSaveGameManager_; }

void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    templateSaveGameManager_ = AcquireManager<Template::TemplateSaveGameManager>();
}

} // namespace Template
