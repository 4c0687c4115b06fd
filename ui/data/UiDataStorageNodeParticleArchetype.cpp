/*
 * Raises a particle node's active value for a short pulse, using a routine on the UI manager to
 * take it back.
 */
#include "ui/data/UiDataStorageNodeParticleArchetype.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiDataStorageNodeParticleArchetype::Trigger() {
    const Engine::Ref<UiManager> manager = Manager();
    // Checked before any state changes, so a throw cannot leave active set with no routine to
    // unset it.
    if (!manager) throw Engine::InvalidOperationException("The node '" + identifier + "' has no UI manager: its asset is not initialised");
    ++triggerCount;
    active.SetValue(true);
    manager->StartRoutine(UnsetAfterNextFrame(Engine::Ref<UiDataStorageNodeParticleArchetype>(this), triggerCount));
}

Engine::Routine UiDataStorageNodeParticleArchetype::UnsetAfterNextFrame(Engine::Ref<UiDataStorageNodeParticleArchetype> node, std::uint64_t trigger) {
    co_yield Engine::NextFrame{};
    co_yield Engine::WaitForEndOfFrame{};
    // A later Trigger has raised the count, so the older routine leaves active alone and the
    // newest one ends the pulse.
    if (node && node->triggerCount == trigger) node->active.Unset();
}

void UiDataStorageNodeParticleArchetype::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeArchetype::RemapReferences(map);
    active.RemapReference(map);
}

} // namespace Kestrune::Ui
