#pragma once
// Shared by the update-registry, engine-wrapper and hierarchy tests: a clean engine per test with a
// registry of the engine's and framework's types plus the fixture classes, and a behaviour and a
// data asset whose per-frame calls count themselves, log "<tag>:<kind>" and can be scripted.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/hierarchy/HierarchyHelper.h"
#include "support/EngineErrors.h"

namespace ExecutionTesting {

using Kestrune::Execution::UpdateState;
using Kestrune::Execution::UpdateType;

/// The log of the counting objects (cleared by each fixture).
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// The per-frame calls of one owner: counts, log lines and optional scripts per kind.
struct Calls {
    std::string tag = "?";
    int counts[3] = {0, 0, 0};
    std::function<UpdateState()> scripts[3];

    int Count(UpdateType type) const { return counts[static_cast<int>(type)]; }
    UpdateState Make(UpdateType type) {
        static const char* const names[3] = {"Update", "LateUpdate", "FixedUpdate"};
        const int index = static_cast<int>(type);
        ++counts[index];
        Log().push_back(tag + ":" + names[index]);
        return scripts[index] ? scripts[index]() : UpdateState::Updating;
    }
    void Script(UpdateType type, std::function<UpdateState()> script) { scripts[static_cast<int>(type)] = std::move(script); }
};

/// A framework behaviour whose per-frame calls are counted.
class CountingBehaviour : public Kestrune::EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(CountingBehaviour, Kestrune::EngineWrapper::EngineBehaviour)

public:
    Calls calls;

    UpdateState OnUpdate() override { return calls.Make(UpdateType::Update); }
    UpdateState OnLateUpdate() override { return calls.Make(UpdateType::LateUpdate); }
    UpdateState OnFixedUpdate() override { return calls.Make(UpdateType::FixedUpdate); }
};

/// A framework data asset whose per-frame calls are counted; the engine's enable and disable of an
/// asset can be played through it.
class CountingAsset : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(CountingAsset, Kestrune::EngineWrapper::EngineDataObject)

public:
    Calls calls;

    UpdateState OnUpdate() override { return calls.Make(UpdateType::Update); }
    UpdateState OnLateUpdate() override { return calls.Make(UpdateType::LateUpdate); }
    UpdateState OnFixedUpdate() override { return calls.Make(UpdateType::FixedUpdate); }

    void PlayDisable() { DisableStep(); }
    void PlayEnable() { EnableStep(); }
};

/// A framework behaviour that keeps the base per-frame calls.
class PlainBehaviour : public Kestrune::EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(PlainBehaviour, Kestrune::EngineWrapper::EngineBehaviour)
};

/// A behaviour that records whether its object had a parent when its creation step ran.
class ParentProbe : public Engine::Behaviour {
    ENGINE_COMPONENT(ParentProbe, Engine::Behaviour)

public:
    bool created = false;
    std::string parentAtCreation;

protected:
    void CreationStep() override {
        created = true;
        const Engine::Ref<Engine::Transform> parent = transform()->parent();
        parentAtCreation = parent ? parent->name() : "";
    }
};

/// A behaviour whose frame step throws.
class ThrowingBehaviour : public Engine::Behaviour {
    ENGINE_COMPONENT(ThrowingBehaviour, Engine::Behaviour)

protected:
    void FrameStep() override { throw Engine::InvalidOperationException("frame step failed"); }
};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<CountingBehaviour>("Test.CountingBehaviour");
        r.Class<CountingAsset>("Test.CountingAsset");
        r.Class<PlainBehaviour>("Test.PlainBehaviour");
        r.Class<ParentProbe>("Test.ParentProbe");
        r.Class<ThrowingBehaviour>("Test.ThrowingBehaviour");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// A clean engine and the test registry for one test; the hidden execution behaviour is made and
/// has had its first frame, so every pass of the first stepped frame reaches the registrations.
class ExecutionTest : public ::testing::Test {
protected:
    ExecutionTest() { Log().clear(); }

    void SetUp() override {
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        Engine::Application::Step(0.0);
    }

    /// One frame with exactly one physics step.
    static void Frame() { Engine::Application::Step(kFrame); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    /// A new counting behaviour on a new object.
    static Engine::Ref<CountingBehaviour> MakeBehaviour(const std::string& tag) {
        Engine::Ref<CountingBehaviour> behaviour = Engine::SceneObject::Create(tag)->AddComponent<CountingBehaviour>();
        behaviour->calls.tag = tag;
        return behaviour;
    }
    /// A new counting data asset.
    static Engine::Ref<CountingAsset> MakeAsset(const std::string& tag) {
        Engine::Ref<CountingAsset> asset = Engine::DataObject::CreateInstance<CountingAsset>();
        asset->calls.tag = tag;
        return asset;
    }

    /// The messages of the errors the engine caught.
    static std::vector<std::string> ErrorMessages() { return TestSupport::EngineErrorMessages(); }

    static constexpr double kFrame = 0.02;

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
};

} // namespace ExecutionTesting
