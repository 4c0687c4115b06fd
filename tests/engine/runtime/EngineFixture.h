#pragma once
// Shared by the engine's object, runtime and scene tests: a fixture with a clean engine and a
// private registry (the engine's types plus the test's own), and a behaviour that records its
// steps in a log as "<tag>:<Step>".

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/runtime/Time.h"

namespace EngineTesting {

/// The log of the recording behaviours (cleared by each EngineTest).
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

/// Appends "<tag>:<what>" to the log.
inline void Record(const std::string& tag, const std::string& what) { Log().push_back(tag + ":" + what); }

/// The log entries that start with "<tag>:".
inline std::vector<std::string> LogOf(const std::string& tag) {
    std::vector<std::string> entries;
    for (const std::string& entry : Log())
        if (entry.rfind(tag + ":", 0) == 0) entries.push_back(entry);
    return entries;
}

/// Records every step; the per-frame steps only when `recordFrames` (on by default).
class Recorder : public Engine::Behaviour {
    ENGINE_COMPONENT(Recorder, Engine::Behaviour)

public:
    /// The tag the next recorder takes (steps may run inside AddComponent, before it returns).
    static inline std::string nextTag = "R";

    std::string tag = nextTag;
    bool recordFrames = true;

protected:
    void CreationStep() override { Record(tag, "Creation"); }
    void EnableStep() override { Record(tag, "Enable"); }
    Engine::Routine FirstFrameStep() override {
        Record(tag, "FirstFrame");
        return {};
    }
    void FrameStep() override {
        if (recordFrames) Record(tag, "Frame");
    }
    void AfterFrameStep() override {
        if (recordFrames) Record(tag, "AfterFrame");
    }
    void PhysicsStep() override {
        if (recordFrames) Record(tag, "Physics");
    }
    void DisableStep() override { Record(tag, "Disable"); }
    void DestructionStep() override { Record(tag, "Destruction"); }
    void PauseStep(bool paused) override { Record(tag, paused ? "Pause" : "Resume"); }
    void QuitStep() override { Record(tag, "Quit"); }
};

/// A clean engine and a private registry for one test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Log().clear(); }

    void SetUp() override {
        Engine::RegisterEngineTypes(registry_);
        registry_.Class<Recorder>("Test.Recorder");
        RegisterTypes(registry_);
        registry_.Seal();
        scope_.emplace(registry_);
    }
    void TearDown() override { Log().clear(); }

    /// The test's own classes.
    virtual void RegisterTypes(Engine::Registry&) {}

    /// A new object in the active scene with a recorder of that tag.
    static Engine::Ref<Recorder> MakeRecorder(const std::string& tag, const std::string& objectName = "Object") {
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(objectName);
        return AddRecorder(object, tag);
    }
    static Engine::Ref<Recorder> AddRecorder(const Engine::Ref<Engine::SceneObject>& object, const std::string& tag) {
        Recorder::nextTag = tag;
        return object->AddComponent<Recorder>();
    }

    Engine::Registry registry_;
    std::optional<Engine::Registry::Scope> scope_;
    // Last member: destroyed first, while the registry scope still stands.
    Engine::TestEngine engine_;
};

} // namespace EngineTesting
