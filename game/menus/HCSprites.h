#pragma once
// The gem menu's picture of one gem item: the item's name, its kind and its sprite, matched to an
// item by the kind's name (the item's id), ignoring case.

#include <string>

#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/simulation/GameEnumerations.h"

namespace Game {

/// A gem item's picture (see the top of this header).
struct HCSprites {
    std::string name;
    HCUpgrades UpgradeType = HCUpgrades::hc_walkspeed;
    Engine::Ref<Engine::UI::Sprite> Image;

    bool operator==(const HCSprites&) const = default;
    static void Reflect(Engine::TypeBuilder<HCSprites>& builder) {
        builder.Field("name", &HCSprites::name);
        builder.Field("UpgradeType", &HCSprites::UpgradeType);
        builder.Field("Image", &HCSprites::Image);
    }
};

} // namespace Game
