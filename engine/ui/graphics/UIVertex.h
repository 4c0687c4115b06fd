#pragma once
// One vertex of a UI mesh: position in the graphic's local space, colour and texture coordinate.

#include "engine/math/Colour32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::UI {

/// A UI mesh vertex.
struct UIVertex {
    Vector3 position;
    Colour32 color{255, 255, 255, 255};
    Vector2 uv0;

    friend bool operator==(const UIVertex& a, const UIVertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z && a.color == b.color &&
               a.uv0.x == b.uv0.x && a.uv0.y == b.uv0.y;
    }
};

} // namespace Engine::UI
