#pragma once
// One bus lane: its queue path, ticket booth, timer and bus. Its queue places and booth time come
// from the economy with the lane selected as the current bus station (BusZone = iZone); it is
// unlocked per world by the key "BusUnlocked" + lane + world, and only while the bus side is in use.
// The lane's body animator (its first animator, inactive objects included) shows the capacity level
// ("level"), bounces for a ticket ("NewPassenger") and shows the officer while the bus section is open
// ("OfficerAppear"); the booth timer's animator has "Active" and "Timer RV".

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SplinePath;
} // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Game {

class CS_Bus;
class CS_People;
class IdleGameManager;

/// A bus lane (see the top of this header).
class CS_BusService : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_BusService, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_BusService>& builder);

public:
    static constexpr float c_fStartTimeAtBooth = 3.0f;
    static constexpr float c_fStartOfQueue = 3.3f;

    Engine::Ref<CS_Bus> Bus;
    Engine::Ref<Engine::SplinePath> QueuePath;
    float fBoothPos = 0.0f;
    std::int32_t iZone = 0;
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Ref<Engine::SceneObject> ClickToUnlockObject;
    /// "SecurityRV".
    Engine::Ref<Engine::Animator> Girl;
    bool bUnlocked = false;
    std::int32_t iMaxPeople = 0;
    Engine::Ref<IdleGameManager> idleManager;
    float fTimeAtBooth = 3.0f;
    std::vector<Engine::Ref<CS_People>> Queue;
    Engine::Ref<Engine::UI::Image> TimerImage;
    /// "Active", "Timer RV".
    Engine::Ref<Engine::Animator> TimerCanvas;
    /// The timer canvas's group (taken when the lane starts).
    Engine::Ref<Engine::UI::CanvasGroup> TimerAlpha;
    Engine::Ref<Engine::ParticleSystem> UpgradeParticles;
    /// The lane's body: "level", "NewPassenger", "OfficerAppear".
    Engine::Ref<Engine::Animator> anim;
    std::int32_t levelHash = 0;
    std::int32_t newPassengerHash = 0;
    std::int32_t officerAppearHash = 0;
    std::int32_t timerRvHash = 0;
    std::int32_t activeHash = 0;

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void CheckOnUnlock();
    void Unlock();
    void Reset();

    /// Buy one level (the economy refuses what the player cannot afford, changing nothing).
    void UpgradeCapacity();
    void UpgradeRate();
    void UpgradeProductBus();
    void ShowUpgrade();
    /// "level" = the current Delivery2Capacity1 level.
    void ShowUpgradeCapacity();

    void AddToQueue(const Engine::Ref<CS_People>& person);
    void RemoveFromQueue(const Engine::Ref<CS_People>& person);
    bool HasSpace() const;
    /// Queue count / iMaxPeople; 1 (full) for a lane of no places.
    float PercentageFull() const;
    float GetStartOfQueue() const { return c_fStartOfQueue; }
    /// Removes every queued passenger from the front and destroys it.
    void ScrubQueue();
    /// No other queued passenger riding its cart stands further along the path than this one.
    bool IsBoothFree(const Engine::Ref<CS_People>& person) const;

    void SetTimerActive(bool b);
    void SetTimer(float remaining, bool speedUp, float speedUpTime);
    void SetTimerAlpha(float a);
    void Bounce();
    float GetTimeAtBooth() const { return fTimeAtBooth; }
    Engine::Ref<CS_Bus> GetBus() const { return Bus; }
    std::int32_t GetCapacity() const { return iMaxPeople; }
    std::int32_t GetZone() const { return iZone; }
    void DanceGirl(bool b);

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    void ReadLevels();
    void FindParts();
    std::int32_t CapacityLevel() const;
    /// "OfficerAppear" = the bus-section flag, the bus shown exactly while the section is open.
    void ApplyOfficer(bool sectionOpen);
    void IdleManager_CurrencyHasChanged(double from, double to);
    void IdleManager_PlayerHasLevelledUp(std::int32_t level);

    bool subscribed_ = false;
};

} // namespace Game
