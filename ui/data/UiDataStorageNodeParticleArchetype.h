#pragma once
// An object-template node whose view plays a particle effect while `active` is set. Trigger sets it
// and unsets it at the end of the next frame, so the view sees it for the rest of the current frame
// and all of the next. A later Trigger extends that: only the routine of the latest Trigger unsets.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/runtime/Routine.h"
#include "ui/data/UiDataStorageNodeArchetype.h"

namespace Kestrune::Ui {

/// An object-template node of a particle effect (see the top of this header).
class UiDataStorageNodeParticleArchetype : public UiDataStorageNodeArchetype {
    ENGINE_REFLECTED(UiDataStorageNodeParticleArchetype, UiDataStorageNodeArchetype)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeParticleArchetype>& builder) {
        builder.Field("active", &UiDataStorageNodeParticleArchetype::active);
    }

public:
    /// Plays the effect once (see the top of this header). InvalidOperationException while the node
    /// has no UI manager to run the routine on; `active` is then left as it was.
    void Trigger();
    /// The base remapping, then the value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    BooleanValue active;

private:
    static Engine::Routine UnsetAfterNextFrame(Engine::Ref<UiDataStorageNodeParticleArchetype> node, std::uint64_t trigger);

    std::uint64_t triggerCount = 0;
};

} // namespace Kestrune::Ui
