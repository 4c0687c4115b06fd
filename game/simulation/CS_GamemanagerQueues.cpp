// The director's queues: the lists of unlocked lanes and the hall's security capacity, the spacing
// rules that keep queueing passengers from overtaking, the lane queries of spawning and passengers,
// and the weighted passport lane switch. A lane list keeps unlock order; a query on an empty list or
// past its end answers none, and a destroyed lane or passenger counts as none everywhere.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"

namespace Game {

namespace {

// Shared by the three lane lists. The list and its counter change together, so a lane added twice
// is stored and counted once. The result tells the caller whether the list really grew.
template <typename Lane>
bool AddLane(std::vector<Engine::Ref<Lane>>& lanes, const Engine::Ref<Lane>& lane, std::int32_t& count) {
    if (!lane) throw Engine::ArgumentNullException("lane");
    if (std::find(lanes.begin(), lanes.end(), lane) != lanes.end()) return false;
    lanes.push_back(lane);
    ++count;
    return true;
}

// Works on a copy, so dropping destroyed lanes here leaves the stored list and its indices as they
// were.
template <typename Lane>
std::vector<Engine::Ref<Lane>> LiveLanes(const std::vector<Engine::Ref<Lane>>& lanes) {
    std::vector<Engine::Ref<Lane>> live;
    live.reserve(lanes.size());
    for (const Engine::Ref<Lane>& lane : lanes) {
        if (lane) live.push_back(lane);
    }
    return live;
}

template <typename Lane>
Engine::Ref<Lane> Draw(const std::vector<Engine::Ref<Lane>>& lanes) {
    // The empty check must come first, as there is no valid index to draw. The index relies on the
    // integer Range leaving out its upper bound: with three lanes it may give 0, 1 or 2.
    if (lanes.empty()) return {};
    return lanes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(lanes.size())))];
}

// The result is signed so that -1 can mean "not in the list". Callers must test for it before
// using the result as an index.
std::ptrdiff_t IndexOf(const CS_Gamemanager::PeopleList& list, const Engine::Ref<CS_People>& person) {
    const auto found = std::find(list.begin(), list.end(), person);
    return found == list.end() ? -1 : found - list.begin();
}

/// Sets the two spacing flags from the distance to the passenger ahead and the gap.
void ApplySpacing(CS_People& person, float d, float g) {
    // With a gap of 0.5, a distance of 0.5 is too close, 0.8 is closing in and 1.1 is neither. The
    // too-close branch returns early and makes no call that changes the closing-in flag.
    if (d <= g) {
        person.SetTooClose(true);
        return;
    }
    person.SetTooClose(false);
    person.SetClosingIn(d <= 2.0f * g);
}

void ClearSpacing(CS_People& person) {
    person.SetTooClose(false);
    person.SetClosingIn(false);
}

} // namespace

// ---- Lane lists ----

void CS_Gamemanager::AddToAvailablePath(const Engine::Ref<CheckInService>& lane) {
    // The hall's capacity is summed again only when the lane is new, because a repeated add
    // changes nothing. The passport and bus overloads skip this step, as the sum reads only the
    // check-in lanes.
    if (AddLane(AvailableCheckInPaths, lane, iCheckInPathsAvailable)) CheckOnMaxCheckIn();
}

void CS_Gamemanager::AddToAvailablePath(const Engine::Ref<PassportPaths>& lane) {
    AddLane(AvailablePassportPaths, lane, iPassportPathsAvailable);
}

void CS_Gamemanager::AddToAvailablePath(const Engine::Ref<CS_BusService>& lane) { AddLane(AvailableBusPaths, lane, iBusPathAvailable); }

// Sums the capacity over the live lanes, so lanes of 4 and 6 give 10. It overwrites iPeople as
// well as the maximum, so any earlier value of iPeople is lost.
void CS_Gamemanager::CheckOnMaxCheckIn() {
    std::int32_t sum = 0;
    for (const Engine::Ref<CheckInService>& lane : AvailableCheckInPaths) {
        if (lane) sum += lane->iMaxPeople;
    }
    if (sum > 0) {
        iPeople = iMaxPeopleAtCheckIn = sum;
    } else {
        // No lane, or all of capacity 0: one place, so the hall still lets a passenger through.
        iPeople = iMaxPeopleAtCheckIn = 1;
    }
}

