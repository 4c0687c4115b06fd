#include "framework/services/timeline/DestroyObjectsPlayable.h"

#include "engine/resources/Resources.h"
#include "framework/core/hierarchy/HierarchyHelper.h"

namespace Kestrune::Timeline {

void DestroyObjectsPlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    if (!objectsToDestroy) return;
    for (Engine::Ref<Engine::SceneObject>& slot : *objectsToDestroy) {
        if (slot) Hierarchy::HierarchyHelper::Destroy(slot);
        slot = nullptr;
    }
    // Asked at every start, destroyed objects or not: the cut-scene may have released assets itself.
    Engine::Resources::UnloadUnusedAssets();
    ++unloadRequests;
}

} // namespace Kestrune::Timeline
