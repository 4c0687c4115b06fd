/*
 * Holds the references to the objects a clip will destroy; they stay unresolved here until
 * CreatePlayable looks them up against a particular director.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"

namespace Kestrune::Timeline {

/// The destroy-objects clip's authored list.
class DestroyObjectsPlayableAsset : public Engine::PlayableAsset {
    ENGINE_REFLECTED(DestroyObjectsPlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<DestroyObjectsPlayableAsset>& builder);

public:
    // One list entry, wrapping a single reference. It registers its own field, separately from the
    // asset's Reflect.
    struct ObjectRef {
        static void Reflect(Engine::TypeBuilder<ObjectRef>& builder);
        Engine::ExposedReference objectReference;
    };

    DestroyObjectsPlayableAsset() = default;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    std::vector<ObjectRef> objectsToDestroy;
};

} // namespace Kestrune::Timeline
