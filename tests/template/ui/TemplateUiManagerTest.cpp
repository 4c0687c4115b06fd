// The template's UI manager: template panels loaded, recycled on close, preloaded, reused while
// still open, shared between two loads of one name, refused under another class, the data form of
// Setup, and framework panels closed the framework's way. The panel scene is a fixture of
// tests/data/template/panels.

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "support/ExceptionMessages.h"
#include "support/ExpectThrow.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/ui/TemplateUiManager.h"

namespace {

using Template::TemplateUiManager;
using Strings = std::vector<std::string>;
using FrameworkPanel = Kestrune::Ui::UiManager::Panel;

// Every test loads this one scene name and picks the panel class by template argument. That makes
// reuse, sharing and the refusal of another class possible to provoke.
const std::string kScene = "TestTemplatePanel";

/// What the panels of the test did, in order.
Strings& Log() {
    // The manager creates the panels, so a test cannot hand them a log of its own. This one
    // outlives each test, which is why SetUp clears it.
    static Strings log;
    return log;
}

class RecordingPanel : public TemplateUiManager::Panel {
    ENGINE_REFLECTED(RecordingPanel, TemplateUiManager::Panel)

public:
    using Panel::Panel;
    void Setup(bool recycled, const Engine::Ref<Template::BaseTemplateGameManager>&) override {
        // Logged before the throw, so a failing set-up still leaves its entry and a test can tell
        // that Setup was reached.
        Log().push_back(recycled ? "setup recycled" : "setup new");
        if (throwInSetup) throw Engine::InvalidOperationException("The panel's nodes are missing");
    }
    void OnClose(bool recycle) override {
        Log().push_back(recycle ? "close recycle" : "close");
        // The base class must still run its own close. The override only adds the log entry in
        // front of it.
        Panel::OnClose(recycle);
    }
    // Static because the test has no panel object to configure before the manager creates one. It
    // keeps its value between tests and is reset in SetUp.
    static inline bool throwInSetup = false;
};

// Exists to be the wrong class for a scene already loaded as RecordingPanel. Its log entry would
// betray a Setup that ran in spite of the refusal.
class OtherPanel : public TemplateUiManager::Panel {
    ENGINE_REFLECTED(OtherPanel, TemplateUiManager::Panel)

public:
    using Panel::Panel;
    void Setup(bool, const Engine::Ref<Template::BaseTemplateGameManager>&) override { Log().push_back("other setup"); }
};

struct Mode : public TemplateUiManager::IPanelData {
    std::string name;
};

class ModePanel : public TemplateUiManager::DataPanel<Mode> {
    ENGINE_REFLECTED(ModePanel, TemplateUiManager::Panel)

public:
    using DataPanel::DataPanel;
    using DataPanel::Setup;
    // An override with three parameters hides the inherited two-parameter Setup. The
    // using-declaration above keeps that one callable, which the data form's test needs to show
    // that it is refused.
    void Setup(bool recycled, const Engine::Ref<Template::BaseTemplateGameManager>&, const std::shared_ptr<Mode>& data) override {
        Log().push_back(std::string(recycled ? "recycled " : "new ") + (data ? data->name : "null"));
    }
};

/// Acquires what the UI manager stands on and the template's UI manager.
class PanelsInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(PanelsInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        // Acquired last, after the scene and asset managers it stands on.
        AcquireManager<TemplateUiManager>();
    }
};

Engine::Registry& Registry() {
    // The types and the names are listed in the same order. A new panel class needs an entry in
    // both lists.
    return TemplateTesting::RegistryWith<PanelsInitialiser, RecordingPanel, OtherPanel, ModePanel>(
        "Test.PanelsInitialiser", "Test.RecordingPanel", "Test.OtherPanel", "Test.ModePanel");
}

/// The operation a load reports to: logs "<tag>: complete", "<tag>: exception <message>", ...
template <typename TPanel>
class Recorder : public Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>> {
public:
    explicit Recorder(std::string recorderTag) : tag(std::move(recorderTag)) {}
    void OnComplete(const std::shared_ptr<TPanel>& panel) override {
        // Keeping the pointer lets a test compare two loads by identity, which is how reuse of the
        // same panel object is proved.
        panels.push_back(panel);
        Log().push_back(tag + ": complete");
    }
    void OnFailed(std::shared_ptr<Kestrune::IError>) override { Log().push_back(tag + ": failed"); }
    void OnException(std::exception_ptr exception) override { Log().push_back(tag + ": exception " + TestSupport::What(exception)); }
    void OnCancel() override { Log().push_back(tag + ": cancel"); }

    std::string tag;
    std::vector<std::shared_ptr<TPanel>> panels;
};

class TemplateUiManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        // The resource folder must be set before the initialiser starts its managers and before
        // any test loads the panel scene from it.
        Engine::Resources::Initialise(TestSupport::TestData() / "template" / "panels");
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<PanelsInitialiser>();
        // The managers are acquired while the engine steps, so GetManager is asked only after
        // these frames.
        Frames(2);
        ui = initialiser->GetManager<TemplateUiManager>();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use ui
        // without checking it again.
        ASSERT_TRUE(ui);
        Log().clear();
        RecordingPanel::throwInSetup = false;
    }
    void TearDown() override {
        // Turns every error the engine collected while stepping into a test failure. An exception
        // that escapes into a frame cannot go unnoticed, even when all the checks of the test
        // pass.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
    }

    static void Frames(int count = 1) {
        for (int index = 0; index < count; ++index) Engine::Application::Step(0.02);
    }
    template <typename TPanel = RecordingPanel>
    std::shared_ptr<Recorder<TPanel>> Load(const std::string& tag) {
        // The manager gets the operation as well, so a test that only reads the log may drop the
        // returned pointer. The game manager passed along is an empty Ref, which the panels of
        // this file never touch.
        auto operation = std::make_shared<Recorder<TPanel>>(tag);
        ui->Load<TPanel>(kScene, Engine::Ref<Template::BaseTemplateGameManager>(), operation);
        return operation;
    }
    static bool SceneActive(const std::shared_ptr<FrameworkPanel>& panel) {
        // One inactive root is enough to call the scene inactive. A scene without roots would
        // count as active.
        for (const auto& root : panel->Scene->RootSceneObjectList())
            if (!root->activeSelf()) return false;
        return true;
    }

    // Members are built in this order and destroyed in reverse. The registry scope is therefore in
    // place before the engine starts and is left only after the engine is gone.
    Engine::Registry::Scope scope{Registry()};
    Engine::TestEngine engine;
    Engine::Ref<PanelsInitialiser> initialiser;
    Engine::Ref<TemplateUiManager> ui;
};

TEST_F(TemplateUiManagerTest, ClosingRecyclesThePanelAndTheNextLoadSetsItUpAgainOneFrameLater) {
    const auto first = Load("first");
    Frames();
    ASSERT_EQ(Log(), (Strings{"setup new", "first: complete"}));
    const std::shared_ptr<RecordingPanel> panel = first->panels.front();
    EXPECT_TRUE(SceneActive(panel));
    int closed = 0;
    panel->HasClosed.Add(Engine::Action<>([&closed] { ++closed; }));

    // Closing a template panel switches its scene off and keeps both the panel and its
    // registration, so the next load has something to recycle.
    ui->Close(panel);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(SceneActive(panel)) << "deactivated, not unloaded";
    EXPECT_EQ(ui->GetPanelByName(kScene), panel) << "still registered";
    ui->Close(panel);
    EXPECT_EQ(closed, 1) << "a second close has nothing to announce";

    Log().clear();
    // A recycled panel could be set up inside the call, but the work is put off to the next frame.
    // A caller therefore sees the same order as with a first load: the call returns before its
    // operation completes.
    const auto second = Load("second");
    EXPECT_TRUE(Log().empty()) << "nothing in the call itself";
    Frames();
    EXPECT_EQ(Log(), (Strings{"setup recycled", "second: complete"}));
    ASSERT_EQ(second->panels.size(), 1u);
    EXPECT_EQ(second->panels.front(), panel) << "the same panel object";
    EXPECT_TRUE(SceneActive(panel));
    // The recycled panel must not be registered a second time.
    EXPECT_EQ(ui->OpenPanels().size(), 1u);
}

TEST_F(TemplateUiManagerTest, LoadingAPanelThatIsStillOpenClosesItBeforeSettingItUpAgain) {
    Load("first");
    Frames();
    Log().clear();
    // Nothing closed the panel since the first load, so the manager closes it itself. Without that
    // step the panel would get a second Setup on top of state its OnClose had not cleaned up.
    Load("again");
    Frames();
    EXPECT_EQ(Log(), (Strings{"close recycle", "setup recycled", "again: complete"})) << "never two set-ups without a close";
}

