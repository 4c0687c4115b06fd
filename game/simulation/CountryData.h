#pragma once
// One entry of the game idle manager's table of available destinations: empty until the destination
// is bought, then its node and its flag sprite. Lives in the global namespace beside the data nodes.

#include "engine/object/Ref.h"

class CountriesData;

namespace Engine::UI {
class Sprite;
}

/// An available destination (see the top of this header).
struct CountryData {
    Engine::Ref<CountriesData> Data;
    Engine::Ref<Engine::UI::Sprite> FlagSprite;

    bool operator==(const CountryData& other) const { return Data == other.Data && FlagSprite == other.FlagSprite; }
};
