#pragma once
// The bus terminal: its lanes in lane order; fans out the calls that concern all of them.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Game {

class CS_BusService;
class CS_People;
class IdleGameManager;

/// The bus terminal (see the top of this header).
class CS_BusSystem : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_BusSystem, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_BusSystem>& builder);

public:
    std::vector<Engine::Ref<CS_BusService>> BusPaths;
    /// The terminal's animator (its parent's): "BusRV".
    Engine::Ref<Engine::Animator> anim;

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    /// Only while the bus section is open: "BusRV" and every lane's DanceGirl.
    void Dance(bool b);
    void RemoveFromQueues(const Engine::Ref<CS_People>& person);
    void ScrubQueues();
    void Reset();
    /// Lane n (so named); none outside the terminal.
    Engine::Ref<CS_BusService> GetPassport(std::int32_t n) const;
    /// Lane n's upgrade particles.
    void UpgradeBus(std::int32_t n);
    /// Lane n shows its capacity level 0.1 s later.
    void ShowUpgrade(std::int32_t n);

    std::int32_t busRvHash = 0;

private:
    Engine::Routine Show(std::int32_t n);
};

} // namespace Game
