#pragma once
// The world box of a local box seen through a transform: the box around its eight corners.

#include "engine/math/Bounds.h"

namespace Engine {

class Transform;

namespace Detail {
Bounds WorldBounds(const Bounds& local, const Transform& transform);
} // namespace Detail

} // namespace Engine
