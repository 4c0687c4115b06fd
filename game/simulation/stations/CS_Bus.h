#pragma once
// A bus lane's bus: it waits at its stop (animator state "AtPort") for up to 30 s, takes admitted
// passengers to its seats, drives off ("arrive" false) once the time is up or every seat is taken and
// every admitted passenger has sat down, and comes back 1.5 s later.
// Between trips the seated passengers, the count and the seats are cleared, so every trip takes new
// passengers (DestroyAllPassengers), and a departure starts once, not on every frame of the drive-off.
// An admitted passenger destroyed on its way (a new world's tear-down) is no longer waited for.

#include <cstdint>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/simulation/stations/Points.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Game {

class CS_People;

/// A bus (see the top of this header).
class CS_Bus : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Bus, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Bus>& builder);

public:
    static constexpr float c_fTotalTime = 30.0f;

    /// The number of seats.
    std::int32_t iMaxPeople = 0;
    /// Passengers admitted to this bus.
    std::int32_t iPeopleOnBoard = 0;
    /// Bool "arrive"; stop state "AtPort" on layer 0.
    Engine::Ref<Engine::Animator> anim;
    std::vector<Points> SeatPositions;
    std::vector<Engine::Ref<CS_People>> Passengers;
    /// Time left at the stop.
    float fTimer = 30.0f;

    void SetToArrive();
    bool AtStation();
    bool HasSpace() const;
    /// Admits one passenger; the one named is watched until it sits, so losing it on the way does not
    /// keep the bus waiting.
    void AddPerson(const Engine::Ref<CS_People>& person = {});
    void AddToBus(const Engine::Ref<CS_People>& person);
    /// A random free seat, marked taken; an empty record when every seat is taken.
    Points GetRandomSeat();
    std::int32_t GetPeopel() const { return iPeopleOnBoard; }
    /// Destroys every seated passenger, count 0, every seat free.
    void DestroyAllPassengers();

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    Engine::Routine SendNewBus();
    void ForgetLostWalkers();
    bool leaving_ = false;
    std::vector<Engine::Ref<CS_People>> walkers_;
};

} // namespace Game
