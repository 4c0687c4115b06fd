#include "ui/view/UiParticleArchetypePopulator.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiParticleArchetypePopulator::Initialise() {
    UiArchetypePopulatorBase::Initialise();
    activeValue = std::make_unique<BooleanValue>(archetypeData, &UiDataStorageNodeParticleArchetype::active, false);
    isActive = false;
}

void UiParticleArchetypePopulator::Spawn() {
    particleSystemList.clear();
    UiArchetypePopulatorBase::Spawn();
    if (const Engine::SceneObject* instance = archetypeInstance.TryGet())
        particleSystemList = instance->GetComponentsInChildren<Engine::ParticleSystem>(true);
}

void UiParticleArchetypePopulator::Destroy() {
    // The systems go with their instance; a later effect must not reach them.
    particleSystemList.clear();
    isActive = false;
    UiArchetypePopulatorBase::Destroy();
}

void UiParticleArchetypePopulator::Attach() {
    UiArchetypePopulatorBase::Attach();
    if (!reattachTransform || !archetypeInstance) return;
    archetypeInstance->transform()->SetParent(reattachTransform, true);
}

void UiParticleArchetypePopulator::StopAll() {
    for (const Engine::Ref<Engine::ParticleSystem>& system : particleSystemList)
        if (Engine::ParticleSystem* live = system.TryGet()) live->Stop(false);
}

void UiParticleArchetypePopulator::Refresh() {
    UiArchetypePopulatorBase::Refresh();
    if (!activeValue) return;
    // An instance destroyed from outside takes its systems with it.
    if (!archetypeInstance) {
        particleSystemList.clear();
        isActive = false;
        return;
    }
    const bool wanted = activeValue->Value();
    if (isActive) {
        if (!wanted) {
            StopAll();
            isActive = false;
            return;
        }
        const bool playing = std::any_of(particleSystemList.begin(), particleSystemList.end(), [](const Engine::Ref<Engine::ParticleSystem>& system) {
            const Engine::ParticleSystem* live = system.TryGet();
            return live != nullptr && live->isPlaying();
        });
        if (!playing) isActive = false;
        return;
    }
    if (!wanted || particleSystemList.empty()) return;
    Attach();
    bool started = false;
    for (const Engine::Ref<Engine::ParticleSystem>& system : particleSystemList)
        if (Engine::ParticleSystem* live = system.TryGet()) {
            live->Play(false);
            started = started || live->isPlaying();
        }
    isActive = started;
}

void UiParticleArchetypePopulator::DisableStep() {
    StopAll();
    isActive = false;
    UiArchetypePopulatorBase::DisableStep();
}

void UiParticleArchetypePopulator::Shutdown() {
    if (reattachTransform && archetypeInstance) UiArchetypePopulatorBase::Destroy();
    particleSystemList.clear();
    isActive = false;
    UiArchetypePopulatorBase::Shutdown();
}

void UiParticleArchetypePopulator::Reflect(Engine::TypeBuilder<UiParticleArchetypePopulator>& builder) {
    builder.Field("reattachTransform", &UiParticleArchetypePopulator::reattachTransform);
}

} // namespace Kestrune::Ui
