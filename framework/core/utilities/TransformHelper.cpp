/*
 * Climbs from a transform to its root while collecting the chain, then writes the names in
 * reverse.
 */
#include "framework/core/utilities/TransformHelper.h"

#include <vector>

#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace Kestrune {

std::string TransformHelper::GetPathOfNames(const Engine::Transform& transform) {
    // The transform itself goes in first, so back() below is valid even without a parent.
    std::vector<const Engine::Transform*> chain{&transform};
    for (Engine::Ref<Engine::Transform> parent = transform.parent(); parent; parent = parent->parent()) chain.push_back(parent.Get());
    const Engine::Transform& root = *chain.back();
    std::string path = root.sceneObject()->scene().name() + ":" + root.name();
    // Skips the root, which is already written; for a root the loop does not run.
    for (auto link = chain.rbegin() + 1; link != chain.rend(); ++link) path.append("/").append((*link)->name());
    return path;
}

} // namespace Kestrune
