#pragma once
// A piece of rubbish: an ambient object that behaves like every other kind.

#include "engine/lang/Reflected.h"
#include "game/simulation/CS_InteractiveObject.h"

namespace Game {

/// Rubbish (see the top of this header).
class CS_Rubbish : public CS_InteractiveObject {
    ENGINE_COMPONENT(CS_Rubbish, CS_InteractiveObject)
    static void Reflect(Engine::TypeBuilder<CS_Rubbish>& builder);

public:
    void ClickedBehaviour() override { CS_InteractiveObject::ClickedBehaviour(); }
    void Disappear() override { CS_InteractiveObject::Disappear(); }
    void SpawnBehaviour() override { CS_InteractiveObject::SpawnBehaviour(); }
    void Update() override { CS_InteractiveObject::Update(); }
};

} // namespace Game
