#pragma once
// One hit of a raycaster under a pointer: the object hit, the raycaster that found it and what the
// event system sorts by (sorting layer and order, depth in the canvas' draw order, distance).

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Engine::UI {

class BaseRaycaster;

/// One hit under a pointer (see the top of this header).
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    /// From the event camera (0 for an overlay canvas).
    float distance = 0.0f;
    /// The place in its raycaster's own result list.
    float index = 0.0f;
    /// The graphic's place in its canvas' draw order (0 for world objects).
    std::int32_t depth = 0;
    std::int32_t sortingLayer = 0;
    std::int32_t sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return static_cast<bool>(gameObject) && static_cast<bool>(module); }
    void Clear() { *this = RaycastResult(); }
};

} // namespace Engine::UI
