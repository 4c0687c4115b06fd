/*
 * Finds an initialiser when the component is created and obtains the UI manager from it, either
 * immediately or through a one-time subscription to its activation event. The waiting flag records
 * whether that subscription is in place, and both the event handler and destruction clear it
 * through StopWaiting. The search runs only once, at creation.
 */
#include "ui/data/UiManagerReference.h"

#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/initialisation/Initialiser.h"

namespace Kestrune::Ui {

namespace {

// Scenes are tried in index order and the kept-across-loads scene last, so with two registered
// scenes the order is 0, 1, kept. Only components on the root objects themselves are looked up,
// and the first match wins.
Engine::Ref<Kestrune::Initialiser> FirstInitialiser() {
    std::vector<Engine::Scene> scenes;
    for (std::int32_t index = 0; index < Engine::SceneRegistry::sceneCount(); ++index) scenes.push_back(Engine::SceneRegistry::GetSceneAt(index));
    scenes.push_back(Engine::SceneRegistry::KeptAcrossLoadsScene());
    for (const Engine::Scene& scene : scenes) {
        if (!scene.isLoaded()) continue;
        for (const Engine::Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
            if (root)
                if (const Engine::Ref<Kestrune::Initialiser> found = root->GetComponent<Kestrune::Initialiser>()) return found;
    }
    return {};
}

} // namespace

void UiManagerReference::CreationStep() {
    EngineBehaviour::CreationStep();
    initialiser = FirstInitialiser();
    Kestrune::Initialiser* found = initialiser.TryGet();
    // With no initialiser there is nothing to wait for, so the UI manager stays empty.
    if (found == nullptr) return;
    // The initialiser keeps its activation to itself; its set-up and activation run in one call of
    // its first frame, so one that has its notification manager and is not inside OnInitialise has
    // acquired every manager.
    const bool activated = found->Activated() || (found->NotificationManager() && !found->InInitialise());
    if (activated) {
        TakeUiManager();
        return;
    }
    found->InitialiserHasActivated() += Engine::Action<>(this, &UiManagerReference::OnInitialiserHasActivated);
    waiting = true;
}

void UiManagerReference::DestructionStep() {
    StopWaiting();
    EngineBehaviour::DestructionStep();
}

void UiManagerReference::OnInitialiserHasActivated() {
    StopWaiting();
    TakeUiManager();
}

void UiManagerReference::StopWaiting() {
    // The flag makes repeated calls harmless: once activation has been handled, the call from
    // DestructionStep returns here.
    if (!waiting) return;
    waiting = false;
    if (Kestrune::Initialiser* found = initialiser.TryGet()) found->InitialiserHasActivated() -= Engine::Action<>(this, &UiManagerReference::OnInitialiserHasActivated);
}

// Takes the first entry of the initialiser's list, and an empty list leaves an empty Ref, so users
// of UiManager() must test it even after activation.
void UiManagerReference::TakeUiManager() {
    Kestrune::Initialiser* found = initialiser.TryGet();
    if (found == nullptr) return;
    const std::vector<Engine::Ref<IUiManager>> managers = found->GetManagerImplementerList<IUiManager>();
    uiManager_ = managers.empty() ? Engine::Ref<IUiManager>() : managers.front();
}

} // namespace Kestrune::Ui
