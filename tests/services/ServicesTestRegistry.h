#pragma once
// A fixture's private registry for the services' tests. The libraries go in first, in the
// executable's order, because registration position plays the part of load order.

#include <utility>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "game/GameTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "ui/UiTypes.h"

namespace TestSupport {

/// Registers every library's types, then the fixture's, into `registry`, and seals it.
template <typename AddTypes>
void SealServiceLibrariesTestRegistry(Engine::Registry& registry, AddTypes&& addFixtureTypes) {
    const Engine::Registry::Scope scope(registry);
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    Kestrune::Ui::RegisterUiTypes(registry);
    Template::RegisterTemplateTypes(registry);
    Template::RegisterServicesTypes(registry);
    Game::RegisterGameTypes(registry);
    std::forward<AddTypes>(addFixtureTypes)(registry);
    registry.Seal();
}

} // namespace TestSupport
