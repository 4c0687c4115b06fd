// The director's spawning: the endless spawn routine that sends departing passengers to a security
// lane or into the waiting hall, the arrival routine of one landed plane, and the population of a
// returning player's airport.
//
// Nothing here may leave a passenger or a routine without a next step: a spawn finds no lane with
// room (or no lane at all) and creates nobody, trying again on the next frame; a wait is never
// infinite, negative or not a number; an arrival that cannot be made is taken off the plane's
// count, so the gate still opens once the plane is empty; set-ups skip path positions before a
// path's start.

#include "game/simulation/CS_Gamemanager.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/log/Logger.h"
#include "engine/math/Random.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"

namespace Game {

namespace {

/// The live transforms of a list, in order.
std::vector<Engine::Ref<Engine::Transform>> LiveTransforms(const std::vector<Engine::Ref<Engine::Transform>>& transforms) {
    std::vector<Engine::Ref<Engine::Transform>> live;
    live.reserve(transforms.size());
    for (const Engine::Ref<Engine::Transform>& transform : transforms)
        if (transform) live.push_back(transform);
    return live;
}

/// A uniformly drawn entry of a non-empty list.
template <typename T>
const T& Draw(const std::vector<T>& entries) {
    return entries[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(entries.size())))];
}

} // namespace

float CS_Gamemanager::SpawnInterval() const {
    // A gem multiplier of 0 makes the interval infinite; a routine must never wait for ever.
    const float mean = std::isfinite(fTimeBetweenSpawn) && fTimeBetweenSpawn >= 0.0f ? fTimeBetweenSpawn : c_fStartTimeBetweenSpawn;
    return Engine::Random::Range(0.8f * mean, 1.2f * mean);
}

float CS_Gamemanager::ArrivalInterval() const {
    if (dCurrentPlaneModifier == 1.0 && dPeopleSpeedPlaneMultiplier == 1.0) return 1.0f;
    const float product = static_cast<float>(dCurrentPlaneModifier) * 2.0f * static_cast<float>(dPeopleSpeedPlaneMultiplier);
    const float wait = 1.0f / product;
    // A multiplier of 0 (or a broken one) would stop the plane's passengers for ever.
    return std::isfinite(wait) && wait > 0.0f ? wait : 1.0f;
}

Engine::Ref<CS_People> CS_Gamemanager::CreatePerson() {
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> templates;
    for (const auto& archetype : personArchetype)
        if (archetype) templates.push_back(archetype);
    if (templates.empty()) {
        Engine::Debug::LogError("CS_Gamemanager: no passenger template to create a passenger from", this);
        return {};
    }
    const Engine::Ref<Engine::SceneObject> object = Engine::Resources::Instantiate(Draw(templates), peopleParent);
    if (!object) return {};
    Engine::Ref<CS_People> person = object->GetComponent<CS_People>();
    if (!person) {
        Engine::Debug::LogError("CS_Gamemanager: the passenger template '" + object->name() + "' has no CS_People", this);
        Engine::Object::Destroy(object);
    }
    return person;
}

bool CS_Gamemanager::GiveABag(const Engine::Ref<CS_People>& person) {
    if (!person) return false;
    std::vector<Engine::Ref<Engine::SceneObjectTemplate>> templates;
    for (const auto& archetype : bagArchetypes)
        if (archetype) templates.push_back(archetype);
    if (templates.empty()) {
        Engine::Debug::LogError("CS_Gamemanager: no bag template to give a passenger a bag from", this);
        return false;
    }
    // Bags are made at the scene's top level; holding one attaches it to the passenger's bag point.
    const Engine::Ref<Engine::SceneObject> object = Engine::Resources::Instantiate(Draw(templates));
    if (!object) return false;
    const Engine::Ref<CS_Bag> bag = object->GetComponentInChildren<CS_Bag>(true);
    if (!bag) {
        Engine::Debug::LogError("CS_Gamemanager: the bag template '" + object->name() + "' has no CS_Bag", this);
        Engine::Object::Destroy(object);
        return false;
    }
    person->GiveBag(bag);
    return true;
}

