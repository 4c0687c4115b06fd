#pragma once
// One spot where a passenger stands or sits (a carousel pick-up point, a bus seat) and whether it is
// taken. A value record: the stations keep the taken flags, passengers remember only the transform.

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Game {

/// A spot and its taken flag (see the top of this header).
struct Points {
    Engine::Ref<Engine::Transform> transform;
    bool bIsTaken = false;

    bool operator==(const Points&) const = default;
    static void Reflect(Engine::TypeBuilder<Points>& builder) {
        builder.Field("transform", &Points::transform);
        builder.Field("bIsTaken", &Points::bIsTaken);
    }
};

} // namespace Game
