#pragma once
// A country's flag as the menus show it: the country's name and its sprite, authored on the menu
// controller and matched to a destination by name, ignoring case.

#include <string>

#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Sprite.h"

namespace Game {

/// A flag sprite by country name (see the top of this header).
struct Flag {
    std::string sName;
    Engine::Ref<Engine::UI::Sprite> Image;

    bool operator==(const Flag&) const = default;
    static void Reflect(Engine::TypeBuilder<Flag>& builder) {
        builder.Field("sName", &Flag::sName);
        builder.Field("Image", &Flag::Image);
    }
};

} // namespace Game