// ---- Spacing ----

void CS_Gamemanager::CheckOnDistance(const PeopleList& list, const Engine::Ref<CS_People>& person, const Engine::Ref<Engine::SplinePath>& path) {
    // Compares positions along one path and does not trust the list order, unlike the overload
    // without a path. It costs a scan of the whole list for each call.
    if (!person) return;
    CS_People& rear = *person;
    const std::ptrdiff_t k = IndexOf(list, person);
    // A passenger who has left the list gets both flags cleared, so a flag from the old queue
    // cannot linger.
    if (k < 0) {
        ClearSpacing(rear);
        return;
    }
    // The gap is never less than the distance covered in this frame, so a fast passenger cannot
    // step past the one ahead. At speed 3 and a frame of 0.5 the step is 1.5, which replaces a
    // minimum gap of 1.
    const float g = std::max(fMinDistBetweenPeople, rear.fCurrSpeed * Engine::Time::deltaTime());
    const float x = rear.GetPosition();
    // The nearest passenger at or ahead of the person on the same path, wherever it stands in the
    // list (a passenger rejoining a path at its start is behind everyone already on it); at an equal
    // position the one earlier in the list is ahead, so two on one spot never both stop.
    bool found = false;
    float nearest = 0.0f;
    for (std::size_t j = 0; j < list.size(); ++j) {
        if (static_cast<std::ptrdiff_t>(j) == k) continue;
        const Engine::Ref<CS_People>& other = list[j];
        if (!other || !(other->GetPath() == path)) continue;
        const float position = other->GetPosition();
        const bool ahead = position > x || (position == x && static_cast<std::ptrdiff_t>(j) < k);
        // For a passenger at 2, with others at 5, 3 and 1, the one at 1 is behind and 3 wins over
        // 5, so the distance passed on is 1.
        if (ahead && (!found || position < nearest)) {
            found = true;
            nearest = position;
        }
    }
    if (!found) {
        ClearSpacing(rear);
        return;
    }
    ApplySpacing(rear, nearest - x, g);
}

// Takes the entry just before the person as the one ahead, so the list must run from front to
// back. The difference is signed: a predecessor with a smaller position gives a negative distance,
// which counts as too close.
void CS_Gamemanager::CheckOnDistance(const PeopleList& list, const Engine::Ref<CS_People>& person) {
    if (!person) return;
    const std::ptrdiff_t k = IndexOf(list, person);
    // Not in the list (it moved on this frame) or first: nobody ahead.
    if (k <= 0 || !list[static_cast<std::size_t>(k - 1)]) {
        ClearSpacing(*person);
        return;
    }
    // Compares addresses, not contents: the doubled gap applies only when the caller passes the
    // PeopleOffPlane member itself. A copy of that list would get the normal gap.
    const float g = &list == &PeopleOffPlane ? fMinDistBetweenPeople * 2.0f : fMinDistBetweenPeople;
    const float d = list[static_cast<std::size_t>(k - 1)]->GetPosition() - person->GetPosition();
    ApplySpacing(*person, d, g);
}

// Uses the list order like the overload above, but measures the straight line between world
// positions, so the two passengers need not share a path. This distance is never negative.
void CS_Gamemanager::CheckOnDistanceWorld(const PeopleList& list, const Engine::Ref<CS_People>& person) {
    if (!person) return;
    const std::ptrdiff_t k = IndexOf(list, person);
    if (k <= 0 || !list[static_cast<std::size_t>(k - 1)]) {
        ClearSpacing(*person);
        return;
    }
    const Engine::Vector3 a = list[static_cast<std::size_t>(k - 1)]->transform()->position();
    const Engine::Vector3 b = person->transform()->position();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    ApplySpacing(*person, std::sqrt(dx * dx + dy * dy + dz * dz), fMinDistBetweenPeople);
}

// ---- Lane queries ----

Engine::Ref<CheckInService> CS_Gamemanager::RandomCheckInWithQueueSpace() {
    // Full lanes are removed before the draw, not after it, so one draw is enough and an empty
    // result means that no live lane has queue space.
    std::vector<Engine::Ref<CheckInService>> open;
    for (const Engine::Ref<CheckInService>& lane : AvailableCheckInPaths) {
        if (lane && lane->HasSpaceInQueue()) open.push_back(lane);
    }
    return Draw(open);
}

