#pragma once
// A template initialiser that acquires the framework's scene managers and the template's save game
// and nothing else, for tests of the save game alone (the full start-up's managers write keys of
// their own). It starts as a later session of the install, without the process's first-start wait,
// so the save manager is there after the first frame. Registered in a private registry.

#include "template/TemplateTestRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "services/ServicesTypes.h"
#include "template/TemplateTypes.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace TemplateTesting {

class SaveGameOnlyInitialiser : public Template::BaseTemplateInitialiser {
    ENGINE_COMPONENT(SaveGameOnlyInitialiser, Template::BaseTemplateInitialiser)

public:
    /// Call before the initialiser's first frame: a later session, not the process's first start.
    static void PrepareLaterSession() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
        if (!store.HasKey(LaunchedKey)) store.SetInt(LaunchedKey, 1);
    }

protected:
    void OnInitialise() override { AcquireTemplateSaveGame(); }
};

/// Every library's types and SaveGameOnlyInitialiser.
inline Engine::Registry& SaveGameOnlyRegistry() { return TemplateTesting::RegistryWith<SaveGameOnlyInitialiser>("Test.SaveGameOnlyInitialiser"); }

} // namespace TemplateTesting
