#pragma once
// One passport lane: its queue path, booth, timer and queue stand. Its queue places and booth time
// come from the economy with the lane selected as the current output station (OutputZone = iZone);
// it is unlocked per world by the key "OutputUnlocked" + lane + world. Its lights and queue stand are
// on only while the arrivals side is open, even for an unlocked lane.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
class ParticleSystem;
class SceneObject;
class SplinePath;
} // namespace Engine

namespace Engine::UI {
class Image;
} // namespace Engine::UI

namespace Game {

class IdleGameManager;

/// A passport lane (see the top of this header).
class PassportPaths : public Engine::Behaviour {
    ENGINE_COMPONENT(PassportPaths, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<PassportPaths>& builder);

public:
    static constexpr float c_fStartTimeAtPassport = 3.0f;

    Engine::Ref<Engine::SplinePath> QueuePath;
    /// Path position of the booth.
    float fBoothPos = 0.0f;
    std::int32_t iZone = 0;
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Ref<Engine::SceneObject> ClickToUnlockObject;
    Engine::Ref<Engine::ParticleSystem> UpgradeParticles;
    /// Base path position of the queue.
    float fStartQueue = 0.0f;
    /// The queue stand; its child animator has "SecurityDismiss".
    Engine::Ref<Engine::SceneObject> LineObject;
    /// The first animator among the lane's children, inactive ones included ("level", "LightingOn",
    /// "NewPassenger", "PassportRV_02" on the body); found by Initialise.
    Engine::Ref<Engine::Animator> anim;
    std::int32_t iMaxPeople = 0;
    float fTimeAtPassport = 3.0f;
    bool bUnlocked = false;
    /// Passengers counted into the lane's queue.
    std::int32_t iPeople = 0;
    /// The booth is taken.
    bool bBoothFull = false;
    /// Path distance per queue place.
    float fMinDistBetweenPeople = 0.3f;
    Engine::Ref<IdleGameManager> idleManager;
    Engine::Ref<Engine::UI::Image> TimerImage;
    /// "Active", "Timer RV".
    Engine::Ref<Engine::Animator> TimerCanvas;
    /// "SecurityRV".
    Engine::Ref<Engine::Animator> CounterGirl;

    /// Animator parameter ids.
    std::int32_t iSecurityRV = Hash("SecurityRV");
    std::int32_t iLightingOn = Hash("LightingOn");
    std::int32_t iLevel = Hash("level");
    std::int32_t iNewPassenger = Hash("NewPassenger");
    std::int32_t iSecurityDismiss = Hash("SecurityDismiss");
    std::int32_t iActive = Hash("Active");
    std::int32_t iTimerRV = Hash("Timer RV");

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void CheckOnUnlock();
    void Unlock();
    /// Level >= the lane's unlock level; without an economy, whether unlocked.
    bool CanUnlock() const;
    bool IsUnlocked() const { return bUnlocked; }
    /// Buys one queue place for this lane and moves the queue stand to the new head.
    void UpgradeCapacity();
    /// The same as a free level (first run, new world), also showing the new "level".
    void FreeUpgradeCapacity();
    /// Buys one level of booth time for this lane.
    void UpgradeRate();
    /// The booth time from the lane's own OutputRate level.
    void UpdateSpeed();
    void ShowUpgrade();
    void ShowUpgradeCapacity();
    /// New world: lights off, stand hidden, booth free, locked, timer off, count 0, unlock check.
    void Reset();

    void AddPerson() { ++iPeople; }
    /// Never below 0.
    void RemovePerson();
    bool HasSpace() const { return iPeople < iMaxPeople; }
    /// iPeople / iMaxPeople; 1 (full) for a lane of no places.
    float PercentageFull() const;
    std::int32_t GetCapacity() const { return iMaxPeople; }
    /// fStartQueue + fMinDistBetweenPeople x (iMaxPeople - 1), kept one place before the booth.
    float GetStartOfQueue() const;
    /// fStartQueue - 0.5 <= position <= fStartQueue - 0.3.
    bool CanChangePaths(float position) const;

    void AddToBooth();
    bool IsBoothFree() const { return !bBoothFull; }
    /// The booth is free 0.5 s of scaled time later.
    void TakeFromBooth();

    void SetTimerActive(bool b);
    void SetTimer(float remaining, bool speedUp, float speedUpTime);
    void SetTimerAlpha(float a);
    void Bounce();
    float GetTimeAtDetector() const { return fTimeAtPassport; }
    void DanceGirl(bool b);

    /// The lane's OutputCapacity1 and OutputRate levels in the current world.
    std::int32_t CapacityLevel() const;
    std::int32_t RateLevel() const;

protected:
    void FrameStep() override;

private:
    static std::int32_t Hash(const char* name);
    void ReadLevels();
    void SetDismiss(bool b);
    /// "LightingOn" and the queue stand follow the arrivals-side flag.
    void FollowArrivals();
    void PlaceLineObject();
    void SetAnimSpeed(float speed);
    Engine::Routine Wait();
    /// Animator speed 1 after 0.3 s of scaled time (at once on an inactive lane).
    void RestoreAnimSpeed();
    Engine::Routine ResetAnimSpeed();
    void IdleManager_CurrencyHasChanged(double from, double to);
    void IdleManager_PlayerHasLevelledUp(std::int32_t level);

    bool subscribed_ = false;
};

} // namespace Game
