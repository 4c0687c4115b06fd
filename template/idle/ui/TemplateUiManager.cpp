#include "template/idle/ui/TemplateUiManager.h"

#include "template/idle/data/TemplateDataManager.h"

namespace Template {

void TemplateUiManager::SetDataMananger(Engine::Ref<TemplateDataManager> dataManager) { dataManager_ = dataManager; }

Engine::Ref<Kestrune::ILocalisationConverter> TemplateUiManager::LocalisationConverter() const { return dataManager_; }

} // namespace Template
