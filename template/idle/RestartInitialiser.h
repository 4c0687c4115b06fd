#pragma once
// The initialiser of the scene "Restart", which restarts the game within the running process: it
// takes over the advert and save managers of the scene being left (so neither is initialised again
// and the save manager keeps its in-memory game), lets the framework shut down every other manager,
// and once its own assets have loaded asks the scene manager for the application's first scene.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/services/initialisation/SceneInitialiser.h"

namespace Template {

class TemplateAdvertManager;
class TemplateSaveGameManager;

/// The restart scene's initialiser (see the top of this header).
class RestartInitialiser : public Kestrune::SceneInitialiser {
    ENGINE_COMPONENT(RestartInitialiser, Kestrune::SceneInitialiser)

public:
    /// The save game taken over, seen as the framework's save game.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const override;
    Engine::Ref<Template::TemplateSaveGameManager> TemplateSaveGameManager() const { return templateSaveGameManager_; }

protected:
    /// The scene initialiser's managers, then the advert and save managers.
    void OnInitialise() override;
    /// Loads the first scene again.
    void OnLoadingComplete() override;

private:
    Engine::Ref<Template::TemplateSaveGameManager> templateSaveGameManager_;
};

} // namespace Template
