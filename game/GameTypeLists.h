#pragma once
// The game's registration list, one function per folder, called by RegisterGameTypes in the order
// below, which is the registration order.

namespace Engine {
class Registry;
}

namespace Game {

/// The airport's shared enumerations and small simulation types.
void RegisterSimulationTypes(Engine::Registry& registry);
/// The airport's data nodes of the economy data (countries, planes, security, passport and bus lanes).
void RegisterSimulationDataTypes(Engine::Registry& registry);
/// The game's initialisers and the managers of the template flavours it does not run.
void RegisterScaffoldsTypes(Engine::Registry& registry);
/// The stations the director drives: security, passport and bus lanes, the carousel and its bags,
/// the plane and the flight boards.
void RegisterStationsTypes(Engine::Registry& registry);
// The airport's menus.
/// The station menus, the purchase button and the menu widgets.
void RegisterMenusTypes(Engine::Registry& registry);

} // namespace Game
