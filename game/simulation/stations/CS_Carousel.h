#pragma once
// The baggage carousel: bags circulate on the current stage's belt while the arrivals side is open,
// and arriving passengers wait at its pick-up points. Its capacity and belt speed come from the
// economy (DeliveryCapacity1, DeliveryRateMultiplier); a larger capacity moves to a larger stage.
// Least form: what the director, the passengers and the bags call.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/simulation/stations/Points.h"

namespace Engine {
class SceneObject;
class SceneObjectTemplate;
} // namespace Engine

namespace Game {

class CS_Bag;
class CS_CarouselUpgrade;

/// The baggage carousel (see the top of this header).
class CS_Carousel : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Carousel, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Carousel>& builder);

public:
    std::int32_t iMaxCapacity = 3;
    /// Pick-up points of the current stage.
    std::int32_t iMaxPeople = 0;
    std::int32_t iCurrentUpgrade = 0;
    float fBagSpeed = 0.5f;
    /// Smallest first.
    std::vector<Engine::Ref<CS_CarouselUpgrade>> Upgrades;
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> BagArchetypes;
    Engine::Ref<Engine::SceneObject> BagParent;
    Engine::Ref<CS_CarouselUpgrade> CurrentUpgrade;
    /// Bags on the belt in spawn order (the first is the furthest ahead).
    std::vector<Engine::Ref<CS_Bag>> Bags;
    bool bSpeeding = false;

    /// Capacity and speed from the economy, the stage chosen, the spawn routine started.
    void SetUpgrade();
    void KillAllBags();
    void RemoveBag(const Engine::Ref<CS_Bag>& bag);
    void UpdateSpeed();
    void SpeedUp(bool b);
    /// A random free point of the current stage, marked taken; an empty record when none is free.
    Points GetAPickUpPoint();
    void SetFreePoint(const Engine::Ref<Engine::Transform>& point);
    std::int32_t GetMaxPeople() const { return iMaxPeople; }
    std::int32_t GetCurrentUpgrade() const { return iCurrentUpgrade; }
    /// The index among the current stage's third child's children; 0 when absent.
    std::int32_t GetChildNumber(const Engine::Ref<Engine::Transform>& point) const;
    /// The bag before it on the belt; none for the first.
    Engine::Ref<CS_Bag> GetBagInFront(const Engine::Ref<CS_Bag>& bag) const;

private:
    void ChooseStage();
    void ApplySpeed(float speed);
    float BaseSpeed() const;
    Engine::Routine SpawnBag();
};

} // namespace Game
