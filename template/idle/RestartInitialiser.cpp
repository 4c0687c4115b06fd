/*
 * Runs the restart in two steps: OnInitialise acquires the managers, and OnLoadingComplete
 * requests the first scene. SaveGameManager() returns an empty reference until the last line of
 * OnInitialise, so the base step cannot use it yet.
 */
#include "template/idle/RestartInitialiser.h"

#include "framework/core/scenemanagement/SceneManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace Template {

Engine::Ref<Kestrune::SaveGameManager> RestartInitialiser::SaveGameManager() const { return templateSaveGameManager_; }

void RestartInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    AcquireManager<TemplateAdvertManager>();
    templateSaveGameManager_ = AcquireManager<Template::TemplateSaveGameManager>();
}

void RestartInitialiser::OnLoadingComplete() {
    SceneInitialiser::OnLoadingComplete();
    if (const Engine::Ref<Kestrune::SceneManager> scenes = SceneManager()) scenes->LoadScene(scenes->FirstSceneName());
}

} // namespace Template
