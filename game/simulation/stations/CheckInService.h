#pragma once
// One security lane: its queue path, bag belt, metal detector timer and desk attendant. Its queue
// capacity and detector time come from the economy with the lane selected as the current input
// station (InputZone = iZone). It is unlocked per world by the key "InputUnlocked" + lane + world.
// The passenger agent drives the lane's timer and animations; the lane keeps its queue, levels and
// unlock state.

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
class Image;
} // namespace Engine::UI

namespace Game {

class CS_BagDropOff;
class CS_People;
class IdleGameManager;

/// A security lane (see the top of this header).
class CheckInService : public Engine::Behaviour {
    ENGINE_COMPONENT(CheckInService, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CheckInService>& builder);

public:
    static constexpr float c_fStartTimeAtCheckIn = 3.0f;

    Engine::Ref<Engine::SplinePath> QueuePath;
    Engine::Ref<CS_BagDropOff> BagCheckIn;
    std::int32_t iZone = 0;
    /// The lane's body: active only while unlocked and within reach.
    Engine::Ref<Engine::SceneObject> Object;
    Engine::Ref<Engine::SceneObject> ClickToUnlockObject;
    /// Played when the lane is upgraded.
    Engine::Ref<Engine::ParticleSystem> UpgradeParticles;
    Engine::Ref<Engine::UI::Image> TimerImage;
    /// "Active", "Timer RV".
    Engine::Ref<Engine::Animator> TimerCanvas;
    /// "SecurityRV".
    Engine::Ref<Engine::Animator> CounterGirl;
    /// The first animator on the lane or below it, depth first in child order, inactive objects
    /// included (the body starts inactive): "level", "XrayScan", "XrayFlash".
    Engine::Ref<Engine::Animator> anim;
    std::int32_t iMaxPeople = 0;
    float fTimeAtMetalDetector = 3.0f;
    bool bUnlocked = false;
    Engine::Ref<IdleGameManager> idleManager;
    std::vector<Engine::Ref<CS_People>> Queue;

    /// Animator, parameter ids, economy handlers, "level", capacity and detector time, then the
    /// unlock check.
    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void CheckOnUnlock();
    void Unlock();
    /// Without an economy whether the lane is unlocked, else whether Level has reached its unlock level.
    bool CanUnlock() const;
    /// Buys one level of the detector time (the economy refuses a level it cannot sell, before any change).
    void UpgradeRate();
    /// Buys one level of queue capacity and has the director recompute the hall's capacity.
    void UpgradeCapacity();
    /// One capacity level at no cost, shown on the lane's model at once.
    void FreeUpgradeCapacity();
    void ShowUpgrade();
    /// The model shows the lane's capacity stage ("level").
    void ShowUpgradeCapacity();
    /// Capacity and detector time for the lane's own levels (the lane selected first).
    void UpdateSpeed();
    /// New world: "level" and levels recomputed, locked, timer off, queue cleared, unlock check.
    void Reset();

    void AddPersonToQueue(const Engine::Ref<CS_People>& person);
    void RemovePersonFromQueue(const Engine::Ref<CS_People>& person);
    bool HasSpaceInQueue() const;
    std::int32_t GetCapacity() const { return iMaxPeople; }
    float getTimeAtDetector() const { return fTimeAtMetalDetector; }
    std::int32_t GetZone() const { return iZone; }

    void SetTimerActive(bool b);
    /// Fill (T - remaining) / T, T the speed-up time when sped up, else the detector time.
    void SetTimer(float remaining, bool speedUp, float speedUpTime);
    void SetTimerAlpha(float a);
    void SetScan(bool b);
    void XrayFlash();
    void DanceGirl(bool b);

protected:
    void DestructionStep() override;

private:
    /// Selects the lane and reads its capacity and detector time.
    void ReadLevels();
    /// The lane's level of InputCapacity1 in the current world and zone.
    std::int32_t CapacityLevel() const;
    void SetLevelParameter();
    void IdleManager_CurrencyHasChanged(double from, double to);
    void IdleManager_PlayerHasLevelledUp(std::int32_t level);

    bool subscribed_ = false;
};

} // namespace Game
