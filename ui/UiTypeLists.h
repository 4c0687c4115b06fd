#pragma once
// The UI library's registration list, one function per folder, called by RegisterUiTypes in the
// order below, which is the registration order.

namespace Engine {
class Registry;
}

namespace Kestrune::Ui {

/// The UI data model: data storage assets, nodes and data values.
void RegisterDataTypes(Engine::Registry& registry);
/// The view binding: the populator base (before the widgets, whose populators derive from it).
void RegisterViewTypes(Engine::Registry& registry);
/// The widgets and panel components the UI manager reads.
void RegisterWidgetsTypes(Engine::Registry& registry);

} // namespace Kestrune::Ui
