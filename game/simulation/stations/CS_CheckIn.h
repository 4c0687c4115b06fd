#pragma once
// The security hall: its lanes in lane order; fans out the calls that concern all of them.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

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
    /// Lane n, or none.
    Engine::Ref<CheckInService> GetLane(std::int32_t n) const;
};

} // namespace Game
