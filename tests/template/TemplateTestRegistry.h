#pragma once
// The registry of the template's tests: every library the template's test executable links, then one
// fixture class of the test, sealed once per fixture class for the whole run.

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "game/GameTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "ui/UiTypes.h"

namespace TemplateTesting {

/// Every library's types and `TFixture` under `name`, then each of `TMore` under the matching name
/// of `moreNames` (the names of its first call).
template <typename TFixture, typename... TMore, typename... Names>
Engine::Registry& RegistryWith(const char* name, Names... moreNames) {
    static_assert(sizeof...(TMore) == sizeof...(Names), "one name per fixture class");
    static Engine::Registry registry;
    static const bool ready = [name, moreNames...] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        Kestrune::Ui::RegisterUiTypes(registry);
        Template::RegisterTemplateTypes(registry);
        Template::RegisterServicesTypes(registry);
        Game::RegisterGameTypes(registry);
        registry.Class<TFixture>(name);
        (registry.Class<TMore>(static_cast<const char*>(moreNames)), ...);
        registry.Seal();
        return true;
    }();
    static_cast<void>(ready);
    return registry;
}

} // namespace TemplateTesting
