#pragma once
// One stage of the baggage carousel: its belt path, its pick-up points and the most bags it is meant
// for. Its third child holds the pick-up spots.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "game/simulation/stations/Points.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SplinePath;
} // namespace Engine

namespace Game {

/// A carousel stage (see the top of this header).
class CS_CarouselUpgrade : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_CarouselUpgrade, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_CarouselUpgrade>& builder);

public:
    std::vector<Points> PickUpPoints;
    /// The stage's belt, found among its children on first use when not set.
    Engine::Ref<Engine::SplinePath> path;
    std::int32_t iMaxBags = 0;
    /// Tap glow and upgrade burst.
    Engine::Ref<Engine::ParticleSystem> TapVFX;
    Engine::Ref<Engine::ParticleSystem> UpgradeVFX;
    /// "BaggageRV", "BaggageRV_02".
    Engine::Ref<Engine::Animator> NewSpeedAnim;

    void UpgradeTo();
    void Hide();
    Engine::Ref<Engine::SplinePath> GetPath();
    void ResetPoints();
    std::vector<Points> GetAvailablePoints() const;
    void SetPointToTaken(const Engine::Ref<Engine::Transform>& point);
    void SetPointToFree(const Engine::Ref<Engine::Transform>& point);
    /// Point n; an empty record outside the stage.
    Points GetPickUpPoint(std::int32_t n) const;
    std::int32_t GetMaxPickUpPoints() const { return static_cast<std::int32_t>(PickUpPoints.size()); }
    std::int32_t GetMaxBags() const { return iMaxBags; }
    Engine::Ref<Engine::ParticleSystem> GetParticleSystem() const { return TapVFX; }
    void ShowUpgrade();
    /// "BaggageRV_02" follows b while the left section is open, false otherwise.
    void SpeedUp(bool b);
};

} // namespace Game
