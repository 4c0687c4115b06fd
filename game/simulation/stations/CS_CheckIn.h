#pragma once
// The security hall: its lanes in lane order; fans out the calls that concern all of them.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Game {

class CheckInService;
class IdleGameManager;

/// The security hall (see the top of this header).
class CS_CheckIn : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_CheckIn, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_CheckIn>& builder);

public:
    /// Index = lane index.
    std::vector<Engine::Ref<CheckInService>> CheckInPaths;

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void Reset();
    void UpdateSpeed();
    void MakeGirlsDance(bool b);
    /// Lane n's upgrade particles (nothing for a lane that does not exist).
    void UpgradeCheckIn(std::int32_t n);
    /// Starts Show(n); at once when the hall is out of the world, where no routine can run.
    void ShowUpgrade(std::int32_t n);
    /// After 0.1 s of scaled time, lane n's model shows its capacity stage.
    Engine::Routine Show(std::int32_t n);
    /// Lane n, or none.
    Engine::Ref<CheckInService> GetLane(std::int32_t n) const;
};

} // namespace Game
