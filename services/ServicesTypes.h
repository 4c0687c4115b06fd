#pragma once

namespace Engine {
class Registry;
}

namespace Template {

/// Registers the adverts, analytics and online services' reflected types, in a fixed order. Called
/// after the template's list.
void RegisterServicesTypes(Engine::Registry& registry);

} // namespace Template
