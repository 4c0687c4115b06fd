#pragma once
// A security lane's bag belt: a bag handed over rides the belt path and destroys itself at its end.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class SplinePath;
} // namespace Engine

namespace Game {

class CS_Bag;

/// A bag belt (see the top of this header).
class CS_BagDropOff : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_BagDropOff, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_BagDropOff>& builder);

public:
    /// The belt's path, taken from its own object when it starts.
    Engine::Ref<Engine::SplinePath> path;
    float fSpeed = 0.5f;

    /// Off its holder, onto the belt at the path's start at `fSpeed`.
    void DropOffBag(const Engine::Ref<CS_Bag>& bag);
    /// The same at the position; 1.5 while the security speed-up is on.
    void DropOffBag(const Engine::Ref<CS_Bag>& bag, float position);

protected:
    void CreationStep() override;
};

} // namespace Game
