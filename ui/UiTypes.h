#pragma once

namespace Engine {
class Registry;
}

namespace Kestrune::Ui {

/// Registers the data-bound UI's reflected types, in a fixed order. Called after the framework
/// services' list and before the template's.
void RegisterUiTypes(Engine::Registry& registry);

} // namespace Kestrune::Ui
