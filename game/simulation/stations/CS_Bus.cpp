/*
 * Runs a bus through a repeating trip: wait at the stop, fill, drive off, clear, return.
 * Passengers pass through two stages, first counted and watched by AddPerson, then moved to the
 * seated list by AddToBus. FrameStep compares the count with that list to tell whether somebody is
 * still walking, and SendNewBus empties both before the next arrival.
 */
#include "game/simulation/stations/CS_Bus.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "game/simulation/CS_People.h"

namespace Game {

void CS_Bus::Reflect(Engine::TypeBuilder<CS_Bus>& builder) {
    builder.Field("anim", &CS_Bus::anim);
    builder.Field("SeatPositions", &CS_Bus::SeatPositions);
}

void CS_Bus::CreationStep() {
    Behaviour::CreationStep();
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    SetToArrive();
}

void CS_Bus::SetToArrive() {
    // A departure cut short (the bus hidden mid-trip ends its routine) must not keep the bus parked.
    leaving_ = false;
    if (anim) anim->SetBool("arrive", true);
    fTimer = c_fTotalTime;
    // Capacity is read from the seat list at each arrival; until the first one it is 0 and
    // HasSpace refuses everybody.
    iMaxPeople = static_cast<std::int32_t>(SeatPositions.size());
}

bool CS_Bus::AtStation() {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    return anim && anim->GetCurrentAnimatorStateInfo(0).IsName("AtPort");
}

// Admission closes for the last 1.5 s of the wait, so nobody is sent to a bus about to leave.
bool CS_Bus::HasSpace() const { return iPeopleOnBoard < iMaxPeople && fTimer > 1.5f; }

void CS_Bus::AddPerson(const Engine::Ref<CS_People>& person) {
    ++iPeopleOnBoard;
    if (person) walkers_.push_back(person);
}

// Lowers the count by the number of walkers lost. Passengers admitted without a reference are not
// in walkers_, so they stay counted.
void CS_Bus::ForgetLostWalkers() {
    // A destroyed passenger reads as null.
    iPeopleOnBoard -= static_cast<std::int32_t>(std::erase_if(walkers_, [](const Engine::Ref<CS_People>& walker) { return !walker; }));
}

// Leaves iPeopleOnBoard alone, so AddPerson must have counted the passenger first; otherwise the
// seated list outgrows the count and the departure test cannot match.
void CS_Bus::AddToBus(const Engine::Ref<CS_People>& person) {
    std::erase(walkers_, person);
    if (person && std::find(Passengers.begin(), Passengers.end(), person) == Passengers.end()) Passengers.push_back(person);
}

Points CS_Bus::GetRandomSeat() {
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < SeatPositions.size(); ++i)
        if (!SeatPositions[i].bIsTaken) free.push_back(i);
    if (free.empty()) return {};
    const std::size_t chosen = free[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(free.size())))];
    // The mark goes on the stored seat, while the caller receives a copy; changing that copy does
    // not free the seat. DestroyAllPassengers does.
    SeatPositions[chosen].bIsTaken = true;
    return SeatPositions[chosen];
}

void CS_Bus::DestroyAllPassengers() {
    for (auto it = Passengers.rbegin(); it != Passengers.rend(); ++it)
        if (*it) Engine::Object::Destroy((*it)->sceneObject());
    Passengers.clear();
    // Passengers still walking are forgotten here, not destroyed.
    walkers_.clear();
    iPeopleOnBoard = 0;
    for (Points& seat : SeatPositions) seat.bIsTaken = false;
}

void CS_Bus::FrameStep() {
    Behaviour::FrameStep();
    if (leaving_ || !AtStation()) return;
    ForgetLostWalkers();
    fTimer -= Engine::Time::deltaTime();
    // With 12 seats, 5 admitted and 4 seated, an expired timer still waits for the fifth to sit or
    // vanish. An empty bus leaves on time, since 0 equals 0.
    if ((fTimer <= 0.0f || iPeopleOnBoard >= iMaxPeople) && iPeopleOnBoard == static_cast<std::int32_t>(Passengers.size())) {
        if (anim) anim->SetBool("arrive", false);
        StartRoutine(SendNewBus());
    }
}

Engine::Routine CS_Bus::SendNewBus() {
    // Set before the first wait, because the animator may still report "AtPort" for some frames
    // and FrameStep would start another departure on each.
    leaving_ = true;
    co_yield Engine::WaitForSeconds(1.5f);
    // Runs after the wait so the seated passengers ride off with the bus, and before SetToArrive
    // so the new trip starts with a count of 0.
    DestroyAllPassengers();
    leaving_ = false;
    SetToArrive();
}

} // namespace Game
