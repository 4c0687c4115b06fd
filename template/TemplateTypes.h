#pragma once

namespace Engine {
class Registry;
}

namespace Template {

/// Registers the idle-game template's reflected types, in a fixed order. Called after the framework
/// services' list.
void RegisterTemplateTypes(Engine::Registry& registry);

} // namespace Template
