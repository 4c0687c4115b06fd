#pragma once
// Shared by the manager, initialiser, notification and execution-manager tests: a clean engine per
// test with a registry of the engine's and framework's types plus the fixture classes, resources
// and scenes from tests/data/managers/, and managers and initialisers that log their hooks as
// "<ClassName>:<Hook>". Initialisers switch the engine's logger off; the fixture turns it back.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/managers/ManagedBehaviour.h"
#include "framework/core/managers/ManagedDataObject.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/managers/OwnedByManager.h"
#include "framework/core/notifications/BaseNotification.h"
#include "support/LoggerStateGuard.h"
#include "support/TestData.h"
#include "support/EngineErrors.h"

namespace ManagerTesting {

/// The log of the recording classes (cleared by each fixture).
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

using TestSupport::TestData;

/// A manager that logs its hooks; scripts by class name run inside OnInitialise and OnActivate.
class RecordingManager : public Kestrune::Manager {
    ENGINE_COMPONENT(RecordingManager, Kestrune::Manager)

public:
    using Script = std::function<void(RecordingManager&)>;
    static inline std::map<std::string, Script> onInitialise;
    static inline std::map<std::string, Script> onActivate;

    std::string Tag() const { return GetType().Name(); }
    void Record(const std::string& what) const { Log().push_back(Tag() + ":" + what); }

protected:
    void OnInitialise() override {
        Record("OnInitialise");
        Manager::OnInitialise();
        Run(onInitialise);
    }
    void OnRegister() override {
        Record("OnRegister");
        Manager::OnRegister();
    }
    void OnActivate(bool firstActivation) override {
        Record(firstActivation ? "OnActivate(true)" : "OnActivate(false)");
        Manager::OnActivate(firstActivation);
        Run(onActivate);
    }
    void OnDeactivate() override {
        Record("OnDeactivate");
        Manager::OnDeactivate();
    }
    void OnShutdown() override {
        Record("OnShutdown");
        Manager::OnShutdown();
    }
    void OnPause(bool paused) override { Record(paused ? "OnPause(true)" : "OnPause(false)"); }

private:
    void Run(const std::map<std::string, Script>& scripts) {
        const auto found = scripts.find(Tag());
        if (found != scripts.end()) found->second(*this);
    }
};

/// A service interface some managers implement (for the implementer lists).
class ITestService {
public:
    virtual ~ITestService() = default;
};
/// Another one, asked for only after set-up.
class ILateService {
public:
    virtual ~ILateService() = default;
};

class AlphaManager : public RecordingManager {
    ENGINE_COMPONENT(AlphaManager, RecordingManager)
};
class BetaManager : public RecordingManager, public ITestService, public ILateService {
    ENGINE_COMPONENT(BetaManager, RecordingManager)
};
class GammaManager : public RecordingManager, public ITestService, public ILateService {
    ENGINE_COMPONENT(GammaManager, RecordingManager)
};
/// Made from the template "Managers/Templated", which sets `label`.
class TemplatedManager : public RecordingManager {
    ENGINE_COMPONENT(TemplatedManager, RecordingManager)

public:
    std::string label = "default";
    static void Reflect(Engine::TypeBuilder<TemplatedManager>& b) { b.Field("label", &TemplatedManager::label); }
};
/// Two templates carry one: "Managers/Twin" and, through the derived class, "Managers/DerivedTwin".
class TwinManager : public RecordingManager {
    ENGINE_COMPONENT(TwinManager, RecordingManager)
};
class DerivedTwinManager : public TwinManager {
    ENGINE_COMPONENT(DerivedTwinManager, TwinManager)
};

/// The owner of the managed-object fixtures, with the protected operations opened for the tests.
class HostManager : public RecordingManager {
    ENGINE_COMPONENT(HostManager, RecordingManager)

public:
    using BaseManager::ForEachManaged;
    using BaseManager::GetManagedObjects;
    using BaseManager::ManagedCount;
    using BaseManager::PersistManagedObject;
    using BaseManager::ValidateManager;

    template <typename TObject, typename... Args>
    std::shared_ptr<TObject> Create(Args&&... arguments) {
        return CreateManagedObject<HostManager, TObject>(std::forward<Args>(arguments)...);
    }
    template <typename TObject>
    void Register(const std::shared_ptr<TObject>& managed) {
        RegisterManagedObject<HostManager, TObject>(managed);
    }
    template <typename TBehaviour>
    void RegisterBehaviour(const Engine::Ref<TBehaviour>& managed) {
        RegisterManagedBehaviour<HostManager, TBehaviour>(managed);
    }
    template <typename TDataObject>
    void RegisterDataObject(const Engine::Ref<TDataObject>& managed) {
        RegisterManagedDataObject<HostManager, TDataObject>(managed);
    }
    void Deactivate() { OnDeactivate(); }
    void Shutdown() { OnShutdown(); }
};

/// A manager that is not a HostManager, for registrations that must be refused.
class OtherManager : public RecordingManager {
    ENGINE_COMPONENT(OtherManager, RecordingManager)

public:
    template <typename TObject>
    void RegisterAsHost(const std::shared_ptr<TObject>& managed) {
        RegisterManagedObject<HostManager, TObject>(managed);
    }
    using BaseManager::ManagedCount;
};

/// A plain managed object that logs "<tag>:OnInitialise" and "<tag>:OnShutdown"; `onShutdown` runs
/// inside its shutdown.
class TestObject : public Kestrune::ManagedObject<HostManager> {
    ENGINE_REFLECTED(TestObject, Kestrune::ManagedObject<HostManager>)

public:
    explicit TestObject(std::string tag = "object", int number = 0) : tag(std::move(tag)), number(number) {}

