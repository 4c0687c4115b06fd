/*
 * Resolves the authored references when the playable is built and hands the resulting scene
 * objects to a DestroyObjectsPlayable, which destroys them later, at clip start.
 */
#include "framework/services/timeline/DestroyObjectsPlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"
#include "framework/services/timeline/DestroyObjectsPlayable.h"
#include "framework/services/timeline/TimelineTargets.h"

namespace Kestrune::Timeline {

void DestroyObjectsPlayableAsset::ObjectRef::Reflect(Engine::TypeBuilder<ObjectRef>& builder) {
    builder.Field("objectReference", &ObjectRef::objectReference);
}

void DestroyObjectsPlayableAsset::Reflect(Engine::TypeBuilder<DestroyObjectsPlayableAsset>& builder) {
    builder.Field("objectsToDestroy", &DestroyObjectsPlayableAsset::objectsToDestroy);
}

std::shared_ptr<Engine::PlayableBehaviour> DestroyObjectsPlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<DestroyObjectsPlayable>();
    std::vector<Engine::Ref<Engine::SceneObject>> objects;
    objects.reserve(objectsToDestroy.size());
    // A reference that resolves to nothing still takes a slot; the playable skips empty slots.
    for (const ObjectRef& entry : objectsToDestroy) objects.push_back(ResolveSceneObject(entry.objectReference, director));
    // Called for an empty list too, so the playable's optional is set and its clip start still
    // asks for the unload.
    playable->Setup(std::move(objects));
    return playable;
}

} // namespace Kestrune::Timeline
