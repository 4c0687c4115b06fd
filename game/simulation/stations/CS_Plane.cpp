/*
 * Drives the turnaround from two sides: the SetNewPlane routine prepares a flight, and FrameStep
 * polls the animator and reacts once the plane stands idle at the gate. They hand over through
 * flags: SetNewPlane raises bCheckOnce, FrameStep clears it on handling the landing and raises
 * bSetOnce, and StartTimer uses that up to show the countdown. TakeOff closes the loop by starting
 * SetNewPlane again. Seat numbers come from the two boards, so Initialise fetches those before the
 * first flight is prepared.
 */
#include "game/simulation/stations/CS_Plane.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/runtime/Time.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_Board.h"

namespace Game {

void CS_Plane::Reflect(Engine::TypeBuilder<CS_Plane>& builder) {
    builder.Field("Timer", &CS_Plane::Timer);
    builder.Field("RadialTimer", &CS_Plane::RadialTimer);
    builder.Field("SeatFiller", &CS_Plane::SeatFiller);
    builder.Field("bUpgradePlane", &CS_Plane::bUpgradePlane);
}

void CS_Plane::CreationStep() {
    Behaviour::CreationStep();
    if (!anim) anim = GetComponent<Engine::Animator>();
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (Timer && !TimerText) TimerText = Timer->GetComponentInChildren<Engine::UI::Text>(true);
}

void CS_Plane::Initialise() {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) {
        ArrivalBoard = director->GetArrivalBoard();
        DepartureBoard = director->GetDepartureBoard();
    }
    // A repeated call must not leave two turnarounds running side by side.
    StopAllRoutines();
    StartRoutine(SetNewPlane());
}

bool CS_Plane::IdleAtGate() { return bAtGate && anim && anim->GetCurrentAnimatorStateInfo(0).IsName("anim_plane_idle"); }

bool CS_Plane::AtAirport() {
    if (!IdleAtGate()) return false;
    bTakingOff = false;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (director && director->LeftSectionUnlocked() && ArrivalBoard) ArrivalBoard->SetTo(STATUS::Unloading);
    return true;
}

Engine::Routine CS_Plane::SetNewPlane() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    if (!bFirstTime) {
        // A stopped or broken animator speed must not make the pause endless.
        const float speed = anim && std::isfinite(anim->speed()) && anim->speed() > 0.0f ? anim->speed() : 1.0f;
        // The pause shrinks with the animator speed: at speed 2 it lasts 1.5 s. The speed is read
        // once, so a later SetSpeed does not change a pause already running.
        co_yield Engine::WaitForSeconds(3.0f / speed);
        if (director) director->UpdateArrivalBoard();
    }
    bTimesUp = false;
    bFirstTime = false;
    iPeopleBoarding = 0;
    iPeopleTotalWalkingTo = 0;
    if (anim) anim->SetBool("land", true);
    bCheckOnce = true;
    if (anim && ArrivalBoard) anim->SetInteger("decal", ArrivalBoard->GetCurrentCountry() + 1);
    const bool arrivalsOpen = director && director->LeftSectionUnlocked();
    // With the arrivals side closed the plane counts as empty, so FrameStep can run the countdown
    // right after the landing.
    iPeopleOnBoard = iTotalOnBoard = arrivalsOpen && ArrivalBoard ? ArrivalBoard->GetCurrentSeats() : 0;
    iSeats = DepartureBoard ? DepartureBoard->GetCurrentSeats() : iSeats;
    // The bonus is added to the board's own seat count and written back, so plane and board agree:
    // 12 seats become 17. Clearing the flag limits it to one flight.
    if (bUpgradePlane) {
        iSeats += 5;
        if (DepartureBoard) DepartureBoard->UpdateSeats(iSeats);
        bUpgradePlane = false;
    }
}

void CS_Plane::StartTimer() {
    // bSetOnce is raised once per handled landing, so further calls during the same flight do not
    // rewind the countdown.
    if (!bSetOnce) return;
    if (Timer) {
        Timer->SetBool("PlaneTimer", true);
        Timer->SetBool("Colour", false);
        Timer->SetInteger("Seats", iSeats);
    }
    if (RadialTimer) RadialTimer->SetFillAmount(1.0f);
    bSetOnce = false;
    fTimePassed = fMaxTime;
}

void CS_Plane::SetToGold() {
    if (!Timer) return;
    Timer->SetBool("Colour", false);
    Timer->SetBool("PlaneSuccess", true);
}