TEST_F(TemplateUiManagerTest, PreloadLeavesThePanelInactiveWithoutSetupAndALaterLoadRecyclesIt) {
    ui->Preload<RecordingPanel>(kScene);
    Frames(2);
    EXPECT_TRUE(Log().empty()) << "no Setup";
    const std::shared_ptr<FrameworkPanel> panel = ui->GetPanelByName(kScene);
    EXPECT_FALSE(SceneActive(panel));

    const auto load = Load("load");
    Frames();
    // The flag is true although Setup never ran on this panel before. It tells that the scene was
    // already loaded, so a panel cannot rely on an earlier Setup when it sees a recycled one.
    EXPECT_EQ(Log(), (Strings{"setup recycled", "load: complete"}));
    // The cast only brings both pointers to the same type for the comparison.
    EXPECT_EQ(std::static_pointer_cast<FrameworkPanel>(load->panels.front()), panel);
    EXPECT_TRUE(SceneActive(panel));
}

TEST_F(TemplateUiManagerTest, TwoLoadsOfANewNameShareOneLoad) {
    const auto first = Load("first");
    // Asked for while the first load is still under way. It has to wait for that load instead of
    // starting another one for the same scene.
    const auto second = Load("second");
    EXPECT_TRUE(ui->IsLoading(kScene));
    Frames(3);
    // The second caller is served like a load of an open panel: the first caller's use is closed,
    // then the panel is set up again. Both operations complete, with the same panel object.
    EXPECT_EQ(Log(), (Strings{"setup new", "first: complete", "close recycle", "setup recycled", "second: complete"}));
    ASSERT_EQ(second->panels.size(), 1u);
    EXPECT_EQ(first->panels.front(), second->panels.front());
    EXPECT_EQ(ui->OpenPanels().size(), 1u);
    EXPECT_FALSE(ui->IsLoading(kScene));
}

TEST_F(TemplateUiManagerTest, AnotherPanelClassIsRefusedAndTheCallerHearsItToo) {
    const std::string message =
        "Panel was previously loaded as a: RecordingPanel: but is now being loaded as a: OtherPanel";
    // Refused while the first load is under way, and once it has arrived.
    for (const char* stage : {"loading", "open"}) {
        SCOPED_TRACE(stage);
        // The first pass starts the load and takes no step, so the name is still loading. The
        // second pass steps two frames, and the panel has arrived by then.
        if (std::string(stage) == "loading") Load("first");
        else Frames(2);
        // Drops what the first load has logged in between, so only the refused load can appear
        // below.
        Log().clear();
        // The error goes both ways: thrown at the caller and reported to the operation. Code that
        // waits only on the operation is not left hanging.
        TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { Load<OtherPanel>("other"); }, message);
        EXPECT_EQ(Log(), Strings{"other: exception " + message});
    }
    Frames(2);
    EXPECT_EQ(ui->OpenPanels().size(), 1u) << "nothing else loaded";
}

TEST_F(TemplateUiManagerTest, TheDataFormHandsItsDataToSetupAndTheOtherSetupIsRefused) {
    auto operation = std::make_shared<Recorder<ModePanel>>("mode");
    auto data = std::make_shared<Mode>();
    data->name = "welcome";
    // The data object is passed on to Setup with the panel, and its name comes back in the log as
    // "new welcome".
    ui->Load<ModePanel, Mode>(kScene, Engine::Ref<Template::BaseTemplateGameManager>(), data, operation);
    Frames();
    EXPECT_EQ(Log(), (Strings{"new welcome", "mode: complete"}));
    // A data panel set up without its data would be incomplete, so the form without data throws
    // instead of doing nothing.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { operation->panels.front()->Setup(false, Engine::Ref<Template::BaseTemplateGameManager>()); }, "This method must not be called");
}

TEST_F(TemplateUiManagerTest, ASetupThatThrowsReachesTheCaller) {
    RecordingPanel::throwInSetup = true;
    Load("broken");
    Frames();
    // No "complete" follows the exception, so an operation gets one outcome. TearDown also checks
    // that the exception did not end up among the engine's errors.
    EXPECT_EQ(Log(), (Strings{"setup new", "broken: exception The panel's nodes are missing"}));
}

TEST_F(TemplateUiManagerTest, AFrameworkPanelClosedThroughThisManagerIsUnloaded) {
    auto operation = std::make_shared<Recorder<FrameworkPanel>>("framework");
    // The qualified call reaches the framework's own Load, which knows nothing of Setup or
    // recycling. The panel is a plain framework panel, and that is what Close has to notice below.
    ui->Kestrune::Ui::UiManager::Load<FrameworkPanel>(kScene, operation);
    Frames();
    ASSERT_EQ(operation->panels.size(), 1u);
    // Goes through the template's manager on purpose. It must fall back to the framework's way,
    // because a panel that is not a template panel could not be set up again.
    ui->Close(operation->panels.front());
    Frames();
    EXPECT_TRUE(ui->OpenPanels().empty());
    EXPECT_FALSE(Engine::SceneRegistry::GetSceneByName(kScene).isLoaded());
}

} // namespace