Engine::Routine CS_Gamemanager::SpawnPerson() {
    const Engine::Ref<CS_Gamemanager> self(this);
    while (self) {
        const float wait = SpawnStep();
        if (wait > 0.0f)
            co_yield Engine::WaitForSeconds(wait);
        else
            co_yield nullptr;
    }
}

float CS_Gamemanager::SpawnStep() {
    const std::int32_t inCheckIn = iListCount[static_cast<std::size_t>(ListType::CHECKIN)];
    const std::int32_t inHall = iListCount[static_cast<std::size_t>(ListType::WAITING)];
    float wait = 0.0f;
    if (inCheckIn < iMaxPeopleAtCheckIn && inHall == 0) {
        // Straight to security: only a lane with room takes a passenger. With none (no lane unlocked, or
        // a capacity that just shrank) nobody is created and the next frame tries again.
        const Engine::Ref<CheckInService> lane = RandomCheckInWithQueueSpace();
        if (lane && lane->QueuePath) {
            if (const Engine::Ref<CS_People> person = CreatePerson()) {
                AddToList(person, ListType::CHECKIN);
                GiveABag(person);
                person->SetPath(lane->QueuePath);
                lane->AddPersonToQueue(person);
                person->SetMetalDetectorPosition(fMetalDetectorPosition);
                person->SetToCheckIn(lane);
                person->SetDollySpeed(fDollySpeed);
                person->SetNavBlock(true);
                person->SetAgent(false);
                person->SetStartAsParent();
                wait = SpawnInterval();
            }
        }
    } else if (iMaxPeopleAtCheckIn != 0 && inHall < c_iMaxPeopleWaiting) {
        // Into the hall: its leaving point is the start of a lane's queue, so without a lane (or a hall
        // point to wander to) nobody is created.
        std::vector<Engine::Ref<CheckInService>> lanes;
        for (const Engine::Ref<CheckInService>& lane : AvailableCheckInPaths)
            if (lane && lane->QueuePath) lanes.push_back(lane);
        const std::vector<Engine::Ref<Engine::Transform>> points = LiveTransforms(NavPositions);
        if (!lanes.empty() && !points.empty()) {
            if (const Engine::Ref<CS_People> person = CreatePerson()) {
                AddToList(person, ListType::WAITING);
                GiveABag(person);
                person->SetAgent(true);
                const Engine::Ref<Engine::Transform>& hallPoint = Draw(points);
                const Engine::Ref<CheckInService>& lane = Draw(lanes);
                person->SetStartAgentPos(lane->QueuePath->EvaluatePosition(0.0f));
                person->SetDestination(hallPoint->position());
                person->SetAgentSpeed(fCarouselPeopleSpeed);
                wait = SpawnInterval();
            }
        }
    }
    if (bAirportSpeedUp && iListCount[static_cast<std::size_t>(ListType::WAITING)] < c_iMaxPeopleWaiting) wait = 0.0f;
    return wait;
}

Engine::Routine CS_Gamemanager::SpawnArrivals() {
    // Runs on the plane: it ends as soon as the director or the plane is gone.
    const Engine::Ref<CS_Gamemanager> self(this);
    const Engine::Ref<CS_Plane> arriving = plane;
    if (!arriving || !bCanSpawn || arriving->GetRemaingPeople() == 0) co_return;
    for (std::int32_t i = 0; i < arriving->SeatsOff(); ++i) {
        if (const Engine::Ref<CS_People> person = CreatePerson()) {
            AddToList(person, ListType::OFFPLANE);
            person->SetPath(ArrivalPath);
            person->SetAgent(false);
            person->SetDollySpeed(fDollyPlaneSpeed);
            person->SetToPassport();
        } else {
            // Nobody will walk off for this seat: count it off, or the gate would wait for it for ever.
            arriving->TakeOffAPerson();
        }
        co_yield Engine::WaitForSeconds(ArrivalInterval());
        if (!self || !arriving) co_return;
        if (arriving->GetSeats() == i + 1) bCanSpawn = false;
    }
}

