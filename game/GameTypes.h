#pragma once

namespace Engine {
class Registry;
}

namespace Game {

/// Registers the airport game's reflected types (its own in namespace Game, its data nodes in the
/// global namespace), in a fixed order. Called last, after the services' list.
void RegisterGameTypes(Engine::Registry& registry);

} // namespace Game
