/*
 * Enters the simulation's enums and classes into the engine registry that the caller passes in.
 * Each enum goes in with a written list of its value names, each class by its type alone, so no
 * field or method is named here. The function keeps no state of its own; its whole effect is on
 * that registry.
 */
#include "engine/lang/Registry.h"
#include "game/GameTypeLists.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Arrows.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/DebugObject.h"
#include "game/simulation/GameEnumerations.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/NotificationTimelineEnd.h"
#include "game/simulation/NotificationTimelineStart.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/PooledObject.h"
#include "game/simulation/CS_TapAreas.h"

namespace Game {

void RegisterSimulationTypes(Engine::Registry& registry) {
    // The value names are bare identifiers listed by hand, so an enumerator added to an enum's
    // declaration does not turn up here by itself.
    registry.Enum<Zone>(ENGINE_ENUM_NAMES(NONE, INPUT, OUTPUT, PLANES, DEST, BUS));
    // NONE closes this list, while in Zone it comes first, so the two enums do not share a place
    // for it.
    registry.Enum<Area>(ENGINE_ENUM_NAMES(BAGGAGE, PASSPORT1, PASSPORT2, PASSPORT3, SECURITY1, SECURITY2, SECURITY3, BUS1, BUS2, BUS3, NONE));
    registry.Enum<ObjectType>(ENGINE_ENUM_NAMES(RUBBISH, UNATTENDEDBAG, LEAKYPIPE, PIGEON, SPILAGE));
    registry.Enum<HCUpgrades>(ENGINE_ENUM_NAMES(hc_walkspeed, hc_planespeed, hc_securityspeed, hc_ticketvalue, hc_planeseatcap,
                                                hc_passportspeed, hc_baggagespeed, hc_baggagevalue, hc_securitydiscount,
                                                hc_ticketdiscount, hc_planediscount, hc_passportdiscount, hc_baggagediscount));
    registry.Enum<Colour>(ENGINE_ENUM_NAMES(BLUE, GREEN, BROWN));
    registry.Class<DebugObject>();
    registry.Class<NotificationTimelineStart>();
    registry.Class<NotificationTimelineEnd>();
    // Object pools.
    registry.Class<PooledObject>();
    registry.Class<PoolManager>();
    // The game idle manager and the camera controller it drives.
    registry.Class<IdleGameManager>();
    registry.Class<CS_Cam>();
    // The airport director and its passenger lists.
    registry.Enum<ListType>(ENGINE_ENUM_NAMES(CHECKIN, DEPARTURE, PASSPORT, ARRIVALS, OFFPLANE, TOPLANE, CAROUSEL, METALDETECTOR, WAITING, BUS, EXITING));
    registry.Class<CS_Gamemanager>();
    // The passenger and its stages.
    registry.Enum<State>(ENGINE_ENUM_NAMES(WAITING, SECURITY, DEPARTURE, ARRIVAL, PASSPORT, BAGGAGE, BUS));
    // State and ListType both have WAITING, DEPARTURE, PASSPORT and BUS but are registered as
    // separate types, at different places in their lists.
    registry.Class<CS_People>();
    // Tap areas, the area manager and the guide arrow.
    registry.Class<CS_TapAreas>();
    registry.Class<CS_AreaManager>();
    registry.Class<CS_Arrows>();
}

} // namespace Game
