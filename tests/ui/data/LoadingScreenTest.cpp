// The loading screen over a fixture panel: it loads hidden, displays through its transition (or at
// once), reports fully visible and fully hidden once per request, keeps requests made while it
// loads, disposes itself when asked, and fails the load of a panel without its data root; the
// loading-screen manager switching its current screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/services/assetmanagement/AssetManager.h"
#include "support/ExceptionMessages.h"
#include "support/ExpectThrow.h"
#include "ui/data/LoadingScreen.h"
#include "ui/data/LoadingScreenManager.h"
#include "ui/data/LoadingScreenNotifications.h"
#include "ui/data/UiDataPanelLoadingScreen.h"
#include "ui/data/UiManagerFixture.h"

namespace LoadingScreenTesting {

using Kestrune::Ui::LoadingScreen;
using Flags = LoadingScreen::DisplayFlags;
using Strings = std::vector<std::string>;

/// A loading-screen manager over the panel "LoadingPanel" and the fixture's UI manager.
class TestLoadingScreenManager : public Kestrune::Ui::LoadingScreenManager {
    ENGINE_COMPONENT(TestLoadingScreenManager, Kestrune::Ui::LoadingScreenManager)

public:
    std::string LoadingScreenSceneName() const override { return "LoadingPanel"; }
    // The reference is rebuilt from the raw pointer so that the derived panel manager can be
    // handed out under its base type. It looks the manager up through the initialiser, so
    // PanelUiManager has to be acquired there for this to find one.
    Engine::Ref<Kestrune::Ui::UiManager> AcquireUiManager() override {
        return Engine::Ref<Kestrune::Ui::UiManager>(Initialiser()->GetManager<UiManagerTesting::PanelUiManager>().TryGet());
    }
};

/// The UI manager's initialiser, then the loading-screen manager.
class LoadingScreenInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(LoadingScreenInitialiser, Kestrune::Initialiser)

protected:
    // The base initialisation runs first, then the managers in order of use:
    // TestLoadingScreenManager comes last because its AcquireUiManager looks up the PanelUiManager
    // acquired just before it.
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        AcquireManager<UiManagerTesting::PanelUiManager>();
        AcquireManager<TestLoadingScreenManager>();
    }
};

// Passed as a template argument to RegistryWith by the fixture. The UI manager's test types go in
// first, then the two components that this test adds.
inline void AddLoadingScreenTestTypes(Engine::Registry& registry) {
    UiManagerTesting::AddUiManagerTestTypes(registry);
    registry.Class<TestLoadingScreenManager>("Test.TestLoadingScreenManager");
    registry.Class<LoadingScreenInitialiser>("Test.LoadingScreenInitialiser");
}

/// What the caller of Create hears: "complete", "exception <message>", "cancel", "failed".
class ScreenRecorder : public LoadingScreen::Callbacks {
public:
    // A null screen gets its own text, so a test that compares the log with "complete" also proves
    // that a screen was delivered.
    void OnComplete(const Engine::Ref<LoadingScreen>& screen) override {
        log.push_back(screen ? "complete" : "complete null");
    }
    void OnFailed(std::shared_ptr<Kestrune::IError>) override { log.push_back("failed"); }
    void OnException(std::exception_ptr exception) override { log.push_back("exception " + TestSupport::What(exception)); }
    void OnCancel() override { log.push_back("cancel"); }

    Strings log;
};

// Has no behaviour of its own: it serves as the identity under which the fixture subscribes, while
// the handlers themselves are lambdas.
struct Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

