/*
 * Makes the station types known to the engine's registry through a single function. It names types
 * only; Points and PassportPaths, for example, describe their fields in their own Reflect
 * functions, so a new field is added there and a new type here.
 */
#include "engine/lang/Registry.h"
#include "game/GameTypeLists.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_BagDropOff.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Bus.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CS_Row.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "game/simulation/stations/Points.h"
#include "game/simulation/stations/CS_SmallBoard.h"

namespace Game {

// The STATUS enumeration and the Points record are registered ahead of the classes.
void RegisterStationsTypes(Engine::Registry& registry) {
    // The enumerators are spelled out by name, so one added to STATUS has to be added to this list
    // as well for its name to be registered.
    registry.Enum<STATUS>(ENGINE_ENUM_NAMES(Boarding, Waiting, Landing, Unloading, Delayed));
    registry.Struct<Points>();
    registry.Class<CS_BagDropOff>();
    registry.Class<CheckInService>();
    registry.Class<CS_CheckIn>();
    registry.Class<PassportPaths>();
    registry.Class<CS_PassportOffice>();
    registry.Class<CS_Bus>();
    registry.Class<CS_BusService>();
    registry.Class<CS_BusSystem>();
    registry.Class<CS_Bag>();
    registry.Class<CS_CarouselUpgrade>();
    registry.Class<CS_Carousel>();
    registry.Class<CS_Plane>();
    registry.Class<CS_Row>();
    registry.Class<CS_Board>();
    // Flight boards: the small head-count sign
    registry.Class<CS_SmallBoard>();
}

} // namespace Game
