#pragma once
// Shared by the asset manager tests: a registry with an initialiser that acquires the scene manager
// and an asset manager opened for the tests, a data folder written for each test (a text asset
// "Notes", an object template "Crate" and the scenes "Scene1" to "Scene5"), and operations that log
// what they hear as "<frame> <tag>: <event>". Frame 0 is the time after the initialiser's set-up and
// before the first frame the test steps; each Frame() counts one up.

#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/error/LogError.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "support/ExceptionMessages.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/EngineErrors.h"

namespace AssetManagerTesting {

using Kestrune::AssetManagement::AssetManager;
using Handle = std::shared_ptr<AssetManager::IHandle>;
using ScenePtr = std::shared_ptr<Kestrune::SceneManagement::IScene>;

/// The log shared by the recording operations (cleared by the fixture).
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// The frame the test is in (see the top of this header).
inline int& CurrentFrame() {
    static int frame = 0;
    return frame;
}

inline void Note(const std::string& tag, const std::string& what) { Log().push_back(Engine::Text::ToString(CurrentFrame()) + " " + tag + ": " + what); }

using TestSupport::What;

/// The asset manager with its disposal passes and object count opened for the tests.
class TestAssetManager : public AssetManager {
    ENGINE_COMPONENT(TestAssetManager, AssetManager)

public:
    using BaseManager::ManagedCount;
    /// The scene hand-over's pass: the non-persistent loaders are disposed.
    void Deactivate() { OnDeactivate(); }
    /// The shut-down pass: the persistent loaders are disposed.
    void Shutdown() { OnShutdown(); }
};

/// Acquires the scene manager and the test asset manager; logs reported start-up failures.
class AssetInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(AssetInitialiser, Kestrune::Initialiser)

public:
    static inline std::vector<std::string> reports;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<TestAssetManager>();
    }
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) override {
        static_cast<void>(marker);
        reports.push_back(What(exception));
    }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<TestAssetManager>("Test.TestAssetManager");
        r.Class<AssetInitialiser>("Test.AssetInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// What a failure error says: "<category>: <message>" for a LogError.
inline std::string Describe(const std::shared_ptr<Kestrune::IError>& error) {
    if (const auto* logError = dynamic_cast<const Kestrune::Error::LogError*>(error.get()))
        return logError->logCategory + ": " + logError->message;
    return "other error";
}

/// An operation that logs what it hears under its tag; each callback may run a script instead of
/// (or before) returning.
template <typename TData>
class Recorder : public Kestrune::IAsynchronousOperation<TData> {
public:
    explicit Recorder(std::string recorderTag) : tag(std::move(recorderTag)) {}

    void OnComplete(const TData& data) override {
        results.push_back(data);
        Note(tag, "complete");
        if (onComplete) onComplete();
    }
    void OnFailed(std::shared_ptr<Kestrune::IError> error) override {
        Note(tag, "failed: " + Describe(error));
        if (onFailed) onFailed();
    }
    void OnException(std::exception_ptr exception) override { Note(tag, "exception: " + What(exception)); }
    void OnCancel() override {
        Note(tag, "cancel");
        if (onCancel) onCancel();
    }

    std::string tag;
    std::vector<TData> results;
    std::function<void()> onComplete;
    std::function<void()> onFailed;
    std::function<void()> onCancel;
};

/// The same for a group's operation, which completes without a result.
class GroupRecorder : public Kestrune::IAsynchronousOperation<> {
public:
    explicit GroupRecorder(std::string recorderTag) : tag(std::move(recorderTag)) {}

    void OnComplete() override {
        Note(tag, "complete");
        if (onComplete) onComplete();
    }
    void OnFailed(std::shared_ptr<Kestrune::IError> error) override { Note(tag, "failed: " + Describe(error)); }
    void OnException(std::exception_ptr exception) override { Note(tag, "exception: " + What(exception)); }
    void OnCancel() override {
        Note(tag, "cancel");
        if (onCancel) onCancel();
    }

    std::string tag;
    std::function<void()> onComplete;
    std::function<void()> onCancel;
};

using TextRecorder = Recorder<Engine::Ref<Engine::TextAsset>>;
using ObjectRecorder = Recorder<Engine::Ref<Engine::SceneObject>>;
using SceneRecorder = Recorder<ScenePtr>;

/// A finalise action that logs "<frame> <tag>: finalised".
inline Engine::Action<> Finaliser(const std::string& tag) {
    return Engine::Action<>([tag] { Note(tag, "finalised"); });
}

/// A clean engine on the test's data folder with the initialiser's first frame run.
class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        AssetInitialiser::reports.clear();
        Write("resources/Notes.txt", "hello");
        Write("resources/Crate.json", R"({"objects": [{"id": 1, "name": "Crate"}, {"id": 2, "name": "Lid", "parent": 1}]})");
        for (int index = 1; index <= 5; ++index)
            Write("scenes/Scene" + Engine::Text::ToString(index) + ".scene.json", R"({"objects": [{"name": "Root )" + Engine::Text::ToString(index) + R"("}]})");
        Engine::Resources::Initialise(folder_.Path());
        initialiser_ = Engine::SceneObject::Create("Initialiser")->AddComponent<AssetInitialiser>();
        Engine::Application::Step(kFrame);
        Engine::Application::Step(kFrame); // the scene manager's first frame
        manager_ = initialiser_->GetManager<TestAssetManager>();
        ASSERT_TRUE(manager_);
        Engine::Application::ClearErrors();
        CurrentFrame() = 0;
    }

    void Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = folder_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    /// One frame.
    static void Frame() {
        ++CurrentFrame();
        Engine::Application::Step(kFrame);
    }
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) Frame();
    }

    /// The messages of the errors the engine caught.
    static std::vector<std::string> ErrorMessages() { return TestSupport::EngineErrorMessages(); }

    TestAssetManager& Manager() { return *manager_; }

    template <typename TRecorder>
    static std::shared_ptr<TRecorder> Make(const std::string& tag) {
        return std::make_shared<TRecorder>(tag);
    }

    static constexpr double kFrame = 0.02;

    Engine::Registry::Scope scope_{TestRegistry()};
    TestSupport::LoggerStateGuard logger_;
    TestSupport::TemporaryFolder folder_;
    // Destroyed before the folder and while the registry is still current.
    Engine::TestEngine engine_;
    Engine::Ref<AssetInitialiser> initialiser_;
    Engine::Ref<TestAssetManager> manager_;
};

} // namespace AssetManagerTesting
