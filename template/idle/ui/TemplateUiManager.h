#pragma once
// The template's UI manager as far as the start-up needs it: the initialiser acquires it in its fixed
// place and hands it the data manager (the localisation converter of the panels). The UI data model
// replaces this class with the manager that loads and shows the panels.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"

namespace Template {

class TemplateDataManager;

/// The template's UI manager (see the top of this header).
class TemplateUiManager : public Kestrune::Manager {
    ENGINE_COMPONENT(TemplateUiManager, Kestrune::Manager)

public:
    /// Keeps the data manager whose texts the panels show.
    void SetDataMananger(Engine::Ref<TemplateDataManager> dataManager) { dataManager_ = dataManager; }
    /// The data manager handed over by the initialiser; empty before that.
    Engine::Ref<TemplateDataManager> DataManager() const { return dataManager_; }

private:
    Engine::Ref<TemplateDataManager> dataManager_;
};

} // namespace Template
