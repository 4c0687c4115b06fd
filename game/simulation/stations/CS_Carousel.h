#pragma once
// The baggage carousel: bags circulate on the current stage's belt while the arrivals side is open,
// and arriving passengers wait at its pick-up points. Its capacity and belt speed come from the
// economy (DeliveryCapacity1, DeliveryRateMultiplier); a larger capacity moves to a larger stage.
// The belt speed is rate x speed boost, tripled while a baggage or airport speed-up is on.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/simulation/stations/Points.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class SceneObjectTemplate;
} // namespace Engine

namespace Template {
class IdleTemplateOpportunityManager;
class MetaDataStorageIdleHardCurrencyItem;
class MetaDataStorageIdleOpportunity;
enum class IdleUpgrade : std::int32_t;
} // namespace Template

namespace Game {

class CS_Bag;
class CS_CarouselUpgrade;
class IdleGameManager;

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
    /// Subscribes to the economy's speed boosts and the opportunity manager's reward runs (once).
    void SpeedBoost();
    /// New world: routines stopped, belt emptied, every stage hidden but the chosen one, points freed.
    void Reset();
    /// A new belt capacity: moves up to the first stage that holds it (the last when none does),
    /// moving waiting passengers and bags along; a stage is never left for a smaller one.
    void ChangeCapacity(std::int32_t capacity);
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
    Engine::Ref<Engine::ParticleSystem> GetCurrentParticleSystem() const;
    void ShowUpgrade();
    /// Rate x speed boost, tripled while speeding.
    float BeltSpeed() const;

protected:
    void DestructionStep() override;

private:
    void ChooseStage();
    /// The first stage holding the capacity; the last when none does.
    std::int32_t StageFor(std::int32_t capacity) const;
    void ApplyBeltSpeed();
    float Rate() const;
    double Boost() const;
    void OnUpgradeChanged(Template::IdleUpgrade upgrade, std::int32_t level);
    void OnGemItemChanged(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level);
    void OnSpeedBoostStarted(double multiplier);
    void OnSpeedBoostEnded();
    void OnOfferActivated(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity);
    void OnOfferEnded(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity);
    void Unsubscribe();
    Engine::Routine SpawnBag();

    /// The rate used without an economy (the scene's fBagSpeed).
    float fRate = 0.5f;
    bool bRateKnown = false;
    bool bBoostSubscribed = false;
    Engine::Ref<IdleGameManager> subscribedEconomy;
    Engine::Ref<Template::IdleTemplateOpportunityManager> subscribedOpportunities;
};

} // namespace Game
