/*
 * Checks a built airport scene in one pass and collects a line of text for what breaks a rule.
 * AirportProblems starts from the director: without exactly one it returns at once, because the
 * later sections reach the stations, paths and start values through it. The has... flags taken
 * there decide which station sections run, so an unset reference costs a message and no null
 * access. The sections share small lambdas that report, test an animator's parameters or test a
 * point against the navigation surfaces, and these write to one list. Templates are built as
 * inactive objects, inspected and destroyed again before the next one.
 */
#pragma once
// The authoring rules of the airport scene: what the simulation's code relies on in the scene and in
// the object templates it names. AirportProblems reads a scene that has been built (its roots may be
// inactive, nothing needs to have run) and answers one line per broken rule, each naming the file
// and the object's path ("Airport/Security/SecurityLane1"); a scene that keeps every rule answers
// nothing. Used by the content check (on assets/scenes/Airport.scene.json) and by the game's tests
// (on small broken copies).
//
// The rules:
//   - exactly one root object holds the director (Game.CS_Gamemanager), with every scene reference
//     set, one environment per world, at least 5 hall points, and the start values the code relies on
//     (detector at 5, belt at 4, queue gap 0.3, spawn interval 2, path speeds 1.2, walking speed 6);
//   - 3 lanes of each station kind, lane i at index i; both boards with at least 3 rows;
//   - departures at x >= 0: every whole position of the departure path and of the security queue
//     paths; the gate (fEndOfDepartueQueue) is a position of the departure path with one more
//     position after it (where the gate closes);
//   - every security queue path runs past the detector, with an object "MetalDetector" of the lane
//     standing at its position 5 and the lane's bag belt starting at its position 4 (within 1.5);
//   - the arrival path is named "ArrivalMain", reaches position 6, and its stairs end at 3.8: the
//     path is at ground level (its end's height) there and above it at 0;
//   - every passport lane: its change window (fStartQueue - 0.5 to - 0.3) on the path, its head at
//     the largest capacity (fStartQueue + 0.3 x (capacity - 1)) before the booth, the booth on the path;
//     its body, unlock marker and particles set, its first animator (inactive ones included) on the
//     body, an animator under the queue stand;
//   - every bus lane: the booth past the head of the queue (3.3) and on the path; a bus with seats;
//   - the carousel has 3 stages, each with its belt path, its stages' pick-up points all children of
//     the stage's third child;
//   - the hall points, the exit points, the away point, the carousel's pick-up points and the start
//     of every security and bus queue path lie on a navigation surface of the scene;
//   - the passenger templates: a body at child 0 with the body animator, a navigation obstacle at
//     child 3, a trigger collider and a rigid body on the root, a trail, the bubble's images and the
//     bag point, and a rotation constraint on the bubble; every bag template carries a CS_Bag; the coin label has a text, a PooledObject and an
//     animation;
//   - every animator the code drives has a controller holding the parameters it sets;
//   - 12 tap areas, each with a box collider: one per station area (BAGGAGE, SECURITY1 to 3,
//     PASSPORT1 to 3, BUS1 to 3) in its zone and linked to its lane (lane n of a kind is area
//     first + n) or the carousel, and two more; exactly SECURITY1, PASSPORT1 and BUS1 preset
//     unlocked; one area manager listing the areas in lane order;
//   - the main camera is a perspective camera under its controller (CS_Cam) with the authored edges,
//     section centres, basis width and distance the game is designed for;
//   - one ambient object spawner, under the director's Interactables, with its four areas and the
//     parent of its objects set; each area of set colliders out of the taps' way (layer "Ignore
//     Raycast") with a part on the departures side (x >= 0); every template it names: a
//     CS_InteractiveObject on the root with a time on screen and a value above 0, a collider that
//     taps can hit, an animator whose controller has the trigger "disappear" and an event calling End;
//   - the menus: one menu controller (Game.CS_UIManager) with its scene references set, one zone menu
//     and one side tab per zone, the slide-up panel's hidden distance 1211; a zone menu's cells are
//     one per lane (1 for the carousel, 3 for security, passport and bus), each with a purchase
//     button per upgrade kind whose first child holds its engine button, an unlock button and a
//     locked overlay with a text; every engine button has a bound call, each call resolves to a
//     method of its target taking its argument, and a purchase button's engine button calls that
//     button's ButtonPressed; the tabs', badges' and pop-ups' animators have "show" (and "jiggle");
//   - sections, upgrade effects and reward speed-ups: both section labels have a text; every carousel
//     stage names its upgrade particles; a pool manager holds the coin labels; exactly one object
//     holds Game.CS_AdManager; each of its offer buttons carries an image and a picture table.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/Animation.h"
#include "engine/animation/constraints/RotationConstraint.h"
#include "engine/animation/particles/TrailRenderer.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/world/navigation/NavigationObstacle.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/paths/SplinePath.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/LayerMask.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_InteractiveElementSpawner.h"
#include "game/simulation/CS_InteractiveObject.h"
#include "game/simulation/CS_SpawnableAreas.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/PooledObject.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Bus.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
// Tap areas and the area manager
#include "engine/world/physics/BoxCollider.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_TapAreas.h"
// Sections and reward speed-ups
#include "game/simulation/CS_AdManager.h"
#include "game/simulation/PoolManager.h"
#include "template/idle/data/CS_ImageData.h"
// Menus
#include "engine/lang/Exception.h"
#include "engine/ui/controls/Button.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_HCManager.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/CS_SideTab.h"
#include "game/menus/CS_UIManager.h"
#include "game/menus/MuliCell.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TabCell.h"
#include "game/menus/WorldMenu.h"