class LoadingScreenTest : public ::testing::Test {
protected:
    // The resolution and the resource folder are set before the initialiser component exists,
    // because everything it starts may read them. The managers are fetched after two frames. A
    // failed ASSERT here makes GoogleTest skip the test body, so the tests use ui and screens
    // without checking them again.
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "loadingscreen");
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<LoadingScreenInitialiser>();
        Frame();
        Frame();
        ui = initialiser->GetManager<UiManagerTesting::PanelUiManager>();
        screens = initialiser->GetManager<TestLoadingScreenManager>();
        ASSERT_TRUE(ui);
        ASSERT_TRUE(screens);
        const auto hub = initialiser->NotificationManager();
        // The three handlers write to the same log as the callbacks made by Keep, so one
        // comparison checks both what was reported and the order between a request's own callback
        // and the notification.
        hub->Listen<Kestrune::Ui::NotificationLoadingScreenStart>(&listener, [this](auto& n) { Note("start", n.loadingScreen); });
        hub->Listen<Kestrune::Ui::NotificationOnLoadingScreenFullyVisible>(&listener, [this](auto& n) { Note("visible", n.loadingScreen); });
        hub->Listen<Kestrune::Ui::NotificationOnLoadingScreenFullyHidden>(&listener, [this](auto& n) { Note("hidden", n.loadingScreen); });
    }

    // One frame is 0.02 s, so Frames(10) advances 0.2 s, twice the 0.1 s transition that the tests
    // set. Changing either number means checking the other.
    static void Frame() { Engine::Application::Step(0.02); }
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) Frame();
    }
    // The suffix " null" makes a notification without a screen fail the exact log comparisons.
    void Note(const std::string& what, const Engine::Ref<LoadingScreen>& screen) { log.push_back(what + (screen ? "" : " null")); }

    /// A new screen of `panel`, with the panel's arrival run; its transition lasts 0.1 s.
    Engine::Ref<LoadingScreen> Loaded(const std::string& panel = "LoadingPanel") {
        // Create returns the screen before its panel has arrived; the two frames that follow run
        // the arrival and the recorder's callback.
        const Engine::Ref<LoadingScreen> screen =
            LoadingScreen::Create(Engine::Ref<Kestrune::IInitialiser>(initialiser.TryGet()), Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()), panel, recorder);
        Frames(2);
        // A load that failed, as with "RootlessPanel", leaves the screen not ready, and its panel
        // data must then not be touched.
        if (screen->Ready()) screen->panelData->mainLoadingTransition->SetAnimationTimeValues(0.1f);
        return screen;
    }
    // The tag is captured by value because the callback may run frames later, when the caller's
    // string is gone. The fixture is captured by pointer and outlives the test body.
    LoadingScreen::Callback Keep(const std::string& tag) {
        return [this, tag](const Engine::Ref<LoadingScreen>& screen) { log.push_back(tag + (screen ? "" : " null")); };
    }
    // Reads through panelData without a check, so call it only for a screen that has loaded and is
    // not disposed.
    bool CanvasShown(const Engine::Ref<LoadingScreen>& screen) const { return !screen->panelData->canvas->disabled.Value(); }

    // Members are built in this order and destroyed in reverse, so the type registry is in place
    // before the engine starts and stays until the engine and all the references below are gone.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddLoadingScreenTestTypes>()};
    Engine::TestEngine engine;
    Listener listener;
    Engine::Ref<LoadingScreenInitialiser> initialiser;
    Engine::Ref<UiManagerTesting::PanelUiManager> ui;
    Engine::Ref<TestLoadingScreenManager> screens;
    std::shared_ptr<ScreenRecorder> recorder = std::make_shared<ScreenRecorder>();
    Strings log;
};

TEST_F(LoadingScreenTest, LoadsHiddenThenDisplaysAndHidesThroughItsTransition) {
    const auto screen = Loaded();
    ASSERT_TRUE(screen->Ready());
    EXPECT_EQ(recorder->log, Strings{"complete"});
    EXPECT_EQ(screen->name(), "LoadingPanel");
    EXPECT_FALSE(CanvasShown(screen)) << "the screen starts hidden";
    EXPECT_TRUE(ui->GetPanelByName("LoadingPanel")->persistent);

    // With no flags the canvas is enabled and the transition started within the call itself, but
    // only "start" is reported; "shown" and "visible" wait for the transition to end.
    screen->Display(Flags::None, Keep("shown"));
    EXPECT_TRUE(CanvasShown(screen));
    EXPECT_EQ(screen->panelData->mainLoadingTransition->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::Forward);
    EXPECT_EQ(log, Strings{"start"});
    Frames(10);
    EXPECT_EQ(log, (Strings{"start", "shown", "visible"}));

    // A later display needs its own callback.
    log.clear();
    // The request's callback comes before the notification, so the log reads "gone" and then
    // "hidden". The canvas is disabled again by then.
    screen->Hide(Keep("gone"));
    Frames(10);
    EXPECT_EQ(log, (Strings{"gone", "hidden"}));
    EXPECT_FALSE(CanvasShown(screen));
    // Passing no callback shows that the earlier one was used up: if "shown" were still stored, it
    // would appear again between "start" and "visible".
    screen->Display(Flags::None, nullptr);
    Frames(10);
    EXPECT_EQ(log, (Strings{"gone", "hidden", "start", "visible"}));
}

TEST_F(LoadingScreenTest, InstantDisplayReportsFullyVisibleAtOnce) {
    const auto screen = Loaded();
    // No frame is stepped after this call, so all three reports must come from inside Display,
    // with the transition already at its End state.
    screen->Display(Flags::Instant, Keep("shown"));
    EXPECT_EQ(log, (Strings{"start", "shown", "visible"}));
    EXPECT_EQ(screen->panelData->mainLoadingTransition->AnimateState(), Kestrune::Ui::UiDataStorageNodeAnimate::State::End);
}

TEST_F(LoadingScreenTest, DisposeWhenHiddenClosesThePanel) {
    const auto screen = Loaded();
    // The disposal flag is given with the display but takes effect after the later Hide. The log
    // shows that both hide reports still arrive, and afterwards the screen is no longer ready and
    // its panel is closed.
    screen->Display(Flags::Instant | Flags::DisposeWhenHidden, nullptr);
    screen->Hide(Keep("gone"));
    Frames(10);
    EXPECT_EQ(log, (Strings{"start", "visible", "gone", "hidden"}));
    EXPECT_FALSE(screen->Ready());
    EXPECT_TRUE(ui->OpenPanels().empty());
    screen->Dispose(); // a second disposal does nothing
}