Engine::Ref<Engine::SplinePath> CS_Gamemanager::GetRandomCheckInPath() {
    // Queue space is not looked at here, so the path returned may belong to a full lane.
    const Engine::Ref<CheckInService> lane = Draw(LiveLanes(AvailableCheckInPaths));
    return lane ? lane->QueuePath : Engine::Ref<Engine::SplinePath>();
}

// The index is the place in unlock order, not the booth number; GetPassportPathOfZone looks up by
// booth number. A destroyed lane keeps its place in the list, so later indices do not shift.
Engine::Ref<PassportPaths> CS_Gamemanager::GetPassportPath(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= AvailablePassportPaths.size()) return {};
    return AvailablePassportPaths[static_cast<std::size_t>(i)];
}

Engine::Ref<PassportPaths> CS_Gamemanager::GetRandomPassportPath() { return Draw(LiveLanes(AvailablePassportPaths)); }

Engine::Ref<PassportPaths> CS_Gamemanager::GetPassportPathOfZone(std::int32_t zone) const {
    for (const Engine::Ref<PassportPaths>& lane : AvailablePassportPaths) {
        if (lane && lane->iZone == zone) return lane;
    }
    return {};
}

bool CS_Gamemanager::SpaceInPassportPath(std::int32_t i) const {
    const Engine::Ref<PassportPaths> lane = GetPassportPath(i);
    // No such lane: no room, so an arrival waits for one to open rather than walking nowhere.
    if (!lane || !lane->QueuePath) return false;
    for (const Engine::Ref<CS_People>& person : PeopleAtPassPort) {
        // Only the start of the queue path has to be clear: a passenger at 0.6 blocks the lane,
        // one at 0.8 does not.
        if (person && person->GetPath() == lane->QueuePath && person->GetPosition() <= 0.7f) return false;
    }
    return true;
}

bool CS_Gamemanager::IsSpaceOnPath(const Engine::Ref<Engine::SplinePath>& path, const Engine::Ref<CS_People>& person) const {
    for (const Engine::Ref<CS_People>& other : PeopleAtPassPort) {
        // The person asking is skipped, otherwise a passenger standing at the start of their own
        // path would block it for themselves.
        if (!other || other == person) continue;
        if (other->GetPath() == path && other->GetPosition() <= 0.5f) return false;
    }
    return true;
}

// An empty person excludes nobody, since empty entries are skipped anyway.
bool CS_Gamemanager::IsSpaceOnPath(const Engine::Ref<Engine::SplinePath>& path) const { return IsSpaceOnPath(path, Engine::Ref<CS_People>()); }

bool CS_Gamemanager::SpaceInBusPaths() const {
    if (!bUsingBusSide || !bBusSideUnlocked) return false;
    for (const Engine::Ref<CS_BusService>& lane : AvailableBusPaths) {
        if (lane && lane->HasSpace()) return true;
    }
    return false;
}

// Nothing is drawn at random: the least full lane wins, and the earlier one on a tie. Fullness of
// 0.5, 0.25 and 0.25 gives the second lane. Since the comparison starts at 1 and is strict, a full
// lane is never picked this way; if all are full, the first live lane is returned.
Engine::Ref<CS_BusService> CS_Gamemanager::GetRandomBusPath() const {
    float best = 1.0f;
    Engine::Ref<CS_BusService> chosen;
    Engine::Ref<CS_BusService> first;
    for (const Engine::Ref<CS_BusService>& lane : AvailableBusPaths) {
        if (!lane) continue;
        if (!first) first = lane;
        const float full = lane->PercentageFull();
        if (full < best) {
            best = full;
            chosen = lane;
        }
    }
    return chosen ? chosen : first;
}

// ---- Passport lane switch ----

