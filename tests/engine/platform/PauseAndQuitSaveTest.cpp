/*
 * Checks when the shared preference store reaches its file: on a pause and on quitting, but not
 * when a value is set or the game resumes. Each test opens the singleton store in a temporary
 * folder, sets values and drives the application. It then reads the folder through a second store,
 * so only what was written counts.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/EngineFixture.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Engine;

// Sets a preference in its quit step.
class QuitSetter : public Behaviour {
    ENGINE_COMPONENT(QuitSetter, Behaviour)
protected:
    void QuitStep() override { PreferenceStore::Instance().SetInt("quit", 3); }
};

// The platform's pause and quit are when the application's preference store reaches its file.
class PauseAndQuitSave : public EngineTesting::EngineTest {
protected:
    void RegisterTypes(Registry& registry) override { registry.Class<QuitSetter>("Test.QuitSetter"); }
    // A fresh store must read the folder, because the singleton would answer from memory. The
    // result -1 means the key is not in the file.
    static std::int32_t Stored(const TestSupport::TemporaryFolder& folder, const char* key) {
        PreferenceStore reader;
        reader.Open(folder.Path());
        return reader.GetInt(key, -1);
    }
};

TEST_F(PauseAndQuitSave, PausingSavesTheStoreAndResumingDoesNot) {
    TestSupport::TemporaryFolder folder;
    PreferenceStore& store = PreferenceStore::Instance();
    store.Open(folder.Path());
    store.SetInt("paused", 1);
    EXPECT_EQ(Stored(folder, "paused"), -1) << "nothing is written before the pause";
    Application::Pause(true);
    EXPECT_EQ(Stored(folder, "paused"), 1);
    store.SetInt("resumed", 2);
    Application::Pause(false);
    EXPECT_EQ(Stored(folder, "resumed"), -1);
}

TEST_F(PauseAndQuitSave, QuittingSavesTheStoreAfterTheQuitSteps) {
    TestSupport::TemporaryFolder folder;
    PreferenceStore::Instance().Open(folder.Path());
    SceneObject::Create("Setter")->AddComponent<QuitSetter>();
    Application::Step(0.1);
    Application::Quit();
    // The value 3 is set only inside QuitStep, so finding it shows that the save follows the quit
    // steps.
    EXPECT_EQ(Stored(folder, "quit"), 3) << "what the quit steps set is saved";
}

} // namespace
