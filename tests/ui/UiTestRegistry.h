#pragma once
// The registry of the UI's tests: the libraries the UI stands on and the UI, then a fixture's own
// test types, sealed once per fixture for the whole run.

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "ui/UiTypes.h"

namespace UiTesting {

/// Every library's types up to the UI, then what `AddTestTypes` registers.
template <void (*AddTestTypes)(Engine::Registry&)>
Engine::Registry& RegistryWith() {
    static Engine::Registry registry;
    static const bool ready = [] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        Kestrune::Ui::RegisterUiTypes(registry);
        AddTestTypes(registry);
        registry.Seal();
        return true;
    }();
    static_cast<void>(ready);
    return registry;
}

} // namespace UiTesting
