#pragma once
// The template start-up's tests: a clean engine with the repository's assets, a preference store in a
// temporary folder, the device stand-ins at their defaults and a new process for the template's
// once-per-process steps. Test initialisers live in a private registry.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "template/TemplateTestRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/DeepLinkActivation.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/SecureSettings.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/scene/LoadSceneMode.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/locale/Locale.h"
#include "services/ServicesTypes.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTypes.h"
#include "template/idle/IdleTemplateInitialiser.h"

namespace StartupTesting {

/// What the next test initialiser answers.
struct Setup {
    static inline std::string segment;
    static inline bool useSegment = false;
    /// The arguments MatchSegment was last called with.
    static inline std::string tier;
    static inline std::int32_t day = 0;
};

/// The idle initialiser with its segment under the test's control and its shutdown reachable.
class TestIdleInitialiser : public Template::IdleTemplateInitialiser {
    ENGINE_COMPONENT(TestIdleInitialiser, Template::IdleTemplateInitialiser)

public:
    std::string Segment() const override { return Setup::useSegment ? Setup::segment : IdleTemplateInitialiser::Segment(); }
    void Shutdown() { OnShutdown(); }
    void Fail(const std::exception_ptr& exception) { OnInitialisationException(exception, "Managers"); }
    /// Makes the diagnostic export fail as a compression error would.
    bool failExport = false;
    std::string CrashReportBody(const std::exception_ptr& exception, const std::string& marker) const override {
        if (failExport) throw Engine::InvalidOperationException("Compression failed: deflate returned -2");
        return IdleTemplateInitialiser::CrashReportBody(exception, marker);
    }

protected:
    std::optional<std::string> MatchSegment(const std::string& tier, std::int32_t day, const std::map<std::int32_t, std::int32_t>&,
                                            std::int32_t) const override {
        Setup::tier = tier;
        Setup::day = day;
        return std::nullopt;
    }
};

inline Engine::Registry& TestRegistry() { return TemplateTesting::RegistryWith<TestIdleInitialiser>("Test.TestIdleInitialiser"); }

class StartupFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();

    void SetUp() override {
        ResetStandIns();
        store.Open(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        Setup::segment.clear();
        Setup::useSegment = false;
        Setup::tier = "unset";
        Setup::day = 0;
    }
    void TearDown() override {
        // Nothing of the start-up may fail silently.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        ResetStandIns();
        store.DeleteAll();
    }
    static void ResetStandIns() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting();
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::RemoteConfiguration::ResetToDefaults();
        Engine::SecureSettings::ResetToDefaults();
        Engine::DeepLinkActivation::ResetToDefaults();
        Engine::AndroidBridge::ResetToDefaults();
        Kestrune::Locale::SetLanguage("en");
    }

    /// An earlier run of the application: the start routine then sees a later session.
    void MarkLaunched() { store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1); }

    /// A new test initialiser on its own object; its start routine runs in the next frame.
    static Engine::Ref<TestIdleInitialiser> Create() {
        return Engine::SceneObject::Create("Initialiser")->AddComponent<TestIdleInitialiser>();
    }
    /// Steps frames of `seconds` until `done` holds, at most `limit` frames; the frames stepped.
    template <typename Done>
    static int StepUntil(Done&& done, int limit = 600, double seconds = 1.0 / 60.0) {
        int frames = 0;
        while (!done() && frames < limit) {
            Engine::Application::Step(seconds);
            ++frames;
        }
        return frames;
    }
    /// The number of initialisations of the analytics SDK since the last reset.
    static int SdkInitialisations() {
        int count = 0;
        for (const Engine::AnalyticsSdk::Call& call : Engine::AnalyticsSdk::Calls()) count += call.name == "Initialize";
        return count;
    }
    /// The live idle initialisers, oldest first.
    static std::vector<Engine::Ref<Template::IdleTemplateInitialiser>> Initialisers() {
        return Engine::Object::FindObjectsOfType<Template::IdleTemplateInitialiser>(true);
    }
};

} // namespace StartupTesting
