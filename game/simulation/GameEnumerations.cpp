#include "game/simulation/GameEnumerations.h"

#include <array>
#include <string_view>

#include "engine/lang/Text.h"

namespace Game {

namespace {

template <std::size_t N, typename E>
std::string NameOf(const std::array<std::string_view, N>& names, E value) {
    const auto raw = static_cast<std::int32_t>(value);
    if (raw >= 0 && static_cast<std::size_t>(raw) < N) return std::string(names[static_cast<std::size_t>(raw)]);
    return Engine::Text::ToString(raw);
}

constexpr std::array<std::string_view, 6> ZoneNames{"NONE", "INPUT", "OUTPUT", "PLANES", "DEST", "BUS"};
constexpr std::array<std::string_view, 11> AreaNames{"BAGGAGE",   "PASSPORT1", "PASSPORT2", "PASSPORT3", "SECURITY1", "SECURITY2",
                                                     "SECURITY3", "BUS1",      "BUS2",      "BUS3",      "NONE"};
constexpr std::array<std::string_view, 5> ObjectTypeNames{"RUBBISH", "UNATTENDEDBAG", "LEAKYPIPE", "PIGEON", "SPILAGE"};
constexpr std::array<std::string_view, HCUpgradesCount> HCUpgradesNames{
    "hc_walkspeed",      "hc_planespeed",       "hc_securityspeed", "hc_ticketvalue",      "hc_planeseatcap",
    "hc_passportspeed",  "hc_baggagespeed",     "hc_baggagevalue",  "hc_securitydiscount", "hc_ticketdiscount",
    "hc_planediscount",  "hc_passportdiscount", "hc_baggagediscount"};
constexpr std::array<std::string_view, 3> ColourNames{"BLUE", "GREEN", "BROWN"};

} // namespace

Area AreaOf(Zone zone, std::int32_t lane) {
    if (zone == Zone::NONE) return Area::BAGGAGE;
    if (lane < 0 || lane > 2) return Area::NONE;
    switch (zone) {
    case Zone::OUTPUT: return static_cast<Area>(static_cast<std::int32_t>(Area::PASSPORT1) + lane);
    case Zone::INPUT: return static_cast<Area>(static_cast<std::int32_t>(Area::SECURITY1) + lane);
    case Zone::BUS: return static_cast<Area>(static_cast<std::int32_t>(Area::BUS1) + lane);
    default: return Area::NONE;
    }
}

std::string ToString(Zone value) { return NameOf(ZoneNames, value); }
std::string ToString(Area value) { return NameOf(AreaNames, value); }
std::string ToString(ObjectType value) { return NameOf(ObjectTypeNames, value); }
std::string ToString(HCUpgrades value) { return NameOf(HCUpgradesNames, value); }
std::string ToString(Colour value) { return NameOf(ColourNames, value); }

} // namespace Game
