#pragma once
// A clean engine for one test. Construction resets the engine (Application::Reset), switches the
// device clocks to virtual ones at their default readings and points the resources service (and
// with it the scene loader) at ApplicationFolders::DataPath(), the repository's assets/, when a test
// had pointed it elsewhere; destruction resets the engine again and gives DateTime::UtcNow the
// system clock back, so nothing of one test reaches the next:
//
//     TEST(Something, Works) {
//         Engine::TestEngine engine;
//         auto object = Engine::SceneObject::Create("Thing");
//         Engine::Application::Step(0.1);
//     }
//
// Tests with fixture classes of their own register them, with RegisterEngineTypes, in a private
// Registry made current by a Registry::Scope for the test.

namespace Engine {

/// Resets the engine around one test (see the top of this header).
class TestEngine {
public:
    TestEngine();
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;
};

} // namespace Engine