void CS_Gamemanager::MakeAChoice(const Engine::Ref<CS_People>& person) {
    if (!person) return;
    const std::vector<Engine::Ref<PassportPaths>> lanes = LiveLanes(AvailablePassportPaths);
    // Here n is the number of live lanes, while k is the passenger's booth number. The conditions
    // below combine the two, so keep them apart when changing this.
    const std::int32_t n = static_cast<std::int32_t>(lanes.size());
    const std::int32_t k = person->iCurrentPassPath;
    // Lanes are named by their booth number (iZone), whatever order they were unlocked in.
    std::vector<Engine::Ref<PassportPaths>> candidates;
    if (const Engine::Ref<PassportPaths> own = GetPassportPathOfZone(k); own && IsSpaceOnPath(own->QueuePath, person)) candidates.push_back(own);
    if (k + 1 < n) {
        if (const Engine::Ref<PassportPaths> next = GetPassportPathOfZone(k + 1); next && IsSpaceOnPath(next->QueuePath)) candidates.push_back(next);
    }
    if (k == 0 && n == 3) {
        if (const Engine::Ref<PassportPaths> third = GetPassportPathOfZone(2); third && IsSpaceOnPath(third->QueuePath, person)) {
            candidates.push_back(third);
        }
    }

    std::vector<float> weights;
    float total = 0.0f;
    bool anyUsable = false;
    for (const Engine::Ref<PassportPaths>& lane : candidates) {
        const float weight = 1.0f - lane->PercentageFull();
        weights.push_back(weight);
        total += weight;
        // A weight of exactly 0, a lane just full, still counts as usable. Only a lane filled
        // beyond its capacity gets a negative weight.
        if (weight >= 0.0f) anyUsable = true;
    }

    Engine::Ref<PassportPaths> chosen;
    // Reached when there are no candidates or all are overfull. The pick is then even rather than
    // weighted, and with three lanes open a passenger at booth 0 is never sent to booth 2.
    if (!anyUsable) {
        if (candidates.empty() || (candidates.size() == 1 && candidates[0]->iZone == 2 && k == 0)) candidates = lanes;
        if (n == 3 && k == 0) {
            const auto third = std::find_if(candidates.begin(), candidates.end(), [](const Engine::Ref<PassportPaths>& lane) { return lane->iZone == 2; });
            if (third != candidates.end()) candidates.erase(third);
        }
        person->ChosenABooth();
        if (candidates.empty()) return;
        chosen = Draw(candidates);
    } else {
        std::vector<Engine::Ref<PassportPaths>> kept;
        std::vector<float> keptWeights;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (weights[i] < 0.0f) {
                // Subtracting a negative weight takes it back out of the sum. Weights 0.5 and
                // -0.25 give a total of 0.25, which returns to 0.5, the sum of the kept weights
                // that the draw below needs.
                total -= weights[i];
                continue;
            }
            kept.push_back(candidates[i]);
            keptWeights.push_back(weights[i]);
        }
        // Each lane owns a stretch of the total as long as its weight. Lanes 0.25 and 0.75 full
        // weigh 0.75 and 0.25; a draw of 0.8 passes the first stretch and lands in the second
        // lane.
        const float r = Engine::Random::Range(0.0f, total);
        float running = 0.0f;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            running += keptWeights[i];
            if (r <= running) {
                chosen = kept[i];
                break;
            }
        }
        person->ChosenABooth();
        if (!chosen) return;
    }

    // The passenger already stands on the chosen queue, so the path is left alone and they keep
    // their place.
    if (chosen->QueuePath == person->GetPath()) return;
    if (k == 0 && (n == 3 || n == 2) && chosen->iZone == 2) {
        // Booth 2 is reached from booth 0 by way of booth 1, when that booth is open.
        if (const Engine::Ref<PassportPaths> second = GetPassportPathOfZone(1)) {
            person->ChangePaths(second);
            return;
        }
    } else if (k == 1 && n == 2 && !GetPassportPathOfZone(1)) {
        if (const Engine::Ref<PassportPaths> third = GetPassportPathOfZone(2)) {
            person->ChangePaths(third);
            return;
        }
    }
    person->ChangePaths(chosen);
}

// ---- Passengers going away ----

void CS_Gamemanager::ForgetPerson(const Engine::Ref<CS_People>& person) {
    // The check-in and bus lanes are asked separately, as they have their own removal calls
    // besides the director's lists.
    RemoveFromAllLists(person);
    for (const Engine::Ref<CheckInService>& lane : AvailableCheckInPaths) {
        if (lane) lane->RemovePersonFromQueue(person);
    }
    for (const Engine::Ref<CS_BusService>& lane : AvailableBusPaths) {
        if (lane) lane->RemoveFromQueue(person);
    }
}

} // namespace Game
