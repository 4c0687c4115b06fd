#pragma once
// The template's registration list, one function per folder, called by RegisterTemplateTypes in the
// order below, which is the registration order.

namespace Engine {
class Registry;
}

namespace Template {

/// Start-up, save game, base game manager and settings of the idle flavour.
void RegisterIdleTypes(Engine::Registry& registry);
/// The UI managers the start-up acquires, until the UI data model replaces them.
void RegisterIdleUiTypes(Engine::Registry& registry);
/// The save game's recovery registry and diagnostic export.
void RegisterSaveGameTypes(Engine::Registry& registry);
/// The template's data manager, its storages, nodes and localisation sheets.
void RegisterDataTypes(Engine::Registry& registry);
/// The idle economy's data: its storage, asset, record types and shared enumerations.
void RegisterEconomyTypes(Engine::Registry& registry);
/// The level-based flavour.
void RegisterLevelTypes(Engine::Registry& registry);
/// The template's configuration asset.
void RegisterTemplateConfigurationTypes(Engine::Registry& registry);
// The idle main menu
/// The idle main menu panel, its records, selectors and version text.
void RegisterMenusTypes(Engine::Registry& registry);

} // namespace Template
