#pragma once
// The template's UI manager: the initialiser acquires it in its fixed place and hands it the data
// manager, whose texts the panels show.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiManager.h"

namespace Template {

class TemplateDataManager;

/// The template's UI manager (see the top of this header).
class TemplateUiManager : public Kestrune::Ui::UiManager {
    ENGINE_COMPONENT(TemplateUiManager, Kestrune::Ui::UiManager)
    ENGINE_INTERFACES(Kestrune::Ui::IUiManager);

public:
    /// Keeps the data manager whose texts the panels show.
    void SetDataMananger(Engine::Ref<TemplateDataManager> dataManager);
    /// The data manager handed over by the initialiser; empty before that.
    Engine::Ref<TemplateDataManager> DataManager() const { return dataManager_; }

    /// The data manager, the source of every panel text.
    Engine::Ref<Kestrune::ILocalisationConverter> LocalisationConverter() const override;
    /// The initialiser's UI sound manager.
    Engine::Ref<Kestrune::Ui::UiSoundManager> SoundManager() const override { return soundManager_; }
    /// Keeps the sound manager acquired by the initialiser.
    void SetSoundManager(Engine::Ref<Kestrune::Ui::UiSoundManager> soundManager) { soundManager_ = soundManager; }

private:
    Engine::Ref<TemplateDataManager> dataManager_;
    Engine::Ref<Kestrune::Ui::UiSoundManager> soundManager_;
};

} // namespace Template
