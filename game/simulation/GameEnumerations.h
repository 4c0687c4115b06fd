#pragma once
// The airport's shared enumerations: station kinds and areas, ambient objects, gem upgrades and bag
// colours. Their names are used as they stand (the gem upgrades' names are the identifiers of the
// hard-currency items; "SPILAGE" is spelled so).

#include <cstdint>
#include <string>

namespace Game {

/// The kind of station a tap area, tab, pop-up menu or purchase button belongs to; NONE is the
/// baggage carousel.
enum class Zone : std::int32_t { NONE = 0, INPUT = 1, OUTPUT = 2, PLANES = 3, DEST = 4, BUS = 5 };

/// One station area; lane n of a station kind is its first area + n (AreaOf).
enum class Area : std::int32_t {
    BAGGAGE = 0,
    PASSPORT1 = 1,
    PASSPORT2 = 2,
    PASSPORT3 = 3,
    SECURITY1 = 4,
    SECURITY2 = 5,
    SECURITY3 = 6,
    BUS1 = 7,
    BUS2 = 8,
    BUS3 = 9,
    NONE = 10,
};

/// The kind of a tappable ambient object.
enum class ObjectType : std::int32_t { RUBBISH = 0, UNATTENDEDBAG = 1, LEAKYPIPE = 2, PIGEON = 3, SPILAGE = 4 };

/// The gem upgrades, in the order the gem menu lists them.
enum class HCUpgrades : std::int32_t {
    hc_walkspeed = 0,
    hc_planespeed = 1,
    hc_securityspeed = 2,
    hc_ticketvalue = 3,
    hc_planeseatcap = 4,
    hc_passportspeed = 5,
    hc_baggagespeed = 6,
    hc_baggagevalue = 7,
    hc_securitydiscount = 8,
    hc_ticketdiscount = 9,
    hc_planediscount = 10,
    hc_passportdiscount = 11,
    hc_baggagediscount = 12,
};

/// The colour of a passenger's bag.
enum class Colour : std::int32_t { BLUE = 0, GREEN = 1, BROWN = 2 };

/// The number of gem upgrades.
inline constexpr std::int32_t HCUpgradesCount = 13;

/// The area of lane `lane` (0, 1, 2) of a station kind: OUTPUT from PASSPORT1, INPUT from SECURITY1,
/// BUS from BUS1; NONE (the carousel) is BAGGAGE whatever the lane. Other kinds have no area (NONE),
/// as has a lane outside 0 to 2.
Area AreaOf(Zone zone, std::int32_t lane);

/// The member's name; a value outside the enumeration gives its number, as an enumeration's text does.
std::string ToString(Zone value);
std::string ToString(Area value);
std::string ToString(ObjectType value);
std::string ToString(HCUpgrades value);
std::string ToString(Colour value);

} // namespace Game