    void OnInitialise(HostManager* ownerManager) override {
        ManagedObject::OnInitialise(ownerManager);
        Log().push_back(tag + ":OnInitialise");
    }
    void OnShutdown() override {
        Log().push_back(tag + ":OnShutdown");
        if (onShutdown) onShutdown();
        ManagedObject::OnShutdown();
    }

    /// Counts its every-frame calls once registered for them.
    Kestrune::Execution::UpdateState OnUpdate() override {
        ++updates;
        return Kestrune::Execution::UpdateState::Updating;
    }

    std::string tag;
    int number;
    int updates = 0;
    std::function<void()> onShutdown;
};

/// A managed behaviour that logs "<tag>:OnShutdown".
class TestBehaviour : public Kestrune::ManagedBehaviour<HostManager> {
    ENGINE_COMPONENT(TestBehaviour, Kestrune::ManagedBehaviour<HostManager>)

public:
    void OnShutdown() override {
        Log().push_back(tag + ":OnShutdown");
        ManagedBehaviour::OnShutdown();
    }
    std::string tag = "behaviour";
};

/// A managed data object that logs "<tag>:OnShutdown".
class TestDataObject : public Kestrune::ManagedDataObject<HostManager> {
    ENGINE_REFLECTED(TestDataObject, Kestrune::ManagedDataObject<HostManager>)

public:
    void OnShutdown() override {
        Log().push_back(tag + ":OnShutdown");
        ManagedDataObject::OnShutdown();
    }
    std::string tag = "data";
};

/// Managed engine objects that stay registered when the engine destroys them (unlike the managed
/// bases, whose destruction step releases them) and count their frees.
class LoyalBehaviour : public Kestrune::EngineWrapper::EngineBehaviour, public Kestrune::OwnedByManager<HostManager> {
    ENGINE_COMPONENT(LoyalBehaviour, Kestrune::EngineWrapper::EngineBehaviour)

public:
    ~LoyalBehaviour() override { ++freed; }
    void OnShutdown() override { Log().push_back("loyal behaviour:OnShutdown"); }
    void Dispose() override { OnShutdown(); }
    static inline int freed = 0;
};
class LoyalDataObject : public Kestrune::EngineWrapper::EngineDataObject, public Kestrune::OwnedByManager<HostManager> {
    ENGINE_REFLECTED(LoyalDataObject, Kestrune::EngineWrapper::EngineDataObject)

public:
    ~LoyalDataObject() override { ++freed; }
    void OnShutdown() override { Log().push_back("loyal data:OnShutdown"); }
    void Dispose() override { OnShutdown(); }
    static inline int freed = 0;
};

/// An initialiser that logs its hooks; the acquisition script of its class runs in OnInitialise.
class RecordingInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(RecordingInitialiser, Kestrune::Initialiser)

public:
    using Script = std::function<void(RecordingInitialiser&)>;
    static inline std::map<std::string, Script> acquisitions;

    using Initialiser::AcquiredManagers;
    std::string Tag() const { return GetType().Name(); }
    void Record(const std::string& what) const { Log().push_back(Tag() + ":" + what); }

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        const auto found = acquisitions.find(Tag());
        if (found != acquisitions.end()) found->second(*this);
    }
    void OnActivate() override {
        Record("OnActivate");
        Initialiser::OnActivate();
    }
    void OnDeactivate() override {
        Record("OnDeactivate");
        Initialiser::OnDeactivate();
    }
    void OnShutdown() override {
        Record("OnShutdown");
        Initialiser::OnShutdown();
    }
    void OnPause(bool paused) override { Record(paused ? "OnPause(true)" : "OnPause(false)"); }
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) override {
        std::string message;
        try {
            std::rethrow_exception(exception);
        } catch (const std::exception& e) {
            message = e.what();
        }
        Record("OnInitialisationException(" + marker + "): " + message);
    }
};

/// The initialiser of the first scene (added by the tests).
class FirstInitialiser : public RecordingInitialiser {
    ENGINE_COMPONENT(FirstInitialiser, RecordingInitialiser)
};
/// The initialiser of the scene file "Second".
class SecondInitialiser : public RecordingInitialiser {
    ENGINE_COMPONENT(SecondInitialiser, RecordingInitialiser)
};

