#pragma once
// One passport lane: its queue path, booth, timer and queue stand. Its queue places and booth time
// come from the economy with the lane selected as the current output station (OutputZone = iZone);
// it is unlocked per world by the key "OutputUnlocked" + lane + world.
// Least form: what the director, the queues, the passengers and spawning call.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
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
    /// Base path position of the queue.
    float fStartQueue = 0.0f;
    /// The queue stand; its child animator has "SecurityDismiss".
    Engine::Ref<Engine::SceneObject> LineObject;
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

    void Initialise(const Engine::Ref<IdleGameManager>& manager);
    void CheckOnUnlock();
    void Unlock();
    bool IsUnlocked() const { return bUnlocked; }
    void UpdateSpeed();
    /// New world: booth free, locked, timer off, count 0, unlock check.
    void Reset();

    void AddPerson() { ++iPeople; }
    /// Never below 0.
    void RemovePerson();
    bool HasSpace() const { return iPeople < iMaxPeople; }
    /// iPeople / iMaxPeople; 1 (full) for a lane of no places.
    float PercentageFull() const;
    std::int32_t GetCapacity() const { return iMaxPeople; }
    /// fStartQueue + fMinDistBetweenPeople x (iMaxPeople - 1).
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

private:
    void ReadLevels();
    void SetDismiss(bool b);
    Engine::Routine Wait();
    void IdleManager_CurrencyHasChanged(double from, double to);
    void IdleManager_PlayerHasLevelledUp(std::int32_t level);

    bool subscribed_ = false;
};

} // namespace Game
