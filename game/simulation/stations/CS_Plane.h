#pragma once
// The plane at the gate, in an endless turnaround: it lands (animator "land" true), lets its arriving
// passengers off once the arrivals side is open, runs a boarding countdown, takes the departing
// passengers aboard, takes off ("land" false) and lands again 3 s / speed later. The motion is the
// animator's; "idle at the gate" is its state "anim_plane_idle" on layer 0. The director decides
// when boarding opens and when the plane takes off.
// The animator still reports idle for a few frames after take-off, so the plane keeps its own
// at-gate flag: off from take-off until the next landing is processed.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game {

class CS_Board;

/// The plane (see the top of this header).
class CS_Plane : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Plane, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Plane>& builder);

public:
    static constexpr float c_fMinTime = 30.0f;
    static constexpr float c_fTimePerPerson = 1.0f;

    /// Parameters "land" (bool) and "decal" (int); idle state "anim_plane_idle" on layer 0.
    Engine::Ref<Engine::Animator> anim;
    /// The countdown display: "Seats", "PlaneTimer", "SeatsFill", "Colour", "PlaneSuccess".
    Engine::Ref<Engine::Animator> Timer;
    Engine::Ref<Engine::UI::Image> RadialTimer;
    /// Fill bar of boarded seats, for a flight of more than 10 seats.
    Engine::Ref<Engine::UI::Image> SeatFiller;
    Engine::Ref<Engine::UI::Text> TimerText;
    /// Seats of the current departing flight.
    std::int32_t iSeats = 5;
    /// Arriving passengers still aboard.
    std::int32_t iPeopleOnBoard = 0;
    /// Departing passengers admitted to board this flight.
    std::int32_t iPeopleBoarding = 0;
    /// Departing passengers past the gate towards the plane.
    std::int32_t iPeopleTotalWalkingTo = 0;
    bool bCheckOnce = false;
    float fMaxTime = 0.0f;
    /// Remaining countdown.
    float fTimePassed = 20.0f;
    bool bTimesUp = false;
    /// Alternation flag of the last-seconds pulse.
    bool bPulse = false;
    bool bTakingOff = false;
    bool bFirstTime = true;
    bool bPause = false;
    float fTimeAfterTimesUp = 0.0f;
    bool bSetOnce = false;
    /// The next flight gets 5 extra seats.
    bool bUpgradePlane = false;
    /// Arriving passengers the flight brought.
    std::int32_t iTotalOnBoard = 0;
    Engine::Ref<CS_Board> ArrivalBoard;
    Engine::Ref<CS_Board> DepartureBoard;

    /// Takes the director's boards and starts the first landing.
    void Initialise();
    /// Only when a countdown is prepared: rewinds it and shows it.
    void StartTimer();
    void SetToGold();
    void TakeOff();
    /// Stops the turnaround and takes off at once.
    void Reset();
    void Pause() { bPause = true; }

    void AddPersonBoarding() { ++iPeopleBoarding; }
    void AddToTotalPeople() { ++iPeopleTotalWalkingTo; }
    /// One arriving passenger has left the plane; never below 0.
    void TakeOffAPerson();
    std::int32_t GetPeopleBoarded() const { return iPeopleBoarding; }
    std::int32_t GetTotalPeople() const { return iPeopleTotalWalkingTo; }
    std::int32_t GetRemaingPeople() const { return iPeopleOnBoard; }
    std::int32_t SeatsOff() const { return iTotalOnBoard; }
    std::int32_t GetSeats() const { return iSeats; }
    bool IsTimeUp() const { return bTimesUp; }
    bool TakingOff() const { return bTakingOff; }
    /// Idle at the gate; then also clears bTakingOff and, with the arrivals side open, shows Unloading.
    bool AtAirport();
    void SetSpeed(double speed);

protected:
    void CreationStep() override;
    void FrameStep() override;

private:
    bool IdleAtGate();
    void RunPulse();
    void RefreshSeats();
    Engine::Routine SetNewPlane();

    /// Cleared at take-off; set again once the animator has left idle and the landing is processed.
    bool bAtGate = true;
    bool bLeftGate = false;
};

} // namespace Game