namespace ContentRules {

/// What the airport rules check the scene against besides the scene.
struct AirportContext {
    /// The economy's number of worlds (one environment each).
    std::int32_t worlds = 1;
    /// The largest passport lane capacity of the economy data.
    std::int32_t largestPassportCapacity = 1;
};

namespace AirportDetail {

/// How far from a carousel belt a waiting passenger still touches a passing bag: the passenger
/// template's trigger radius (0.4) and the bag's least half-size (0.15), less a margin.
inline constexpr float kPickUpReach = 0.5f;

// Climbs from the object to its root and puts each parent's name in front: "SecurityLane1" becomes
// "Security/SecurityLane1" and then "Airport/Security/SecurityLane1". An empty reference gives
// "(none)", so messages may pass references that were never checked.
inline std::string PathOf(const Engine::Ref<Engine::Transform>& transform) {
    if (!transform) return "(none)";
    std::string path = transform->sceneObject()->name();
    // The loop ends at the root, whose parent is empty. The starting object's name is already in
    // the path, so a root object gives its bare name without a slash.
    for (Engine::Ref<Engine::Transform> parent = transform->parent(); parent; parent = parent->parent())
        path = parent->sceneObject()->name() + "/" + path;
    return path;
}

// Takes any component and hands its object's transform to the overload above. For a Ref to a
// Transform both overloads fit equally well and the non-template one wins, so the call inside does
// not come back here. The null test has to come before sceneObject() is read.
template <typename T>
std::string PathOf(const Engine::Ref<T>& component) {
    return component ? PathOf(component->sceneObject()->transform()) : std::string("(none)");
}

inline std::string Number(double value) { return Engine::Text::ToString(value); }
// A float has its own overload so that it is not widened to double first: 0.3f as a double is
// 0.3000000119, not 0.3.
inline std::string Number(float value) { return Engine::Text::ToString(value); }
// Without this overload a call with an integer would be ambiguous, since int converts equally well
// to double and to float.
inline std::string Number(std::int32_t value) { return std::to_string(value); }

// Rounds each coordinate to two decimals for the message: 1.23456 becomes 123.456, then 123, then
// 1.23. The rounding touches the text alone; the rules compare the full values.
inline std::string Point(const Engine::Vector3& p) {
    return "(" + Number(std::round(p.x * 100) / 100) + ", " + Number(std::round(p.y * 100) / 100) + ", " +
           Number(std::round(p.z * 100) / 100) + ")";
}

/// Whether a world point lies on one of the surfaces' ground: inside a triangle seen from above, and
/// within the agents' placement reach of it in height.
inline bool OnGround(const std::vector<Engine::Ref<Engine::NavigationSurface>>& surfaces, const Engine::Vector3& point) {
    // Twice the signed area of the triangle p, a, b seen from above (x and z, no height). The sign
    // tells on which side of the edge from a to b the point lies: with a = (0, 0) and b = (1, 0),
    // p = (0, 1) gives 1 and p = (0, -1) gives -1. Zero means on the edge's line.
    const auto side = [](const Engine::Vector3& p, const Engine::Vector3& a, const Engine::Vector3& b) {
        return (b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x);
    };
    // The first triangle that accepts the point ends the search. With no surfaces the loop does
    // nothing and the answer is false, so a scene without navigation gets a message for each point
    // tested.
    for (const auto& surface : surfaces) {
        const Engine::Ref<Engine::Transform> transform = surface->sceneObject()->transform();
        for (const auto& triangle : surface->triangles()) {
            // The corners are stored in the surface's own space while the tested points are world
            // positions, so each corner is transformed first. Without this a moved, turned or
            // scaled surface would be tested at the wrong place.
            const Engine::Vector3 a = transform->TransformPoint(triangle.a);
            const Engine::Vector3 b = transform->TransformPoint(triangle.b);
            const Engine::Vector3 c = transform->TransformPoint(triangle.c);
            // One sign per edge, going round a, b, c. For the corners (0, 0), (1, 0), (0, 1) the
            // point (0.2, 0.2) gives 0.2, 0.6, 0.2 and lies inside; the point (1, 1) gives 1, -1,
            // 1 and lies outside.
            const float d1 = side(point, a, b), d2 = side(point, b, c), d3 = side(point, c, a);
            const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
            const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
            // Mixed signs mean outside. Testing for a mixture, not for one fixed sign, makes the
            // result independent of the order in which the corners run, and a zero counts for
            // neither side, so a point on an edge is accepted.
            if (negative && positive) continue;
            // The height compared is that of the highest corner, not the height under the point.
            // With corners at y 0, 0 and 1, points from y -1 to y 3 are within reach.
            const float height = std::max({a.y, b.y, c.y});
            if (std::fabs(point.y - height) <= 2.0f) return true;
        }
    }
    return false;
}

/// The parameter names of an animator's controller; empty without one.
inline std::set<std::string> Parameters(const Engine::Ref<Engine::Animator>& animator) {
    std::set<std::string> names;
    // A missing animator and a missing controller both give an empty set, so a caller that looks
    // for names in it finds none of them.
    if (!animator || !animator->runtimeAnimatorController()) return names;
    for (const auto& parameter : animator->runtimeAnimatorController()->parameters) names.insert(parameter.name);
    return names;
}

} // namespace AirportDetail

/// The broken rules of one airport scene (see the top of this header).
inline std::vector<std::string> AirportProblems(const Engine::Scene& scene, const std::string& file, const AirportContext& context) {
    using namespace AirportDetail;
    using Engine::Ref;
    std::vector<std::string> problems;
    // Adds the file and a colon in front, so callers pass the place and the fault alone. It
    // captures the list by reference, and the lambdas below that call it write to the same list.
    const auto problem = [&](const std::string& where, const std::string& what) { problems.push_back(file + ": " + where + ": " + what); };

    // ---- The director ----
    std::vector<Ref<Game::CS_Gamemanager>> directors;
    // Looks at the root objects themselves and not at their children, so a director placed deeper
    // in the scene is not counted.
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
        if (const auto found = root->GetComponent<Game::CS_Gamemanager>()) directors.push_back(found);
    // None and several are treated alike: the message gives the count and the function returns,
    // because front() needs an entry and every section below reads its references from this one
    // object.
    if (directors.size() != 1) {
        problems.push_back(file + ": " + std::to_string(directors.size()) + " root objects hold Game.CS_Gamemanager, the game needs exactly one");
        return problems;
    }
    const Game::CS_Gamemanager& director = *directors.front();
    const std::string at = PathOf(directors.front());
    const auto unset = [&](const char* field) { problem(at, std::string("CS_Gamemanager.") + field + " is not set"); };
    // Hands the tested flag back after reporting, so one call can both write the message and guard
    // the code that needs the reference. The calls below that ignore the result test fields whose
    // later uses do their own null test.
    const auto require = [&](bool set, const char* field) {
        if (!set) unset(field);
        return set;
    };
    require(static_cast<bool>(director.Interactables), "Interactables");
    require(static_cast<bool>(director.peopleParent), "peopleParent");
    require(static_cast<bool>(director.UICanvas), "UICanvas");
    require(static_cast<bool>(director.AwayFromBusStationPoint), "AwayFromBusStationPoint");
    require(static_cast<bool>(director.LeftSectionUnlockText), "LeftSectionUnlockText");
    require(static_cast<bool>(director.BusSectionUnlockText), "BusSectionUnlockText");
    require(static_cast<bool>(director.coinArchetype), "coinArchetype");
    // From here on the results are kept. A flag that is false skips the station's section further
    // down, which dereferences the reference without another test.
    const bool hasPlane = require(static_cast<bool>(director.plane), "plane");
    const bool hasSecurity = require(static_cast<bool>(director.CheckInSystem), "CheckInSystem");
    const bool hasPassport = require(static_cast<bool>(director.PassportSystem), "PassportSystem");
    const bool hasBus = require(static_cast<bool>(director.BusSystem), "BusSystem");
    const bool hasCarousel = require(static_cast<bool>(director.carousel), "carousel");
    const bool hasDeparture = require(static_cast<bool>(director.DeparturePath), "DeparturePath");
    const bool hasArrival = require(static_cast<bool>(director.ArrivalPath), "ArrivalPath");
    // Length and empty entries are judged separately, and the length includes the empty ones. Four
    // hall points with one of them empty give two lines, one for the empty entry and one for the
    // length; five with one empty give the first line alone.
    const auto listed = [&](const auto& list, const char* field, std::size_t least, const char* why) {
        const auto live = static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const auto& entry) { return static_cast<bool>(entry); }));
        if (live != list.size())
            problem(at, std::string("CS_Gamemanager.") + field + " holds " + std::to_string(list.size() - live) + " empty entries");
        if (list.size() < least)
            problem(at, std::string("CS_Gamemanager.") + field + " holds " + std::to_string(list.size()) + " entries, " + why);
    };
    // The least length comes from the economy data and not from a constant here. The cast to an
    // unsigned size expects a world count of zero or more.
    listed(director.Environments, "Environments", static_cast<std::size_t>(context.worlds), "the game needs one per world");
    listed(director.ExitPoints, "ExitPoints", 1, "the game needs at least 1");
    listed(director.NavPositions, "NavPositions", 5, "the game needs at least 5 hall points");
    listed(director.personArchetype, "personArchetype", 1, "the game needs at least 1");
    listed(director.bagArchetypes, "bagArchetypes", 1, "the game needs at least 1");

    // Writing the second type as decltype(value) makes the field alone decide the type, and the
    // literal converts to it. The comparison is exact, which holds because a float field is
    // compared with a float: 0.3f equals 0.3f but does not equal the double 0.3.
    const auto starts = [&](auto value, decltype(value) expected, const char* field) {
        if (value != expected)
            problem(at, std::string("CS_Gamemanager.") + field + " is " + Number(value) + ", the code relies on " + Number(expected));
    };
    starts(director.fMetalDetectorPosition, 5.0f, "fMetalDetectorPosition");
    starts(director.fBagDropOffPosition, 4.0f, "fBagDropOffPosition");
    starts(director.dCurrentPlaneModifier, 1.0, "dCurrentPlaneModifier");
    starts(director.iMaxPeopleAtCheckIn, 6, "iMaxPeopleAtCheckIn");
    starts(director.fMinDistBetweenPeople, 0.3f, "fMinDistBetweenPeople");
    starts(director.fCarouselPeopleSpeed, 6.0f, "fCarouselPeopleSpeed");
    starts(director.fDollySpeed, 1.2f, "fDollySpeed");
    starts(director.fDollyPlaneSpeed, 1.2f, "fDollyPlaneSpeed");
    starts(director.fTimeBetweenSpawn, 2.0f, "fTimeBetweenSpawn");

    // ---- Animators the director drives ----
    const auto drives = [&](const Ref<Engine::Animator>& animator, const std::string& owner, std::initializer_list<const char*> names) {
        // An empty animator passes without a message, so callers for which the animator is
        // compulsory report its absence themselves. An animator without a controller is different:
        // it has no names, so every name asked for is reported.
        if (!animator) return;
        const std::set<std::string> parameters = Parameters(animator);
        for (const char* name : names)
            if (!parameters.contains(name))
                problem(PathOf(animator), "the animator driven as " + owner + " has no parameter \"" + name + "\"");
    };
    // The same pattern serves the four animators here: require reports the unset field, and the
    // parameters are looked up only when the field is set.
    if (require(static_cast<bool>(director.DoorAnim), "DoorAnim")) drives(director.DoorAnim, "CS_Gamemanager.DoorAnim", {"DepOpen", "ArrOpen"});
    if (require(static_cast<bool>(director.LeftSectionUnlock), "LeftSectionUnlock"))
        drives(director.LeftSectionUnlock, "CS_Gamemanager.LeftSectionUnlock", {"LightingOn"});
    if (require(static_cast<bool>(director.GateGirl), "GateGirl")) drives(director.GateGirl, "CS_Gamemanager.GateGirl", {"SecurityRV"});
    if (require(static_cast<bool>(director.GateAnimator), "GateAnimator"))
        drives(director.GateAnimator, "CS_Gamemanager.GateAnimator", {"TicketRV_02"});

    // ---- Ground ----
    std::vector<Ref<Engine::NavigationSurface>> surfaces;
    // Inactive objects are included because the scene's roots may be inactive when it is read. The
    // list has to be filled before the first call of onGround, which reads it by reference.
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
        for (const auto& surface : root->GetComponentsInChildren<Engine::NavigationSurface>(true)) surfaces.push_back(surface);
    const auto onGround = [&](const std::string& where, const Engine::Vector3& point, const std::string& what) {
        if (!OnGround(surfaces, point)) problem(where, what + " at " + Point(point) + " is on no navigation surface");
    };
    // Empty entries are passed over here because listed has already reported them; reading
    // position() on one would be a null access.
    for (const auto& point : director.NavPositions)
        if (point) onGround(PathOf(point), point->position(), "the hall point");
    for (const auto& point : director.ExitPoints)
        if (point) onGround(PathOf(point), point->position(), "the exit point");
    if (director.AwayFromBusStationPoint)
        onGround(PathOf(director.AwayFromBusStationPoint), director.AwayFromBusStationPoint->position(), "the away point");

    // ---- Departures ----
    const auto departureSide = [&](const Ref<Engine::SplinePath>& path) {
        // Steps through the whole positions 0, 1, 2 and so on, up to and including the last one
        // that is not past the end: a path ending at 6.5 is tested at 0 to 6. What the curve does
        // between two whole positions is not looked at.
        for (float position = 0; position <= path->MaxPosition(); position += 1) {
            const Engine::Vector3 point = path->EvaluatePosition(position);
            // A point at exactly x = 0 still counts as departures. The first point on the wrong
            // side ends the test, so a path adds at most one line however many of its positions
            // are wrong.
            if (point.x < 0) {
                problem(PathOf(path), "position " + Number(position) + " lies at x = " + Number(point.x) + ", departures are at x >= 0");
                return;
            }
        }
    };
    if (hasDeparture) {
        departureSide(director.DeparturePath);
        const float gate = director.fEndOfDepartueQueue;
        // With a path that ends at 7, a gate at 6 passes because 6 + 1 is not past 7, and a gate
        // at 6.5 fails because 7.5 is. Writing the first half as not greater than zero also
        // catches a value that is not a number.
        if (!(gate > 0) || gate + 1 > director.DeparturePath->MaxPosition())
            problem(PathOf(director.DeparturePath), "the gate (CS_Gamemanager.fEndOfDepartueQueue " + Number(gate) +
                                                        ") needs one more position after it on a path that ends at " +
                                                        Number(director.DeparturePath->MaxPosition()));
    }

    // ---- Security lanes ----
    const auto lanesOf = [&](const auto& lanes, const std::string& owner, const std::string& field) {
        // A wrong count does not stop the check: the loop below still goes over the lanes that are
        // there. It serves all three station kinds, whose lanes need to offer nothing but iZone.
        if (lanes.size() != 3) problem(owner, field + " holds " + std::to_string(lanes.size()) + " lanes, the airport has 3");
        for (std::size_t index = 0; index < lanes.size(); ++index) {
            if (!lanes[index]) {
                // An empty entry is reported here once, so the loops that follow over the same
                // list skip empty lanes without a message. A lane at entry 1 whose iZone is 2 is
                // reported as lane 1 with iZone 2.
                problem(owner, field + " entry " + std::to_string(index) + " is not set");
            } else if (lanes[index]->iZone != static_cast<std::int32_t>(index)) {
                problem(PathOf(lanes[index]), "lane " + std::to_string(index) + " has iZone " + std::to_string(lanes[index]->iZone));
            }
        }
    };
    if (hasSecurity) {
        lanesOf(director.CheckInSystem->CheckInPaths, PathOf(director.CheckInSystem), "CS_CheckIn.CheckInPaths");
        for (const auto& lane : director.CheckInSystem->CheckInPaths) {
            if (!lane) continue;
            const std::string where = PathOf(lane);
            if (!lane->QueuePath) {
                problem(where, "CheckInService.QueuePath is not set");
                // Everything below in this loop measures against the queue path, so a lane without
                // one is left here. Its parts and animators are still checked by the second loop
                // over the same lanes.
                continue;
            }
            const Ref<Engine::SplinePath> path = lane->QueuePath;
            departureSide(path);
            onGround(where, path->EvaluatePosition(0), "the start of the queue path");
            const float detector = director.fMetalDetectorPosition;
            // Strictly longer is needed: with the detector at 5, a path ending at exactly 5 is
            // reported, as passengers would have nowhere to walk on to.
            if (!(path->MaxPosition() > detector))
                problem(where, "the queue path ends at " + Number(path->MaxPosition()) + ", passengers walk on past the metal detector at " +
                                   Number(detector));
            Ref<Engine::Transform> found;
            // The search includes inactive objects and does not stop at the first match, so with
            // several objects of this name below the lane the last one found is measured.
            for (const auto& transform : lane->sceneObject()->GetComponentsInChildren<Engine::Transform>(true))
                if (transform->sceneObject()->name() == "MetalDetector") found = transform;
            // The distance is taken in all three axes and may be up to 0.5. A marker in the right
            // place on the ground but 0.6 too high is therefore reported.
            if (!found) {
                problem(where, "the lane has no object \"MetalDetector\"");
            } else if (Engine::Vector3::Distance(found->position(), path->EvaluatePosition(detector)) > 0.5f) {
                problem(PathOf(found), "stands at " + Point(found->position()) + ", not at the queue path's position " + Number(detector) + " " +
                                           Point(path->EvaluatePosition(detector)));
            }
            // The belt takes the path of its own object when it starts, unless the scene names one.
            Ref<Engine::SplinePath> beltPath = lane->BagCheckIn ? lane->BagCheckIn->path : Ref<Engine::SplinePath>();
            if (lane->BagCheckIn && !beltPath) beltPath = lane->BagCheckIn->sceneObject()->GetComponent<Engine::SplinePath>();
            // Covers both a lane without a belt and a belt without a path. In the other branch
            // BagCheckIn is certain to be set, because the path was read from it, so the message
            // there can use it.
            if (!beltPath) {
                problem(where, "the lane's bag belt (CheckInService.BagCheckIn) has no path");
            } else {
                const Engine::Vector3 belt = beltPath->EvaluatePosition(0);
                const Engine::Vector3 drop = path->EvaluatePosition(director.fBagDropOffPosition);
                // Height is left out, so a belt raised above the floor does not count as far away.
                // A belt 1 off in x and 1 off in z is 1.41 away and passes; 1.2 off in both is
                // 1.70 away and is reported.
                const Engine::Vector3 flat(belt.x - drop.x, 0, belt.z - drop.z);
                if (flat.magnitude() > 1.5f)
                    problem(PathOf(lane->BagCheckIn), "the belt starts at " + Point(belt) + ", not beside the queue path's position " +
                                                           Number(director.fBagDropOffPosition) + " " + Point(drop));
            }
            drives(lane->anim, "CheckInService.anim", {"level", "XrayScan", "XrayFlash"});
            drives(lane->TimerCanvas, "CheckInService.TimerCanvas", {"Active", "Timer RV"});
            drives(lane->CounterGirl, "CheckInService.CounterGirl", {"SecurityRV"});
        }
    }
    // ---- Security lanes: parts, body and animators the lane drives ----
    if (hasSecurity) {
        // A second loop over the lanes, kept apart from the one above because that one leaves a
        // lane early when it has no queue path. These parts do not depend on the path and are
        // reported in either case.
        for (const auto& lane : director.CheckInSystem->CheckInPaths) {
            if (!lane) continue;
            const std::string where = PathOf(lane);
            // Works like require, but names the lane's path and the CheckInService field. It
            // returns the flag so that it can guard the tests of TimerCanvas and Object.
            const auto laneSets = [&](bool set, const char* field) {
                if (!set) problem(where, std::string("CheckInService.") + field + " is not set");
                return set;
            };
            laneSets(static_cast<bool>(lane->BagCheckIn), "BagCheckIn");
            laneSets(static_cast<bool>(lane->ClickToUnlockObject), "ClickToUnlockObject");
            laneSets(static_cast<bool>(lane->UpgradeParticles), "UpgradeParticles");
            laneSets(static_cast<bool>(lane->TimerImage), "TimerImage");
            laneSets(static_cast<bool>(lane->CounterGirl), "CounterGirl");
            // The order inside the condition matters: the canvas group is looked up only once
            // TimerCanvas is known to be set. An unset TimerCanvas gives the first message and not
            // the second.
            if (laneSets(static_cast<bool>(lane->TimerCanvas), "TimerCanvas") &&
                !lane->TimerCanvas->sceneObject()->GetComponent<Engine::UI::CanvasGroup>())
                problem(PathOf(lane->TimerCanvas), "the lane's timer has no canvas group to carry its alpha");
            if (laneSets(static_cast<bool>(lane->Object), "Object")) {
                // When the body has no animator, the message comes from the line below and the
                // following call of drives returns without adding another.
                const Ref<Engine::Animator> body = lane->Object->GetComponent<Engine::Animator>();
                if (!body) problem(PathOf(lane->Object->transform()), "the lane's body (CheckInService.Object) has no animator");
                drives(body, "the body of CheckInService.Object", {"SecurityRV_02"});
            }
            // The lane takes the first animator on it or below it, depth first, inactive ones included.
            const Ref<Engine::Animator> first = lane->anim ? lane->anim : lane->GetComponentInChildren<Engine::Animator>(true);
            // An animator named in the scene takes precedence over the search. When the one found
            // is not on the body, that is reported and its parameters are still checked, so both
            // faults can show in one run.
            if (!first) {
                problem(where, "the lane has no animator for its x-ray and capacity stage");
            } else {
                if (lane->Object && first->sceneObject() != lane->Object)
                    problem(where, "the lane's first animator is on " + PathOf(first) + ", not on its body " + PathOf(lane->Object->transform()));
                drives(first, "CheckInService.anim", {"level", "XrayScan", "XrayFlash"});
            }
        }
    }

    // ---- Arrivals ----
    if (hasArrival) {
        const Ref<Engine::SplinePath> path = director.ArrivalPath;
        const std::string where = PathOf(path);
        if (path->sceneObject()->name() != "ArrivalMain")
            problem(where, "the arrival path is named \"" + path->sceneObject()->name() + "\", passengers know it by \"ArrivalMain\"");
        if (path->MaxPosition() < 6) problem(where, "the arrival path ends at " + Number(path->MaxPosition()) + ", before position 6");
        // The end of the path serves as ground level, so no fixed height is assumed and the
        // airport may stand at any y.
        const float ground = path->EvaluatePosition(path->MaxPosition()).y;
        const float stairs = path->EvaluatePosition(3.8f).y;
        // Two conditions together: at 3.8 the path is within 0.1 of the end's height, and at 0 it
        // is more than 0.5 above it. Heights of 4, 0.05 and 0 pass. A completely flat path meets
        // the first and fails the second, so it is reported too.
        if (std::fabs(stairs - ground) > 0.1f || !(path->EvaluatePosition(0).y > ground + 0.5f))
            problem(where, "the stairs do not end at position 3.8: height " + Number(path->EvaluatePosition(0).y) + " at 0, " + Number(stairs) +
                               " at 3.8, " + Number(ground) + " at the end");
    }

    // ---- Passport lanes ----
    if (hasPassport) {
        lanesOf(director.PassportSystem->CheckInPaths, PathOf(director.PassportSystem), "CS_PassportOffice.CheckInPaths");
        for (const auto& lane : director.PassportSystem->CheckInPaths) {
            if (!lane) continue;
            const std::string where = PathOf(lane);
            if (!lane->QueuePath) {
                problem(where, "PassportPaths.QueuePath is not set");
                continue;
            }
            // The place of the frontmost passenger when the lane is full: the first stands at
            // fStartQueue and each further one adds one gap. With a start of 3, a gap of 0.3 and a
            // capacity of 6 this is 3 + 0.3 x 5 = 4.5. A capacity of 1 gives the start itself.
            const float head = lane->fStartQueue + lane->fMinDistBetweenPeople * static_cast<float>(context.largestPassportCapacity - 1);
            // A start of 0.4 would put the window at -0.1, off the path, and is reported; a start
            // of exactly 0.5 passes.
            if (lane->fStartQueue - 0.5f < 0)
                problem(where, "the change window starts at " + Number(lane->fStartQueue - 0.5f) + ", before the queue path");
            // The head has to be strictly before the booth, so a full queue that reaches exactly
            // the booth's position is reported. The head is rounded to two decimals for the
            // message and not for the test.
            if (!(head < lane->fBoothPos))
                problem(where, "the head of the queue at capacity " + std::to_string(context.largestPassportCapacity) + " (" + Number(std::round(head * 100.0) / 100.0) +
                                   ") is not before the booth (" + Number(lane->fBoothPos) + ")");
            if (lane->fBoothPos > lane->QueuePath->MaxPosition())
                problem(where, "the booth (" + Number(lane->fBoothPos) + ") is past the queue path's end (" + Number(lane->QueuePath->MaxPosition()) + ")");
            // EvaluatePosition turns the booth's place along the path into a world point for the
            // ground test. For security and bus lanes the tested point is the path's start, here
            // it is the booth.
            onGround(where, lane->QueuePath->EvaluatePosition(lane->fBoothPos), "the booth");
            if (!lane->LineObject) problem(where, "PassportPaths.LineObject is not set");
            drives(lane->TimerCanvas, "PassportPaths.TimerCanvas", {"Active", "Timer RV"});
            drives(lane->CounterGirl, "PassportPaths.CounterGirl", {"SecurityRV"});
            // -- passport lane body, unlock marker, particles and queue stand --
            if (!lane->Object) problem(where, "PassportPaths.Object is not set");
            if (!lane->ClickToUnlockObject) problem(where, "PassportPaths.ClickToUnlockObject is not set");
            if (!lane->UpgradeParticles) problem(where, "PassportPaths.UpgradeParticles is not set");
            // The lane drives the first animator among its children (inactive ones too): it must be the body's.
            if (const auto body = lane->GetComponentInChildren<Engine::Animator>(true); !body)
                problem(where, "the lane has no animator among its children");
            else if (lane->Object && body->sceneObject() != lane->Object)
                problem(PathOf(body), "the lane's first animator is not on its body (" + PathOf(lane->Object->transform()) + ")");
            else
                drives(body, "PassportPaths.anim", {"level", "LightingOn", "NewPassenger", "PassportRV_02"});
            // An unset queue stand was reported above, so it is skipped here. When it is set, a
            // stand without an animator gets its own message, because drives would say nothing
            // about it.
            if (lane->LineObject) {
                if (const auto stand = lane->LineObject->GetComponentInChildren<Engine::Animator>(true))
                    drives(stand, "PassportPaths.LineObject", {"SecurityDismiss"});
                else
                    problem(PathOf(lane->LineObject->transform()), "the queue stand has no animator");
            }
        }
    }

    // ---- Bus lanes ----
    if (hasBus) {
        lanesOf(director.BusSystem->BusPaths, PathOf(director.BusSystem), "CS_BusSystem.BusPaths");
        for (const auto& lane : director.BusSystem->BusPaths) {
            if (!lane) continue;
            const std::string where = PathOf(lane);
            if (!lane->QueuePath) {
                problem(where, "CS_BusService.QueuePath is not set");
                continue;
            }
            onGround(where, lane->QueuePath->EvaluatePosition(0), "the start of the queue path");
            // The lower limit is strict and the upper one is not: a booth at exactly the head of
            // the queue is reported, while a booth at the very end of the path passes.
            if (!(lane->fBoothPos > Game::CS_BusService::c_fStartOfQueue) || lane->fBoothPos > lane->QueuePath->MaxPosition())
                problem(where, "the booth (" + Number(lane->fBoothPos) + ") is not between the head of the queue (" +
                                   Number(Game::CS_BusService::c_fStartOfQueue) + ") and the queue path's end (" +
                                   Number(lane->QueuePath->MaxPosition()) + ")");
            // The seats are read in the other branch alone, where the bus is known to be set, so
            // an unset bus gives one line and no null access.
            if (!lane->Bus) {
                problem(where, "CS_BusService.Bus is not set");
            } else if (lane->Bus->SeatPositions.empty()) {
                problem(PathOf(lane->Bus), "the bus has no seats");
            }
            // Bus lanes: the animators the lane, its bus and its terminal drive, and the upgrade effect.
            drives(lane->TimerCanvas, "CS_BusService.TimerCanvas", {"Active", "Timer RV"});
            drives(lane->Girl, "CS_BusService.Girl", {"SecurityRV"});
            drives(lane->sceneObject()->GetComponentInChildren<Engine::Animator>(true), "CS_BusService.anim", {"level", "NewPassenger", "OfficerAppear"});
            if (!lane->UpgradeParticles) problem(where, "CS_BusService.UpgradeParticles is not set");
            if (lane->Bus) {
                const Ref<Engine::Animator> busAnimator = lane->Bus->sceneObject()->GetComponentInChildren<Engine::Animator>(true);
                drives(busAnimator, "CS_Bus.anim", {"arrive"});
                // States can be read only through a controller. When an animator has none, the
                // call of drives above has already reported the parameter "arrive" as missing, so
                // nothing is added here.
                if (busAnimator && busAnimator->runtimeAnimatorController()) {
                    const auto& layers = busAnimator->runtimeAnimatorController()->layers;
                    // The emptiness test has to come first, since layers[0] does not exist in a
                    // controller without layers. A state "AtPort" on a later layer does not count.
                    const bool atPort = !layers.empty() && std::any_of(layers[0].states.begin(), layers[0].states.end(),
                                                                       [](const auto& state) { return state.name == "AtPort"; });
                    if (!atPort) problem(PathOf(busAnimator), "the bus's animator has no state \"AtPort\" on layer 0");
                }
            }
        }
        // The terminal's animator sits on the parent of the bus system, so a system placed at the
        // root of the scene has nothing to drive and is reported.
        if (const Ref<Engine::Transform> terminal = director.BusSystem->transform()->parent())
            drives(terminal->sceneObject()->GetComponent<Engine::Animator>(), "CS_BusSystem.anim", {"BusRV"});
        else
            problem(PathOf(director.BusSystem), "CS_BusSystem has no parent, the bus terminal's animator");
    }

    // ---- Carousel ----
    if (hasCarousel) {
        const auto& stages = director.carousel->Upgrades;
        const std::string where = PathOf(director.carousel);
        // A wrong number of stages is reported and the stages that are there are still checked one
        // by one.
        if (stages.size() != 3) problem(where, "CS_Carousel.Upgrades holds " + std::to_string(stages.size()) + " stages, the carousel has 3");
        for (const auto& stage : stages) {
            if (!stage) {
                problem(where, "CS_Carousel.Upgrades holds an empty stage");
                continue;
            }
            const Ref<Engine::Transform> transform = stage->sceneObject()->transform();
            const std::string stageAt = PathOf(stage);
            if (stage->sceneObject()->GetComponentsInChildren<Engine::SplinePath>(true).empty()) problem(stageAt, "the stage has no belt path");
            // GetChild(2) below needs at least three children. A stage with fewer is left here, so
            // its pick-up points are not compared with a parent that does not exist.
            if (transform->childCount() < 3) {
                problem(stageAt, "the stage has " + std::to_string(transform->childCount()) + " children, its pick-up spots are under the third");
                continue;
            }
            const Ref<Engine::Transform> spots = transform->GetChild(2);
            if (stage->PickUpPoints.empty()) problem(stageAt, "the stage has no pick-up points");
            const auto belts = stage->sceneObject()->GetComponentsInChildren<Engine::SplinePath>(true);
            for (const auto& point : stage->PickUpPoints) {
                // The parent is compared directly, so a point nested one level deeper below the
                // third child is reported as well. An empty transform shows as "(none)" in the
                // message.
                if (!point.transform || point.transform->parent() != spots) {
                    problem(stageAt, "the pick-up point " + PathOf(point.transform) + " is not a child of " + PathOf(spots));
                    continue;
                }
                onGround(PathOf(point.transform), point.transform->position(), "the pick-up point");
                // A bag is picked up only when it touches the waiting passenger's trigger, so a point
                // farther from the belt than that reach leaves its passenger waiting for ever.
                if (belts.empty()) continue;
                const Engine::Vector3 at = point.transform->position();
                // A starting value larger than any distance in the airport, so that the first
                // sample replaces it.
                float nearest = 1e9f;
                // Samples the stage's first belt path every 0.05 positions and keeps the smallest
                // distance, about 81 samples on a path that ends at 4. The result can be slightly
                // above the true distance, never below it, because each sample is a point of the
                // belt.
                for (float position = 0; position <= belts.front()->MaxPosition(); position += 0.05f) {
                    const Engine::Vector3 bag = belts.front()->EvaluatePosition(position);
                    // Measured on the ground without height. A bag 0.3 off in x and 0.3 off in z
                    // is 0.42 away and within reach; if 0.4 off in both is the nearest it comes,
                    // the distance is 0.57 and the point is reported.
                    nearest = std::min(nearest, Engine::Vector3(bag.x - at.x, 0, bag.z - at.z).magnitude());
                }
                if (nearest > kPickUpReach)
                    problem(PathOf(point.transform), "the pick-up point lies " + Number(std::round(nearest * 100) / 100) + " from the stage's belt; a waiting passenger touches bags within " +
                                                         Number(kPickUpReach));
            }
        }
        // Carousel stages, bags and plane display: each stage takes more bags than the one before and
        // has its tap glow; the plane's countdown has its seat filler for large flights.
        for (std::size_t i = 0; i < stages.size(); ++i) {
            if (!stages[i]) continue;
            if (!stages[i]->TapVFX) problem(PathOf(stages[i]), "the stage has no tap glow (CS_CarouselUpgrade.TapVFX)");
            // Capacities have to rise strictly: 10, 20, 20 is reported for the third stage. The
            // first stage has nothing before it, and a stage after an empty entry is not compared,
            // because the previous reference is read only when it is set.
            if (i > 0 && stages[i - 1] && stages[i]->iMaxBags <= stages[i - 1]->iMaxBags)
                problem(PathOf(stages[i]), "the stage takes " + std::to_string(stages[i]->iMaxBags) + " bags, not more than the stage before (" +
                                               std::to_string(stages[i - 1]->iMaxBags) + ")");
        }
    }
    if (hasPlane && !director.plane->SeatFiller) problem(PathOf(director.plane), "the plane has no seat filler (CS_Plane.SeatFiller)");

    // ---- Plane and boards ----
    if (hasPlane) {
        // The object's own animator comes first, and one below it, inactive or not, is taken only
        // when there is none. The ambient objects further down are searched in the same order.
        Ref<Engine::Animator> planeAnimator = director.plane->sceneObject()->GetComponent<Engine::Animator>();
        if (!planeAnimator) planeAnimator = director.plane->sceneObject()->GetComponentInChildren<Engine::Animator>(true);
        if (!planeAnimator || !planeAnimator->runtimeAnimatorController()) {
            problem(PathOf(director.plane), "the plane has no animator controller");
        } else {
            drives(planeAnimator, "the plane's animator", {"land", "decal"});
            const auto& layers = planeAnimator->runtimeAnimatorController()->layers;
            // Looks at the first layer alone, with the emptiness test in front because front()
            // needs a layer. The state is found by its exact name.
            const bool idle = !layers.empty() && std::any_of(layers.front().states.begin(), layers.front().states.end(),
                                                             [](const auto& state) { return state.name == "anim_plane_idle"; });
            if (!idle) problem(PathOf(director.plane), "the plane's controller has no state \"anim_plane_idle\" on its first layer");
        }
    }
    for (const auto& [board, field] : {std::pair{director.DepartureBoard, "DepartureBoard"}, std::pair{director.ArrivalBoard, "ArrivalBoard"}}) {
        if (!require(static_cast<bool>(board), field)) continue;
        // Counts the rows that are set, so empty entries do not help to reach three. A list of
        // five entries with two of them set is reported as 2 rows.
        const auto live = std::count_if(board->Rows.begin(), board->Rows.end(), [](const auto& row) { return static_cast<bool>(row); });
        if (live < 3) problem(PathOf(board), "the board has " + std::to_string(live) + " rows, it moves rows 0 to 2");
    }

    // ---- Templates ----
    const Engine::Scene scratch = scene;
    // Makes one inactive object from a template, or answers empty when the template or its
    // document is missing. The caller owns the object and has to destroy it; the loops below do so
    // at their end, and their early exits are taken when nothing was built.
    const auto build = [&](const Ref<Engine::SceneObjectTemplate>& objectTemplate) -> Ref<Engine::SceneObject> {
        if (!objectTemplate || !objectTemplate->Document()) return {};
        // Works on a copy, since the template's own document has to stay as it is: the change
        // below would otherwise make everything built from it later inactive too.
        Engine::DataDocument document = *objectTemplate->Document();
        // An object without a "parent" entry is a root of the template. Switching off the roots is
        // enough to make everything below them inactive in the scene, and the children keep their
        // own setting.
        for (auto& object : document.json["objects"])
            if (!object.contains("parent")) object["active"] = false;
        return Engine::DataFileReader::InstantiateTemplate(document, scratch, {});
    };
    for (const auto& archetype : director.personArchetype) {
        // Nothing to inspect. An unset entry in the list was already reported by listed near the
        // top.
        const Ref<Engine::SceneObject> person = build(archetype);
        if (!person) continue;
        const std::string where = "the passenger template " + archetype->name();
        const Ref<Game::CS_People> people = person->GetComponent<Game::CS_People>();
        const Ref<Engine::Transform> root = person->transform();
        if (!people) problem(where, "the root has no CS_People");
        // Children 0 and 3 are read by index in the other branch, so four children have to exist
        // first. With fewer, the body and the obstacle are not tested and the count is the
        // message.
        if (root->childCount() < 4) {
            problem(where, "the root has " + std::to_string(root->childCount()) + " children, the body is child 0 and the obstacle child 3");
        } else {
            if (!root->GetChild(0)->sceneObject()->GetComponent<Engine::Animator>()) problem(where, "child 0 (the body) has no animator");
            drives(root->GetChild(0)->sceneObject()->GetComponent<Engine::Animator>(), "the passenger's body", {"Speed", "Suitcase"});
            if (!root->GetChild(3)->sceneObject()->GetComponent<Engine::NavigationObstacle>())
                problem(where, "child 3 has no navigation obstacle");
        }
        const auto colliders = person->GetComponents<Engine::Collider>();
        // Only colliders on the root itself are in the list. With an empty list none_of is true,
        // so a passenger without any collider gets this message too.
        if (std::none_of(colliders.begin(), colliders.end(), [](const auto& collider) { return collider->isTrigger(); }))
            problem(where, "the root has no trigger collider");
        if (!person->GetComponent<Engine::Rigidbody>()) problem(where, "the root has no rigid body");
        if (!person->GetComponentInChildren<Engine::TrailRenderer>(true)) problem(where, "the passenger has no trail");
        if (people) {
            if (!people->BagPosition) problem(where, "CS_People.BagPosition is not set");
            if (!people->EmojiCanvas) problem(where, "CS_People.EmojiCanvas is not set");
            drives(people->EmojiCanvas, "CS_People.EmojiCanvas", {"EmojiSpawn"});
            if (people->HappyImage.empty() || people->AngryImage.empty() || !people->BagImage)
                problem(where, "the bubble's images (CS_People.HappyImage, AngryImage, BagImage) are not all set");
        }
        // ---- The bubble's rotation constraint (run) ----
        // The passenger gives the first constraint among its children the director as its source.
        const Ref<Engine::RotationConstraint> constraint = person->GetComponentInChildren<Engine::RotationConstraint>(true);
        // Compares the objects that carry the two components. The second test needs CS_People and
        // its EmojiCanvas, and the absence of either was reported above.
        if (!constraint) {
            problem(where, "the passenger has no rotation constraint");
        } else if (people && people->EmojiCanvas && constraint->sceneObject() != people->EmojiCanvas->sceneObject()) {
            problem(where, "the rotation constraint is on " + PathOf(constraint) + ", not on the bubble (CS_People.EmojiCanvas)");
        }
        // Removed at once, not at the end of a frame, so the built passenger is gone before the
        // next template is built and before the sections below search the scene.
        Engine::Object::DestroyImmediate(person);
    }
    for (const auto& archetype : director.bagArchetypes) {
        const Ref<Engine::SceneObject> bag = build(archetype);
        if (!bag) continue;
        if (!bag->GetComponentInChildren<Game::CS_Bag>(true)) problem("the bag template " + archetype->name(), "it carries no CS_Bag");
        Engine::Object::DestroyImmediate(bag);
    }
    // An empty result covers an unset template, which require has reported already. Either kind of
    // animation satisfies the last test, an Animation or an Animator, anywhere in the template.
    if (const Ref<Engine::SceneObject> coin = build(director.coinArchetype)) {
        const std::string where = "the coin label template " + director.coinArchetype->name();
        if (!coin->GetComponentInChildren<Engine::UI::Text>(true)) problem(where, "it has no text");
        if (!coin->GetComponent<Game::PooledObject>()) problem(where, "the root has no PooledObject");
        if (!coin->GetComponentInChildren<Engine::Animation>(true) && !coin->GetComponentInChildren<Engine::Animator>(true))
            problem(where, "it has no animation");
        Engine::Object::DestroyImmediate(coin);
    }

    // ---- Tap areas and the area manager (taps) ----
    {
        std::vector<Ref<Game::CS_TapAreas>> areas;
        std::vector<Ref<Game::CS_AreaManager>> managers;
        for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) {
            for (const auto& area : root->GetComponentsInChildren<Game::CS_TapAreas>(true)) areas.push_back(area);
            for (const auto& manager : root->GetComponentsInChildren<Game::CS_AreaManager>(true)) managers.push_back(manager);
        }
        if (areas.size() != 12)
            problems.push_back(file + ": the scene holds " + std::to_string(areas.size()) + " tap areas (CS_TapAreas), the menus need exactly 12");
        // Lane n of a kind is area first + n; its station is lane n of the kind's system.
        struct Kind {
            Game::Zone zone;
            Game::Area first;
            const char* station;
        };
        // The station names are the CS_TapAreas fields as they appear in messages. The position in
        // this table, 0 to 2, is also the index into the lane lists compared with the area manager
        // further down.
        const Kind kinds[] = {{Game::Zone::INPUT, Game::Area::SECURITY1, "checkIn"},
                              {Game::Zone::OUTPUT, Game::Area::PASSPORT1, "passport"},
                              {Game::Zone::BUS, Game::Area::BUS1, "bus"}};
        // Gives the lane as its base type, so that three different lane classes can be compared in
        // one way. An unset system and a lane number past the end of the list both give an empty
        // reference and no out-of-range access.
        const auto laneStation = [&](Game::Zone zone, std::int32_t lane) -> Ref<Engine::Behaviour> {
            const auto at = [lane](const auto& lanes) -> Ref<Engine::Behaviour> {
                if (lane < 0 || lane >= static_cast<std::int32_t>(lanes.size())) return {};
                return lanes[static_cast<std::size_t>(lane)];
            };
            if (zone == Game::Zone::INPUT) return hasSecurity ? at(director.CheckInSystem->CheckInPaths) : Ref<Engine::Behaviour>();
            if (zone == Game::Zone::OUTPUT) return hasPassport ? at(director.PassportSystem->CheckInPaths) : Ref<Engine::Behaviour>();
            return hasBus ? at(director.BusSystem->BusPaths) : Ref<Engine::Behaviour>();
        };
        // Each kind of station has its own field in a tap area, and the zone decides which one
        // counts. The loop below confirms the zone before it calls this, so a wrong zone cannot
        // make it read the wrong field.
        const auto stationOf = [](const Game::CS_TapAreas& area) -> Ref<Engine::Behaviour> {
            switch (area.zone) {
            case Game::Zone::INPUT: return area.checkIn;
            case Game::Zone::OUTPUT: return area.passport;
            case Game::Zone::BUS: return area.bus;
            default: return area.baggageClaim;
            }
        };
        const auto findArea = [&](Game::Area wanted) -> Ref<Game::CS_TapAreas> {
            Ref<Game::CS_TapAreas> found;
            std::int32_t count = 0;
            // The counter rises only for a matching area, because the comparison comes first. With
            // two matches the first is kept while the count is 0, the second raises it to 2, and
            // the message says how many there are.
            for (const auto& area : areas)
                if (area->area == wanted && count++ == 0) found = area;
            if (count == 0) problems.push_back(file + ": no tap area for the area " + Game::ToString(wanted));
            if (count > 1) problems.push_back(file + ": " + std::to_string(count) + " tap areas for the area " + Game::ToString(wanted) + ", one is used");
            return found;
        };
        for (const auto& area : areas) {
            const std::string where = PathOf(area);
            if (!area->sceneObject()->GetComponent<Engine::BoxCollider>()) problem(where, "the tap area has no box collider");
            // The preset is tested in both directions: a first lane that is locked is reported,
            // and so is any other area that is open from the start.
            const bool preset = area->area == Game::Area::SECURITY1 || area->area == Game::Area::PASSPORT1 || area->area == Game::Area::BUS1;
            if (preset && !area->bUnlocked)
                problem(where, "CS_TapAreas.bUnlocked is not preset on " + Game::ToString(area->area) + "; without it no lane of its kind ever opens");
            if (!preset && area->bUnlocked)
                problem(where, "CS_TapAreas.bUnlocked is preset on " + Game::ToString(area->area) + "; only SECURITY1, PASSPORT1 and BUS1 open without payment");
        }
        std::vector<Ref<Game::CS_TapAreas>> lanesOf[3];
        for (std::size_t k = 0; k < 3; ++k) {
            const Kind& kind = kinds[k];
            for (std::int32_t lane = 0; lane < 3; ++lane) {
                // Works because the areas of one kind are consecutive numbers: SECURITY1 + 2 is
                // SECURITY3. Changing their order in the enumeration would pair areas with the
                // wrong lanes here.
                const auto wanted = static_cast<Game::Area>(static_cast<std::int32_t>(kind.first) + lane);
                const Ref<Game::CS_TapAreas> area = findArea(wanted);
                // Added before the null test on purpose: a missing area keeps its empty place, so
                // entry i of the list stays lane i for the comparison with the area manager.
                lanesOf[k].push_back(area);
                if (!area) continue;
                const std::string where = PathOf(area);
                if (area->zone != kind.zone) {
                    problem(where, "CS_TapAreas.zone is " + Game::ToString(area->zone) + ", the area " + Game::ToString(wanted) + " belongs to " + Game::ToString(kind.zone));
                    // With a wrong zone, stationOf would read another kind's field and give a
                    // second, misleading message, so the area is left here.
                    continue;
                }
                const Ref<Engine::Behaviour> station = stationOf(*area);
                // Empty when the director has no such lane; a station that is set is then reported
                // against "(none)".
                const Ref<Engine::Behaviour> expected = laneStation(kind.zone, lane);
                if (!station) problem(where, std::string("CS_TapAreas.") + kind.station + " is not set");
                else if (!(station == expected)) problem(where, std::string("CS_TapAreas.") + kind.station + " is " + PathOf(station) + ", the area's lane is " + PathOf(expected));
            }
        }
        // Together with the nine lane areas this makes ten that are looked up by name. The other
        // two of the twelve are covered by the count, the box collider and the preset test.
        const Ref<Game::CS_TapAreas> baggage = findArea(Game::Area::BAGGAGE);
        if (baggage) {
            if (baggage->zone != Game::Zone::NONE)
                problem(PathOf(baggage), "CS_TapAreas.zone is " + Game::ToString(baggage->zone) + ", the area BAGGAGE belongs to NONE");
            else if (!(baggage->baggageClaim == director.carousel))
                problem(PathOf(baggage), "CS_TapAreas.baggageClaim is not the director's carousel");
        }
        if (managers.size() != 1) {
            problems.push_back(file + ": the scene holds " + std::to_string(managers.size()) + " area managers (CS_AreaManager), the game needs exactly one");
        } else {
            const Game::CS_AreaManager& manager = *managers.front();
            const std::string where = PathOf(managers.front());
            // Demands the same length, the same order and no empty entries. An expected area that
            // is missing from the scene can never match, so it leads to a line here as well, with
            // "(none)" in its place in the list of names.
            const auto lists = [&](const std::vector<Ref<Game::CS_TapAreas>>& list, const std::vector<Ref<Game::CS_TapAreas>>& expected, const char* field) {
                bool same = list.size() == expected.size();
                for (std::size_t i = 0; same && i < list.size(); ++i) same = list[i] && list[i] == expected[i];
                if (!same) {
                    std::string names;
                    for (const auto& area : expected) names += (names.empty() ? "" : ", ") + (area ? Game::ToString(area->area) : std::string("(none)"));
                    problem(where, std::string("CS_AreaManager.") + field + " must list the areas " + names + " in lane order");
                }
            };
            lists(manager.CheckIns, lanesOf[0], "CheckIns");
            lists(manager.Passport, lanesOf[1], "Passport");
            lists(manager.Buses, lanesOf[2], "Buses");
            lists(manager.Baggage, {baggage}, "Baggage");
        }
    }

    // ---- Camera and ambient objects (camera) ----
    std::vector<Ref<Engine::Camera>> mainCameras;
    std::vector<Ref<Game::CS_InteractiveElementSpawner>> spawners;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) {
        for (const auto& camera : root->GetComponentsInChildren<Engine::Camera>(true))
            if (camera->sceneObject()->CompareTag(Engine::Camera::kMainCameraTag)) mainCameras.push_back(camera);
        for (const auto& spawner : root->GetComponentsInChildren<Game::CS_InteractiveElementSpawner>(true)) spawners.push_back(spawner);
    }
    // Three cases in a chain: no tagged camera, a camera without a controller, and the values
    // themselves. Several tagged cameras are not reported, and the first one found is the one
    // examined.
    if (mainCameras.empty()) {
        problem(at, "no camera of the scene is tagged \"MainCamera\", the camera controller drives the main camera");
    } else if (const Ref<Game::CS_Cam> controller = mainCameras.front()->sceneObject()->GetComponent<Game::CS_Cam>(); !controller) {
        problem(PathOf(mainCameras.front()), "the main camera has no camera controller (CS_Cam)");
    } else {
        const std::string where = PathOf(controller);
        if (mainCameras.front()->orthographic) problem(where, "the main camera is orthographic, the camera's limits need a perspective view");
        // An exact comparison, like starts for the director: these values are written in the scene
        // as they are here, not computed, so even a small difference means that someone edited
        // them.
        const auto designed = [&](float value, float expected, const char* field) {
            if (value != expected) problem(where, std::string("CS_Cam.") + field + " is " + Number(value) + ", the airport is designed for " + Number(expected));
        };
        designed(controller->fMaxDiffX, 34.5f, "fMaxDiffX");
        designed(controller->fMinDiffX, -21.0f, "fMinDiffX");
        designed(controller->fMidOfLeftDiff, -32.0f, "fMidOfLeftDiff");
        designed(controller->fMidOfBusDiff, -95.0f, "fMidOfBusDiff");
        designed(controller->fBasisFustrumWidth, 53.02331f, "fBasisFustrumWidth");
        designed(controller->distance, 93.0f, "distance");
    }

    // The layer is looked up once by name and serves two opposite rules below: colliders of the
    // areas have to be on it, and an ambient object needs at least one collider that is not.
    const std::int32_t ignoreRaycast = Engine::LayerMask::NameToLayer("Ignore Raycast");
    if (spawners.size() != 1) {
        problem(at, std::to_string(spawners.size()) + " objects hold Game.CS_InteractiveElementSpawner, the game needs exactly one");
    } else {
        const Game::CS_InteractiveElementSpawner& spawner = *spawners.front();
        const std::string where = PathOf(spawners.front());
        // Skipped when Interactables is unset, which was reported at the start; reading its
        // transform would otherwise be a null access.
        if (director.Interactables && !spawner.transform()->IsChildOf(director.Interactables->transform()))
            problem(where, "the spawner is not under CS_Gamemanager.Interactables, it would run before the airport is set up");
        if (!spawner.ObjectParent) problem(where, "CS_InteractiveElementSpawner.ObjectParent is not set");
        // Pairs each reference with its field name, so that one loop can check the four areas and
        // still name the right one in its messages.
        for (const auto& [area, field] : {std::pair{spawner.RubbishArea, "RubbishArea"}, std::pair{spawner.PigeonArea, "PigeonArea"},
                                          std::pair{spawner.SpillageArea, "SpillageArea"}, std::pair{spawner.BagArea, "BagArea"}}) {
            if (!area) {
                problem(where, std::string("CS_InteractiveElementSpawner.") + field + " is not set");
                continue;
            }
            const std::string areaAt = PathOf(area);
            if (area->colliders.empty()) problem(areaAt, "the area has no colliders");
            bool departures = false;
            for (const auto& collider : area->colliders) {
                if (!collider) {
                    problem(areaAt, "CS_SpawnableAreas.colliders holds an empty entry");
                    continue;
                }
                if (collider->sceneObject()->layer() != ignoreRaycast)
                    problem(PathOf(collider), "the area's collider is not on the layer \"Ignore Raycast\", taps would hit it");
                // The right edge of the collider's world bounds decides, so one reaching from x =
                // -5 to x = 2 counts as having a part in departures. One such collider is enough
                // for the whole area.
                if (collider->WorldShape().WorldBounds().max().x >= 0.0f) departures = true;
            }
            // An area without colliders was reported above, and the first test keeps it from
            // getting a second message for the same cause.
            if (!area->colliders.empty() && !departures)
                problem(areaAt, "the area has no collider on the departures side (x >= 0), nothing of its kind appears while the arrivals are locked");
        }
        if (spawner.ObjectArchetypes.empty()) problem(where, "CS_InteractiveElementSpawner.ObjectArchetypes is empty");
        for (const auto& archetype : spawner.ObjectArchetypes) {
            const Ref<Engine::SceneObject> ambient = build(archetype);
            // No object was built, so there is nothing to destroy and the loop may go on to the
            // next entry.
            if (!ambient) {
                problem(where, "CS_InteractiveElementSpawner.ObjectArchetypes holds an empty entry");
                continue;
            }
            const std::string templateAt = "the ambient object template " + archetype->name();
            const Ref<Game::CS_InteractiveObject> object = ambient->GetComponent<Game::CS_InteractiveObject>();
            if (!object) {
                problem(templateAt, "the root has no CS_InteractiveObject");
            } else {
                // Written as not greater than zero, so a time that is not a number is reported
                // along with zero and negative ones.
                if (!(object->fTimeOnScreen > 0.0f))
                    problem(templateAt, "CS_InteractiveObject.fTimeOnScreen is " + Number(object->fTimeOnScreen) + ", the object must stay on screen for a while");
                if (object->iValue < 1) problem(templateAt, "CS_InteractiveObject.iValue is " + Number(object->iValue) + ", a tap gives at least 1 gem");
            }
            const auto colliders = ambient->GetComponentsInChildren<Engine::Collider>(true);
            // One collider on another layer is enough, on the root or below it, active or not. An
            // object without colliders is reported as well, since none_of is true for an empty
            // list.
            if (std::none_of(colliders.begin(), colliders.end(), [&](const auto& c) { return c->sceneObject()->layer() != ignoreRaycast; }))
                problem(templateAt, "it has no collider a tap can hit");
            Ref<Engine::Animator> animator = ambient->GetComponent<Engine::Animator>();
            if (!animator) animator = ambient->GetComponentInChildren<Engine::Animator>(true);
            if (!animator || !animator->runtimeAnimatorController()) {
                problem(templateAt, "it has no animator controller");
            } else {
                drives(animator, "CS_InteractiveObject.anim", {Game::CS_InteractiveObject::kDisappearTrigger});
                // Searches the events of every state on every layer, so it does not matter in
                // which state the event sits. It proves that such an event exists, not that the
                // disappearing state is the one that carries it.
                bool ends = false;
                for (const auto& layer : animator->runtimeAnimatorController()->layers)
                    for (const auto& state : layer.states)
                        for (const auto& event : state.events) ends = ends || event.functionName == "End";
                if (!ends) problem(templateAt, "its controller has no animation event calling End, a disappeared object would stay for ever");
            }
            Engine::Object::DestroyImmediate(ambient);
        }
    }

    // ---- Sections and reward speed-ups (sections) ----
    for (const auto& [label, field] : {std::pair{director.LeftSectionUnlockText, "LeftSectionUnlockText"},
                                       std::pair{director.BusSectionUnlockText, "BusSectionUnlockText"}})
        if (label && !label->GetComponentInChildren<Engine::UI::Text>(true))
            problem(PathOf(label->transform()), std::string("the section label CS_Gamemanager.") + field + " has no text");
    if (director.carousel)
        for (const Ref<Game::CS_CarouselUpgrade>& stage : director.carousel->Upgrades)
            if (stage && !stage->UpgradeVFX) problem(PathOf(stage), "CS_CarouselUpgrade.UpgradeVFX is not set (the upgrade effect plays it)");
    // Counted over the whole scene. The number itself does not matter, only whether it is zero,
    // and it matters only when there is a coin template to draw from a pool.
    std::size_t poolManagers = 0;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
        poolManagers += root->GetComponentsInChildren<Game::PoolManager>(true).size();
    if (director.coinArchetype && poolManagers == 0)
        problems.push_back(file + ": no object holds Game.PoolManager, the coin labels are drawn from its pool");
    std::vector<Ref<Game::CS_AdManager>> adManagers;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects())
        for (const Ref<Game::CS_AdManager>& found : root->GetComponentsInChildren<Game::CS_AdManager>(true)) adManagers.push_back(found);
    if (adManagers.size() != 1)
        problems.push_back(file + ": " + std::to_string(adManagers.size()) + " objects hold Game.CS_AdManager, the game needs exactly one");
    // Runs over whatever was found, so with two managers the buttons of both are checked in
    // addition to the message about the count.
    for (const Ref<Game::CS_AdManager>& adManager : adManagers) {
        for (const Ref<Engine::SceneObject>& button : adManager->randomAdvertImages) {
            if (!button) {
                problem(PathOf(adManager), "CS_AdManager.randomAdvertImages holds an empty entry");
                continue;
            }
            if (!button->GetComponent<Engine::UI::Image>()) problem(PathOf(button->transform()), "the offer button has no image");
            if (!button->GetComponent<Template::CS_ImageData>()) problem(PathOf(button->transform()), "the offer button has no picture table (CS_ImageData)");
        }
    }

    // ---- Menus (airmenus) ----
    std::vector<Ref<Game::CS_UIManager>> controllers;
    std::vector<Ref<Engine::UI::Button>> engineButtons;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) {
        for (const Ref<Game::CS_UIManager>& found : root->GetComponentsInChildren<Game::CS_UIManager>(true)) controllers.push_back(found);
        for (const Ref<Engine::UI::Button>& found : root->GetComponentsInChildren<Engine::UI::Button>(true)) engineButtons.push_back(found);
    }
    if (controllers.size() != 1)
        problems.push_back(file + ": " + std::to_string(controllers.size()) + " objects hold Game.CS_UIManager, the game needs exactly one");
    // Takes in every engine button of the scene, inactive ones included, and not just those the
    // menus refer to. A button with no calls gets the first message, and the loop below then has
    // nothing to do.
    for (const Ref<Engine::UI::Button>& button : engineButtons) {
        const Engine::PersistentEvent& click = button->onClick();
        if (click.GetPersistentEventCount() == 0) problem(PathOf(button), "the button's onClick calls nothing");
        for (std::size_t i = 0; i < click.GetPersistentEventCount(); ++i) {
            // A call that cannot be resolved is reported as an exception. Catching it inside the
            // loop turns it into a line of its own, and the remaining calls and buttons are still
            // checked.
            try {
                click.ResolveCall(i);
            } catch (const Engine::Exception& error) {
                problem(PathOf(button), std::string("the button's onClick does not resolve: ") + error.what());
            }
        }
    }
    for (const Ref<Game::CS_UIManager>& controller : controllers) {
        const std::string where = PathOf(controller);
        // Unlike require, this returns nothing, so the blocks below that use one of these
        // references test it again before reading it.
        const auto set = [&](bool isSet, const char* field) {
            if (!isSet) problem(where, std::string("CS_UIManager.") + field + " is not set");
        };
        set(static_cast<bool>(controller->PopUpCanvas), "PopUpCanvas");
        set(static_cast<bool>(controller->NoClose), "NoClose");
        set(static_cast<bool>(controller->NoCloseNoTab), "NoCloseNoTab");
        set(static_cast<bool>(controller->PopUpMenuParent), "PopUpMenuParent");
        set(static_cast<bool>(controller->WorldMenu), "WorldMenu");
        set(static_cast<bool>(controller->WorldsMenuButton), "WorldsMenuButton");
        set(static_cast<bool>(controller->HCManager), "HCManager");
        set(static_cast<bool>(controller->WorldPopUp), "WorldPopUp");
        set(static_cast<bool>(controller->PlanePopUp), "PlanePopUp");
        if (controller->PopUpMenuParent && controller->PopUpMenuParent->Dist != 1211.0f)
            problem(PathOf(controller->PopUpMenuParent), "CS_DragUp.Dist is " + Number(controller->PopUpMenuParent->Dist) + ", the panel hides 1211 below its place");
        for (const Game::Zone zone : {Game::Zone::NONE, Game::Zone::INPUT, Game::Zone::OUTPUT, Game::Zone::PLANES, Game::Zone::DEST, Game::Zone::BUS}) {
            // Skips empty entries and counts by zone, so the order of the list is free. Two menus
            // of INPUT and none of BUS give two lines, one saying 2 and one saying 0.
            const auto menus = std::count_if(controller->Menus.begin(), controller->Menus.end(), [&](const auto& m) { return m && m->zone == zone; });
            const auto tabs = std::count_if(controller->tabs.begin(), controller->tabs.end(), [&](const auto& t) { return t && t->zone == zone; });
            if (menus != 1) problem(where, "CS_UIManager.Menus holds " + std::to_string(menus) + " menus of the zone " + Game::ToString(zone) + ", the game needs one");
            if (tabs != 1) problem(where, "CS_UIManager.tabs holds " + std::to_string(tabs) + " tabs of the zone " + Game::ToString(zone) + ", the game needs one");
        }
        for (const Ref<Game::TabCell>& tab : controller->tabs) {
            if (!tab) continue;
            drives(tab->GetComponent<Engine::Animator>(), "TabCell.tabAnim", {"show"});
            // The badge's animator can be read only when Number is set, so an unset Number gives
            // one message and its parameters are not asked for.
            if (!tab->Number) problem(PathOf(tab), "TabCell.Number is not set");
            else drives(tab->Number->GetComponent<Engine::Animator>(), "TabCell.anim", {"show", "jiggle"});
        }
        for (const Ref<Game::CS_RewardMenu>& popUp : {controller->WorldPopUp, controller->PlanePopUp})
            if (popUp) drives(popUp->GetComponent<Engine::Animator>(), "CS_RewardMenu.Anim", {"show"});
        if (controller->WorldsMenuButton) {
            // Climbs from the button through its parents, inactive ones included, because the
            // badge may sit on a frame around the button. Its animator is then searched downwards
            // from the badge.
            const Ref<Game::CS_SideTab> badge = controller->WorldsMenuButton->GetComponentInParent<Game::CS_SideTab>(true);
            if (!badge) problem(PathOf(controller->WorldsMenuButton->transform()), "the worlds button has no badge (CS_SideTab) on it or its parents");
            else drives(badge->sceneObject()->GetComponentInChildren<Engine::Animator>(true), "CS_SideTab.anim", {"show", "jiggle"});
        }
        // Destination and plane rows, worlds and gem menus.
        set(static_cast<bool>(controller->ButtonArchetype), "ButtonArchetype");
        set(static_cast<bool>(controller->DestinationParent), "DestinationParent");
        set(static_cast<bool>(controller->PlanesParent), "PlanesParent");
        set(static_cast<bool>(controller->PlaneSprite), "PlaneSprite");
        // An empty list passes here; the rule is that no entry is half filled. Both parts are
        // needed, a name with no picture being as useless as a picture with no name.
        for (std::size_t i = 0; i < controller->Flags.size(); ++i)
            if (controller->Flags[i].sName.empty() || !controller->Flags[i].Image)
                problem(where, "CS_UIManager.Flags entry " + std::to_string(i) + " needs a name and a sprite");
        if (const Ref<Game::WorldMenu> worlds = controller->WorldMenu) {
            if (!worlds->CellsArchetype) problem(PathOf(worlds), "WorldMenu.CellsArchetype is not set");
            if (!worlds->ButtonParent) problem(PathOf(worlds), "WorldMenu.ButtonParent is not set");
            for (std::size_t i = 0; i < worlds->Flags.size(); ++i)
                if (worlds->Flags[i].sName.empty() || !worlds->Flags[i].Image)
                    problem(PathOf(worlds), "WorldMenu.Flags entry " + std::to_string(i) + " needs a name and a sprite");
        }
        if (const Ref<Game::CS_HCManager> gems = controller->HCManager) {
            if (!gems->CellArchetype) problem(PathOf(gems), "CS_HCManager.CellArchetype is not set");
            if (!gems->ParentTrans) problem(PathOf(gems), "CS_HCManager.ParentTrans is not set");
            // Walks the kinds as numbers from 0 to HCUpgradesCount - 1, so the enumeration has to
            // stay without gaps and the count up to date. Each kind without a picture gives its
            // own line.
            for (std::int32_t value = 0; value < Game::HCUpgradesCount; ++value) {
                const auto kind = static_cast<Game::HCUpgrades>(value);
                if (std::none_of(gems->Images.begin(), gems->Images.end(), [&](const Game::HCSprites& picture) { return picture.UpgradeType == kind && picture.Image; }))
                    problem(PathOf(gems), "CS_HCManager.Images holds no picture of " + Game::ToString(kind));
            }
        }
        for (const Ref<Game::PopUpMenu>& menu : controller->Menus) {
            if (!menu) continue;
            // The number of cells expected: 1 for NONE, 0 for PLANES and DEST, and 3 for the
            // remaining zones INPUT, OUTPUT and BUS. A menu of PLANES with a single cell is
            // therefore reported.
            const std::size_t lanes = menu->zone == Game::Zone::NONE ? 1 : (menu->zone == Game::Zone::PLANES || menu->zone == Game::Zone::DEST ? 0 : 3);
            if (menu->Cells.size() != lanes)
                problem(PathOf(menu), "PopUpMenu.Cells holds " + std::to_string(menu->Cells.size()) + " cells, the zone " + Game::ToString(menu->zone) + " has " + std::to_string(lanes) + " lanes");
            for (const Ref<Game::MuliCell>& cell : menu->Cells) {
                if (!cell) {
                    problem(PathOf(menu), "PopUpMenu.Cells holds an empty entry");
                    continue;
                }
                // More buttons than upgrade kinds are accepted, fewer are not: three kinds need at
                // least three buttons in each cell.
                if (cell->buttons.size() < menu->Upgrades.size())
                    problem(PathOf(cell), "MuliCell.buttons holds " + std::to_string(cell->buttons.size()) + " buttons for " + std::to_string(menu->Upgrades.size()) + " upgrade kinds");
                if (!cell->UnlockButton) problem(PathOf(cell), "MuliCell.UnlockButton is not set");
                if (!cell->Locked || !cell->Locked->GetComponentInChildren<Engine::UI::Text>(true)) problem(PathOf(cell), "MuliCell.Locked is not set or has no text");
                // A copy of the cell's list with the unlock button added, so that both sorts go
                // through the same tests and the cell itself stays unchanged.
                std::vector<Ref<Game::CS_PurchaseButton>> purchases = cell->buttons;
                purchases.push_back(cell->UnlockButton);
                for (const Ref<Game::CS_PurchaseButton>& purchase : purchases) {
                    if (!purchase) continue;
                    const Ref<Engine::UI::Button> engineButton = purchase->PurchaseButton;
                    if (!engineButton) {
                        problem(PathOf(purchase), "CS_PurchaseButton.PurchaseButton is not set");
                        continue;
                    }
                    // Empty when the purchase button has no children. An engine button's transform
                    // then differs from it, so this case ends in the message below and GetChild(0)
                    // is not called.
                    const Ref<Engine::Transform> content = purchase->transform()->childCount() > 0 ? purchase->transform()->GetChild(0) : Ref<Engine::Transform>();
                    // The unlock button is exempt: its engine button may sit elsewhere, as the
                    // rule about the first child concerns the upgrade buttons.
                    if (purchase != cell->UnlockButton && engineButton->transform() != content)
                        problem(PathOf(purchase), "the purchase button's engine button is not its first child, which the cell hides with the lane");
                    const Engine::PersistentEvent& click = engineButton->onClick();
                    bool calls = false;
                    // Target and method have to match in the same call, so a button wired to a
                    // neighbouring cell's ButtonPressed is not accepted. Further calls beside the
                    // right one do no harm.
                    for (std::size_t i = 0; i < click.GetPersistentEventCount(); ++i)
                        calls = calls || (click.GetPersistentTarget(i) == Ref<Engine::Object>(purchase) && click.GetPersistentMethodName(i) == "ButtonPressed");
                    if (!calls) problem(PathOf(engineButton), "the engine button does not call its purchase button's ButtonPressed");
                }
            }
        }
    }
    return problems;
}

} // namespace ContentRules
