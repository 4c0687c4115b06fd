#pragma once
// The passport hall: its booths in booth order (index = each lane's iZone); fans out the calls that
// concern all of them.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Game {

class IdleGameManager;
class PassportPaths;

/// The passport hall (see the top of this header).
class CS_PassportOffice : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_PassportOffice, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_PassportOffice>& builder);

public:
    /// The booths (spelled so).
    std::vector<Engine::Ref<PassportPaths>> CheckInPaths;

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void Reset();
    void UpdateSpeed();
    /// Booth n; none outside the hall.
    Engine::Ref<PassportPaths> GetPassport(std::int32_t n) const;
    /// Only while the left section is open: every booth's DanceGirl.
    void MakeGirlsDance(bool b);
    /// Booth n plays its upgrade particles.
    void UpgradePassport(std::int32_t n);
    /// Starts Show(n).
    void ShowUpgrade(std::int32_t n);
    /// 0.1 s of scaled time later, booth n shows its capacity stage.
    Engine::Routine Show(std::int32_t n);
};

} // namespace Game
