#pragma once
// The template's scene initialiser: the hub through which template, service and game code find the
// template's managers and its configuration. So far it acquires the template's save game, after the
// framework scene initialiser's own managers, and keeps the runtime configuration; the start routine
// that loads that configuration, and the other template managers, come with the template's start-up.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/initialisation/SceneInitialiser.h"

namespace Template {

class RuntimeConfiguration;
class TemplateSaveGameManager;

/// The template's scene initialiser (see the top of this header).
class BaseTemplateInitialiser : public Kestrune::SceneInitialiser {
    ENGINE_COMPONENT(BaseTemplateInitialiser, Kestrune::SceneInitialiser)

public:
    /// The template's save game, acquired by OnInitialise.
    Engine::Ref<Template::TemplateSaveGameManager> TemplateSaveGameManager() const { return templateSaveGameManager_; }
    /// The template save game seen as the framework's save game: every template and game key goes through it.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const override;
    /// The runtime configuration asset; empty until the start-up has loaded it.
    Engine::Ref<Template::RuntimeConfiguration> RuntimeConfiguration() const { return runtimeConfiguration_; }

protected:
    /// The scene initialiser's steps, then acquires the template's save game.
    void OnInitialise() override;
    /// Keeps the runtime configuration the start-up loaded.
    void SetRuntimeConfiguration(Engine::Ref<Template::RuntimeConfiguration> configuration) {
        runtimeConfiguration_ = configuration;
    }

private:
    Engine::Ref<Template::TemplateSaveGameManager> templateSaveGameManager_;
    Engine::Ref<Template::RuntimeConfiguration> runtimeConfiguration_;
};

} // namespace Template
