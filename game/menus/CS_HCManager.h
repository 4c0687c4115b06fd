#pragma once
// The gem upgrade menu as the menu controller drives it: bound to the economy at set-up; its object
// carries the canvas the controller switches on and off. Its rows of gem items are not part of this
// class yet.

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Game {

class IdleGameManager;

/// The gem upgrade menu (see the top of this header).
class CS_HCManager : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_HCManager, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_HCManager>& builder);

public:
    Engine::Ref<IdleGameManager> idleManager;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idleManager) { idleManager = a_idleManager; }
};

} // namespace Game
