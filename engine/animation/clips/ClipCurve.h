#pragma once
// One curve of a clip and what it drives: the object by its path below the animated object ("" for
// the object itself, "Body/Arm" for a grandchild by names), the class of the scene object or
// component there by registry full name, the property (see AnimatedProperty.h) and the curve.

#include <string>

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/animation/clips/CurveInterpolation.h"

namespace Engine {

/// A curve of an AnimationClip with its binding (see the top of this header).
struct ClipCurve {
    static void Reflect(TypeBuilder<ClipCurve>& builder);

    std::string path;
    std::string type;
    std::string property;
    CurveInterpolation interpolation = CurveInterpolation::Hermite;
    AnimationCurve curve;
};

} // namespace Engine
