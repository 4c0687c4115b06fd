#pragma once
// A fixture's private registry for the framework services' tests. The libraries go in first, in the
// executable's order, because registration position plays the part of load order.
//
//     static Engine::Registry registry;
//     static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
//         r.Class<Probe>("Test.Probe");
//     }), true);

#include <utility>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"

namespace TestSupport {

/// Registers the engine's types, the core framework's, the services' and then the fixture's into
/// `registry`, and seals it.
template <typename AddTypes>
void SealServicesTestRegistry(Engine::Registry& registry, AddTypes&& addFixtureTypes) {
    const Engine::Registry::Scope scope(registry);
    Engine::RegisterEngineTypes(registry);
    Kestrune::RegisterFrameworkCoreTypes(registry);
    Kestrune::RegisterFrameworkServicesTypes(registry);
    std::forward<AddTypes>(addFixtureTypes)(registry);
    registry.Seal();
}

} // namespace TestSupport