TEST_F(LoadingScreenTest, RequestsMadeWhileLoadingAreCarriedOutOnceLoaded) {
    // Calls Create directly instead of Loaded, which would step the frames that finish the load.
    const auto shown = LoadingScreen::Create(Engine::Ref<Kestrune::IInitialiser>(initialiser.TryGet()), Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()),
                                             "LoadingPanel", recorder);
    EXPECT_FALSE(shown->Ready());
    // The request is only stored here: not even "start" is reported until the panel arrives, after
    // which the whole instant display runs in the usual order.
    shown->Display(Flags::Instant, Keep("shown"));
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(recorder->log, Strings{"complete"});
    EXPECT_EQ(log, (Strings{"start", "shown", "visible"}));
    EXPECT_TRUE(CanvasShown(shown));
    // Dispose closes the panel without needing a frame, which leaves no open panel to disturb the
    // second half of the test.
    shown->Dispose();
    EXPECT_TRUE(ui->OpenPanels().empty());

    log.clear();
    // No recorder is passed this time: a load may run without anyone listening to its outcome.
    const auto hidden = LoadingScreen::Create(Engine::Ref<Kestrune::IInitialiser>(initialiser.TryGet()), Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()),
                                              "LoadingPanel", nullptr);
    // The screen was never displayed, yet the kept request is still answered with both "gone" and
    // "hidden", so a caller waiting for the hide is not left hanging.
    hidden->Hide(Keep("gone"));
    Frames(2);
    EXPECT_EQ(log, (Strings{"gone", "hidden"}));
    EXPECT_FALSE(CanvasShown(hidden));
}

TEST_F(LoadingScreenTest, APanelWithoutItsDataRootFailsTheLoad) {
    const auto screen = Loaded("RootlessPanel");
    EXPECT_EQ(recorder->log, Strings{"exception The loading screen 'RootlessPanel' needs a UiDataPanelLoadingScreen with a mainLoadingTransition "
                                     "and a canvas in its panel"});
    EXPECT_FALSE(screen->Ready());
    EXPECT_TRUE(ui->OpenPanels().empty()) << "the panel is closed again";
    // A load that fails must also give input back, or the UI would stay blocked with no panel on
    // show.
    EXPECT_FALSE(ui->InputBlocked());

    // Disposing while the panel loads cancels the load.
    const auto cancelled = LoadingScreen::Create(Engine::Ref<Kestrune::IInitialiser>(initialiser.TryGet()),
                                                 Engine::Ref<Kestrune::Ui::UiManager>(ui.TryGet()), "LoadingPanel", recorder);
    cancelled->Dispose();
    Frames(3);
    // Looks at the last entry because the same recorder still holds the exception from the first
    // half.
    EXPECT_EQ(recorder->log.back(), "cancel");
    EXPECT_TRUE(ui->OpenPanels().empty());
}

TEST_F(LoadingScreenTest, ManagerSwitchesItsCurrentScreen) {
    // With no current screen the callback runs at once with a null screen, and no "hidden"
    // notification is sent.
    screens->Hide(Keep("nothing to hide"));
    EXPECT_EQ(log, Strings{"nothing to hide null"});
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { screens->Display(Flags::None, nullptr); },
                                                                 "The loading screen manager has no default screen: call Initialise first");

    // Passing true asks for the screen to be displayed when its load ends. A second Initialise
    // throws even while the first is still loading, whatever its argument.
    screens->Initialise(true);
    EXPECT_FALSE(screens->Ready());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { screens->Initialise(false); }, "Loading screen is already loaded/loading");
    Frames(2);
    ASSERT_TRUE(screens->Ready());
    EXPECT_TRUE(screens->currentScreen == screens->defaultScreen) << "displayed once loaded";
    // The manager made this screen itself, so it did not go through Loaded and its transition time
    // is shortened here. The ten frames let the first display finish before the log is cleared.
    screens->defaultScreen->panelData->mainLoadingTransition->SetAnimationTimeValues(0.1f);
    Frames(10);

    // Showing the current screen again plays it backward and at once forward: the display wins.
    log.clear();
    // Neither "hidden" nor a second "start" may appear here: the backward step of the switch stays
    // unreported.
    screens->Display(Flags::None, Keep("again"));
    Frames(10);
    EXPECT_EQ(log, (Strings{"start", "again", "visible"}));

    log.clear();
    screens->Hide(Keep("gone"));
    Frames(10);
    EXPECT_EQ(log, (Strings{"gone", "hidden"}));
    // The manager lets go of its current screen once the hide has finished, so currentScreen is
    // set only while there is one to hide.
    EXPECT_FALSE(screens->currentScreen);
}

} // namespace LoadingScreenTesting