void CS_Plane::TakeOff() {
    bTakingOff = true;
    bAtGate = false;
    bLeftGate = false;
    bPause = false;
    if (anim) anim->SetBool("land", false);
    if (Timer) {
        Timer->SetBool("PlaneSuccess", false);
        Timer->SetInteger("Seats", 0);
        Timer->SetBool("PlaneTimer", false);
    }
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) {
        if (const Engine::Ref<IdleGameManager> economy = director->GetIdleManager()) {
            economy->CompleteCycle();
            const std::string level = std::to_string(economy->Level());
            // bTimesUp still describes the departing flight here, because SetNewPlane clears it
            // after its pause. The late time is logged in whole seconds, 7.8 as 7, and zeroed
            // below for the next flight.
            if (bTimesUp)
                economy->LogAnalytics({"Plane Take Off Late", std::to_string(static_cast<std::int32_t>(fTimeAfterTimesUp)), level});
            else
                economy->LogAnalytics({"Plane Take Off", level});
        }
    }
    fTimeAfterTimesUp = 0.0f;
    if (sceneObject()->activeInHierarchy()) StartRoutine(SetNewPlane());
}

void CS_Plane::Reset() {
    // Has to come before TakeOff, which starts the next SetNewPlane; the other way round that
    // routine would be stopped too. It also ends a SpawnArrivals routine that FrameStep started on
    // this plane.
    StopAllRoutines();
    TakeOff();
}

void CS_Plane::TakeOffAPerson() {
    if (iPeopleOnBoard > 0) --iPeopleOnBoard;
}

void CS_Plane::SetSpeed(double speed) {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    if (anim) anim->SetSpeed(static_cast<float>(speed));
}

void CS_Plane::FrameStep() {
    Behaviour::FrameStep();
    if (!bAtGate && anim) {
        // Idle counts as a new landing after the animator has been seen outside idle and
        // SetNewPlane has raised bCheckOnce. Otherwise the leftover idle frames after take-off
        // would be handled as an arrival.
        const bool animatorIdle = anim->GetCurrentAnimatorStateInfo(0).IsName("anim_plane_idle");
        if (!animatorIdle) bLeftGate = true;
        else if (bLeftGate && bCheckOnce) bAtGate = true;
    }
    const bool idle = IdleAtGate();
    if (idle && bCheckOnce) {
        const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
        if (director && director->LeftSectionUnlocked()) {
            StartRoutine(director->SpawnArrivals());
            if (ArrivalBoard) ArrivalBoard->SetTo(STATUS::Unloading);
        } else if (ArrivalBoard) {
            ArrivalBoard->SetTo(STATUS::Waiting);
        }
        // One second per seat, but at least 30: 5 seats give 30 s, 45 seats give 45 s.
        fMaxTime = fTimePassed = std::max(c_fMinTime, static_cast<float>(iSeats) * c_fTimePerPerson);
        bSetOnce = true;
        bCheckOnce = false;
    } else if (idle && iPeopleOnBoard == 0) {
        if (fTimePassed <= 0.0f) {
            bTimesUp = true;
            if (!bPause) fTimeAfterTimesUp += Engine::Time::deltaTime();
            bPulse = false;
        } else if (!bPause) {
            fTimePassed -= Engine::Time::deltaTime();
            RunPulse();
            if (TimerText) TimerText->SetText(std::to_string(static_cast<std::int32_t>(fTimePassed)));
            if (RadialTimer && fMaxTime > 0.0f) RadialTimer->SetFillAmount(fTimePassed / fMaxTime);
        }
    }
    RefreshSeats();
}

// Fires one "Pulse" for each of the last four seconds. The whole seconds 3, 2, 1, 0 alternate
// between odd and even, and bPulse remembers which kind fired last: at 3.9 it pulses and sets the
// flag, the frames down to 3.0 do nothing, and 2.9 pulses and clears it.
void CS_Plane::RunPulse() {
    if (fTimePassed > 4.0f || !Timer) return;
    Timer->SetBool("Colour", true);
    const auto whole = static_cast<std::int32_t>(fTimePassed);
    if ((whole == 3 || whole == 1) && !bPulse) {
        Timer->SetTrigger("Pulse");
        bPulse = true;
    } else if ((whole == 2 || whole == 0) && bPulse) {
        Timer->SetTrigger("Pulse");
        bPulse = false;
    }
}

void CS_Plane::RefreshSeats() {
    // A flight without seats shows nothing rather than dividing by zero.
    if (!Timer || !Timer->GetBool("PlaneTimer") || iSeats <= 0) return;
    // Up to 10 seats the animator gets the head count itself; above that the bar gets a fraction,
    // such as 5 of 20 as 0.25.
    if (iSeats <= 10) Timer->SetInteger("SeatsFill", iPeopleTotalWalkingTo);
    else if (SeatFiller) SeatFiller->SetFillAmount(static_cast<float>(iPeopleTotalWalkingTo) / static_cast<float>(iSeats));
}

} // namespace Game
