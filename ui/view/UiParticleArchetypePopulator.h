#pragma once
// Spawns a particle effect from an object-template node and plays it while the node's `active`
// flag is set: every frame, after the base has spawned and placed the instance,
//   - playing: with the flag still set nothing happens while any system plays; once all have
//     finished the effect counts as ended, so the next frame places it anew and plays it again;
//     with the flag cleared every system stops at once;
//   - not playing, flag set: the effect is placed again and every system played.
// An effect without an instance or without particle systems never counts as playing. Spawning
// collects the instance's particle systems (inactive objects included); destroying the instance
// forgets them. With `reattachTransform` the placed instance moves under that transform keeping
// its world placement, so it stays put when its authoring parent moves or goes; such an instance
// is no longer below the view's objects, so the view destroys it at shutdown. Disabling the view
// stops the effect.

#include <memory>
#include <vector>

#include "engine/animation/particles/ParticleSystem.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/data/UiDataStorageNodeParticleArchetype.h"
#include "ui/view/UiArchetypePopulatorBase.h"

namespace Kestrune::Ui {

/// A particle effect spawned and played from its node (see the top of this header).
class UiParticleArchetypePopulator : public UiArchetypePopulatorBase<UiDataStorageNodeParticleArchetype> {
    ENGINE_COMPONENT(UiParticleArchetypePopulator, UiArchetypePopulatorBase<UiDataStorageNodeParticleArchetype>)

public:
    /// The new parent of the placed instance (optional).
    Engine::Ref<Engine::Transform> reattachTransform;

    void Refresh() override;
    /// Destroys a re-attached instance.
    void Shutdown() override;

    void Initialise() override;
    void Destroy() override;
    void Spawn() override;
    void Attach() override;

    /// The effect's systems were started and have not all finished.
    bool IsActive() const { return isActive; }
    /// Every particle system of the instance; empty until a spawn.
    const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystemList() const { return particleSystemList; }

protected:
    void DisableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiParticleArchetypePopulator>& builder);
    void StopAll();

    std::unique_ptr<BooleanValue> activeValue;
    bool isActive = false;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystemList;
};

} // namespace Kestrune::Ui
