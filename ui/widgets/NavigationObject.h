#pragma once
// Marks a scene object for the navigation set-up: whether it is active normally and while the
// navigation data is generated. The flags are read by tooling; the game does nothing with them.

#include "engine/object/Behaviour.h"

namespace Template::Navigation {

/// A navigation set-up marker (see the top of this header).
class NavigationObject : public Engine::Behaviour {
    ENGINE_COMPONENT(NavigationObject, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<NavigationObject>& builder);

public:
    /// Authored.
    bool IsObjectActiveByDefault = false;
    bool IsObjectActiveDuringNavBake = false;
};

} // namespace Template::Navigation