/// Notification fixtures.
class Ping : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(Ping, Kestrune::NotificationManagement::BaseNotification)

public:
    explicit Ping(int value = 0) : value(value) {}
    int value;
};
class DerivedPing : public Ping {
    ENGINE_REFLECTED(DerivedPing, Ping)
};
class Pong : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(Pong, Kestrune::NotificationManagement::BaseNotification)
};
/// A plain listener object.
class TestListener : public virtual Kestrune::NotificationManagement::INotificationListener {};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<RecordingManager>("Test.RecordingManager");
        r.Interface<ITestService>("Test.ITestService");
        r.Interface<ILateService>("Test.ILateService");
        r.Class<AlphaManager>("Test.AlphaManager");
        r.Class<BetaManager>("Test.BetaManager").Implements<ITestService>().Implements<ILateService>();
        r.Class<GammaManager>("Test.GammaManager").Implements<ITestService>().Implements<ILateService>();
        r.Class<TemplatedManager>("Test.TemplatedManager");
        r.Class<TwinManager>("Test.TwinManager");
        r.Class<DerivedTwinManager>("Test.DerivedTwinManager");
        r.Class<HostManager>("Test.HostManager");
        r.Class<OtherManager>("Test.OtherManager");
        r.Class<Kestrune::ManagedObject<HostManager>>("Kestrune.ManagedObject`1[Test.HostManager]")
            .GenericOf<HostManager>("Kestrune.ManagedObject`1");
        r.Class<Kestrune::ManagedBehaviour<HostManager>>("Kestrune.ManagedBehaviour`1[Test.HostManager]")
            .GenericOf<HostManager>("Kestrune.ManagedBehaviour`1");
        r.Class<Kestrune::ManagedDataObject<HostManager>>("Kestrune.ManagedDataObject`1[Test.HostManager]")
            .GenericOf<HostManager>("Kestrune.ManagedDataObject`1");
        r.Class<TestObject>("Test.TestObject");
        r.Class<TestBehaviour>("Test.TestBehaviour");
        r.Class<TestDataObject>("Test.TestDataObject");
        r.Class<LoyalBehaviour>("Test.LoyalBehaviour");
        r.Class<LoyalDataObject>("Test.LoyalDataObject");
        r.Class<RecordingInitialiser>("Test.RecordingInitialiser");
        r.Class<FirstInitialiser>("Test.FirstInitialiser");
        r.Class<SecondInitialiser>("Test.SecondInitialiser");
        r.Class<Ping>("Test.Ping");
        r.Class<DerivedPing>("Test.DerivedPing");
        r.Class<Pong>("Test.Pong");
        r.Class<TestListener>("Test.TestListener");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine with the test registry, whose resources and scenes come from tests/data/managers/.
class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() {
        Log().clear();
        RecordingManager::onInitialise.clear();
        RecordingManager::onActivate.clear();
        RecordingInitialiser::acquisitions.clear();
    }

    void SetUp() override { Engine::Resources::Initialise(TestData() / "managers"); }

    /// One frame.
    static void Frame() { Engine::Application::Step(kFrame); }

    /// A FirstInitialiser on a new root object of the active scene, with its first frame run.
    static Engine::Ref<FirstInitialiser> StartFirstScene(RecordingInitialiser::Script acquire = {}) {
        if (acquire) RecordingInitialiser::acquisitions["FirstInitialiser"] = std::move(acquire);
        Engine::Ref<FirstInitialiser> initialiser = Engine::SceneObject::Create("First Initialiser")->AddComponent<FirstInitialiser>();
        Frame();
        return initialiser;
    }

    /// Loads the scene "Second" additively and steps until its initialiser's first frame has run.
    static Engine::Ref<SecondInitialiser> LoadSecondScene(RecordingInitialiser::Script acquire = {}) {
        if (acquire) RecordingInitialiser::acquisitions["SecondInitialiser"] = std::move(acquire);
        const auto operation = Engine::SceneRegistry::LoadSceneAsync("Second", Engine::LoadSceneMode::Additive);
        Engine::Ref<SecondInitialiser> initialiser;
        for (int frame = 0; frame < 5 && !initialiser; ++frame) {
            Frame();
            const Engine::Scene scene = Engine::SceneRegistry::GetSceneByName("Second");
            if (scene.isLoaded()) initialiser = scene.GetRootSceneObjects().front()->GetComponent<SecondInitialiser>();
        }
        Frame(); // its first frame
        return initialiser;
    }

    /// The messages of the errors the engine caught.
    static std::vector<std::string> ErrorMessages() { return TestSupport::EngineErrorMessages(); }

    static constexpr double kFrame = 0.02;

    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::LoggerStateGuard logger_;
    // Last: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace ManagerTesting
