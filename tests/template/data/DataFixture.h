#pragma once
// Shared by the template data tests: an initialiser that acquires only the template's data manager, a
// private registry with it, a fresh preference store and a scripted device locale per test, and the
// localisation fixtures under tests/data/template/Localisation/<case>/.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "template/TemplateTestRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/locale/Locale.h"
#include "support/TemporaryFolder.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/TemplateTypes.h"
#include "template/idle/data/TemplateDataManager.h"

namespace TemplateDataTesting {

/// The test scene's initialiser: the framework's own managers, then the template's data manager.
class DataInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(DataInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<Template::TemplateDataManager> dataManager;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        dataManager = AcquireManager<Template::TemplateDataManager>();
    }
};

/// Every library up to the template, then the fixture's initialiser, sealed once for the run.
inline Engine::Registry& TestRegistry() { return TemplateTesting::RegistryWith<DataInitialiser>("Test.DataInitialiser"); }

/// A clean engine, the test registry, an empty preference store and a device in `Device`'s locale.
class TemplateDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PreferenceStore::Instance().Open(folder_.Path());
        Device("en", "US");
    }
    void TearDown() override {
        Engine::PreferenceStore::Instance().DeleteKey(Kestrune::Locale::LanguageKey);
        Engine::DeviceLocale::UseEnvironment();
        Kestrune::Locale::ResetForTesting();
    }

    /// The device answers this locale from now on.
    static void Device(std::optional<std::string> language, std::optional<std::string> country) {
        Engine::DeviceLocale::SetDefault(Engine::DeviceLocale(std::move(language), std::move(country)));
        Kestrune::Locale::ResetForTesting();
    }
    /// Resources from tests/data/template/Localisation/<name>/.
    static void UseTables(const std::string& name) { Engine::Resources::Initialise(TestSupport::TestData() / "template" / "Localisation" / name); }
    /// A data manager set up by a new initialiser, one frame on. The initialiser switches the engine's
    /// log off when it is created; `logging` switches it back on for the set-up.
    static Engine::Ref<Template::TemplateDataManager> StartDataManager(bool logging = false) {
        const Engine::Ref<DataInitialiser> initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<DataInitialiser>();
        if (logging) Engine::Logger::Default().SetLogEnabled(true);
        Engine::Application::Step(0.02);
        return initialiser->dataManager;
    }

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
    TestSupport::TemporaryFolder folder_;
};

} // namespace TemplateDataTesting
