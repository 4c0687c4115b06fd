#include "ui/view/UiParticleSelectorActivatePopulator.h"

#include <unordered_set>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiParticleSelectorActivatePopulator::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    previousState.reset();
    return true;
}

void UiParticleSelectorActivatePopulator::Refresh() {
    const std::string state = CurrentState();
    if (previousState && *previousState == state) return;
    std::unordered_set<const Engine::ParticleSystem*> played;
    for (const StateEntry& entry : stateList) {
        if (entry.state != state) continue;
        for (const Engine::Ref<Engine::ParticleSystem>& system : entry.activateParticleSystemList)
            if (Engine::ParticleSystem* live = system.TryGet(); live != nullptr && played.insert(live).second) live->Play();
        break;
    }
    for (const StateEntry& entry : stateList)
        for (const Engine::Ref<Engine::ParticleSystem>& system : entry.activateParticleSystemList)
            if (Engine::ParticleSystem* live = system.TryGet(); live != nullptr && !played.contains(live)) live->Stop();
    previousState = state;
}

void UiParticleSelectorActivatePopulator::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("activateParticleSystemList", &StateEntry::activateParticleSystemList);
}

void UiParticleSelectorActivatePopulator::Reflect(Engine::TypeBuilder<UiParticleSelectorActivatePopulator>& builder) {
    builder.Field("stateList", &UiParticleSelectorActivatePopulator::stateList);
}

} // namespace Kestrune::Ui