void CS_Gamemanager::SetUpCheckIn() {
    const std::vector<Engine::Ref<CheckInService>> lanes = AvailableCheckInPaths;
    for (const Engine::Ref<CheckInService>& lane : lanes) {
        if (!lane || !lane->QueuePath) continue;
        const std::int32_t capacity = lane->iMaxPeople;
        const std::int32_t count = Engine::Random::Range(capacity / 3, capacity);
        for (std::int32_t j = 0; j < count; ++j) {
            // Large lanes would put the tail before the path's start: those places stay empty.
            const float position = fMetalDetectorPosition - static_cast<float>(j);
            if (position < 0.0f) break;
            if (!PlaceInCheckInQueue(lane, position, fBagDropOffPosition > position)) return;
        }
    }
}

Engine::Ref<CS_People> CS_Gamemanager::PlaceInCheckInQueue(const Engine::Ref<CheckInService>& lane, float position, bool withBag) {
    const Engine::Ref<CS_People> person = CreatePerson();
    if (!person) return person;
    AddToList(person, ListType::CHECKIN);
    if (withBag) GiveABag(person);
    person->SetPath(lane->QueuePath);
    person->SetAgent(false);
    person->SetPosition(position);
    lane->AddPersonToQueue(person);
    person->SetMetalDetectorPosition(fMetalDetectorPosition);
    person->SetToCheckIn(lane);
    person->SetDollySpeed(fDollySpeed);
    return person;
}

void CS_Gamemanager::SetUpPassport() {
    const std::vector<Engine::Ref<PassportPaths>> lanes = AvailablePassportPaths;
    for (const Engine::Ref<PassportPaths>& lane : lanes) {
        if (!lane || !lane->QueuePath) continue;
        const float start = lane->GetStartOfQueue();
        const std::int32_t capacity = lane->iMaxPeople;
        const std::int32_t count =
            Engine::Random::Range(capacity / 4, static_cast<std::int32_t>(std::floor(static_cast<float>(capacity) / 1.5f)));
        for (std::int32_t j = 0; j < count; ++j) {
            if (!(start - static_cast<float>(j) - 1.0f > 0.0f)) continue;
            const Engine::Ref<CS_People> person = CreatePerson();
            if (!person) return;
            AddToList(person, ListType::PASSPORT);
            person->SetPassportService(lane);
            person->SetPath(lane->QueuePath);
            person->SetAgent(false);
            person->SetPosition(start - static_cast<float>(j));
            person->SetToPassport();
            person->SetDollySpeed(fDollySpeed);
        }
    }
}

void CS_Gamemanager::SetUpWaiting() {
    const std::vector<Engine::Ref<Engine::Transform>> points = LiveTransforms(NavPositions);
    if (points.empty()) {
        Engine::Debug::LogError("CS_Gamemanager: no hall point (NavPositions) to set the waiting hall up", this);
        return;
    }
    const std::int32_t count = Engine::Random::Range(2, 6);
    for (std::int32_t i = 0; i < count; ++i) {
        const Engine::Ref<CS_People> person = CreatePerson();
        if (!person) return;
        AddToList(person, ListType::WAITING);
        GiveABag(person);
        person->SetAgent(true);
        const Engine::Ref<Engine::Transform>& hallPoint = Draw(points);
        // A scene with fewer than five hall points reuses them rather than reading past the end.
        person->SetStartAgentPos(points[static_cast<std::size_t>(i) % points.size()]->position());
        person->SetDestination(hallPoint->position());
        person->SetStartAsParent();
    }
}

void CS_Gamemanager::SetUpDepartures() {
    if (!DeparturePath) return;
    const std::int32_t seats = DepartureBoard ? DepartureBoard->GetCurrentSeats() : 0;
    const std::int32_t count = Engine::Random::Range(0, seats);
    for (std::int32_t i = 0; i < count; ++i) {
        const float position = fEndOfDepartueQueue - static_cast<float>(i);
        if (!(position > 0.0f)) continue;
        const Engine::Ref<CS_People> person = CreatePerson();
        if (!person) return;
        AddToList(person, ListType::DEPARTURE);
        person->SetPath(DeparturePath);
        person->SetAgent(false);
        person->SetPosition(position);
        person->SetDollySpeed(fDollySpeed);
        person->SetToDeparture();
    }
}

} // namespace Game
