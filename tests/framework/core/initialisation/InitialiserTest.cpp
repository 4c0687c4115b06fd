/*
 * Drives scene initialisers through start-up, scene change, pause and quit, and checks how they
 * acquire, activate, hand over and shut down their managers. The fixture's recording types append
 * each hook call to a shared log, so most tests compare the complete call order. Callbacks given
 * to the scene helpers, or stored under a class name, run during set-up and decide what is
 * acquired or made to fail. Tests that care about one phase clear the log just before it. The last
 * tests cover the engine logger settings and the epoch clock.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/runtime/DeviceClock.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/managers/ManagerFixture.h"
#include "framework/core/notifications/NotificationManager.h"
#include "support/ExpectThrow.h"

namespace {

using namespace ManagerTesting;
using Kestrune::BaseManager;
using Kestrune::Execution::ExecutionManager;
using Kestrune::NotificationManagement::NotificationManager;
using Strings = std::vector<std::string>;

class InitialiserTest : public ManagerTest {};

/// The short class names of the acquired managers, in acquisition order.
Strings ManagerNames(const RecordingInitialiser& initialiser) {
    Strings names;
    for (const Engine::Ref<BaseManager>& manager : initialiser.AcquiredManagers()) names.push_back(manager->GetType().Name());
    return names;
}

TEST_F(InitialiserTest, NewManagersGetInitialiseRegisterThenActivateInAcquisitionOrder) {
    // Beta is acquired inside Alpha's OnInitialise, so it enters the map (and every pass) first.
    RecordingManager::onInitialise["AlphaManager"] = [](RecordingManager& alpha) { alpha.Initialiser()->AcquireManager<BetaManager>(); };
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<GammaManager>();
    });

    // Initialise and register run inside each acquisition, which is why Beta completes both before
    // Alpha registers. Activation is a separate pass once all acquisitions are done, and the
    // initialiser's own hook comes last. The true flag marks a manager new to this initialiser;
    // one taken over from an earlier scene gets false.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnInitialise", "BetaManager:OnInitialise", "BetaManager:OnRegister", "AlphaManager:OnRegister",
                              "GammaManager:OnInitialise", "GammaManager:OnRegister", "BetaManager:OnActivate(true)",
                              "AlphaManager:OnActivate(true)", "GammaManager:OnActivate(true)", "FirstInitialiser:OnActivate"}));
    // The execution and notification managers come first although the callback never asks for
    // them.
    EXPECT_EQ(ManagerNames(*initialiser),
              (Strings{"ExecutionManager", "NotificationManager", "BetaManager", "AlphaManager", "GammaManager"}));
    EXPECT_TRUE(ErrorMessages().empty());

    // Each new manager sits on its own object, named after its class, under the initialiser.
    const Engine::Ref<AlphaManager> alpha = initialiser->GetManager<AlphaManager>();
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->name(), "AlphaManager");
    EXPECT_TRUE(alpha->transform()->parent() == initialiser->transform());
    EXPECT_TRUE(alpha->Initialiser() == initialiser);
    EXPECT_TRUE(initialiser->ExecutionManager() == initialiser->GetManager<ExecutionManager>());
    EXPECT_TRUE(initialiser->NotificationManager() == initialiser->GetManager<NotificationManager>());
}

TEST_F(InitialiserTest, SecondAcquisitionOfATypeReturnsTheSameManagerWithoutHooks) {
    Engine::Ref<AlphaManager> first;
    Engine::Ref<AlphaManager> second;
    StartFirstScene([&](RecordingInitialiser& self) {
        first = self.AcquireManager<AlphaManager>();
        second = self.AcquireManager<AlphaManager>();
    });
    EXPECT_TRUE(first == second);
    // One set of hooks for two acquisitions: the second call only returned the existing manager.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnInitialise", "AlphaManager:OnRegister", "AlphaManager:OnActivate(true)", "FirstInitialiser:OnActivate"}));
}

TEST_F(InitialiserTest, AcquisitionOutsideOnInitialiseIsRefused) {
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene();
    // Set-up has finished by the time StartFirstScene returns, so the window for acquiring is
    // closed. Here the exception goes straight to the caller and not to the initialisation hook.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>(
        [&] { initialiser->AcquireManager<AlphaManager>(); },
        "RegisterManager may only be called from the OnInitialise method");
    // The refused call must leave no entry behind.
    EXPECT_FALSE(initialiser->GetManager<AlphaManager>());
}

TEST_F(InitialiserTest, LookupsGoByTheExactAcquiredType) {
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<DerivedTwinManager>();
    });
    EXPECT_TRUE(initialiser->GetManager<DerivedTwinManager>());
    // Base classes of an acquired manager, and types never acquired, find nothing.
    EXPECT_FALSE(initialiser->GetManager<TwinManager>());
    EXPECT_FALSE(initialiser->GetManager<RecordingManager>());
    EXPECT_FALSE(initialiser->GetManager<AlphaManager>());

    // The variable starts out filled on purpose: a failed TryGetManager has to clear it, not leave
    // the old value in place. The lookup goes by the variable's declared type, TwinManager, not by
    // the object it holds.
    Engine::Ref<TwinManager> twin = initialiser->GetManager<DerivedTwinManager>();
    EXPECT_FALSE(initialiser->TryGetManager(twin));
    EXPECT_FALSE(twin);
    Engine::Ref<DerivedTwinManager> derived;
    EXPECT_TRUE(initialiser->TryGetManager(derived));
    EXPECT_TRUE(derived);
}

TEST_F(InitialiserTest, ManagerComesFromItsOneTemplateInTheManagersFolder) {
    // "Managers/DerivedTwin" is the only template with a DerivedTwinManager.
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<TemplatedManager>();
        self.AcquireManager<DerivedTwinManager>();
    });
    const Engine::Ref<TemplatedManager> templated = initialiser->GetManager<TemplatedManager>();
    ASSERT_TRUE(templated);
    // The label shows that the manager was made from the template, and the next line that it keeps
    // the template's object name; managers without a template are named after their class.
    EXPECT_EQ(templated->label, "from template");
    EXPECT_EQ(templated->name(), "Templated Root");
    EXPECT_TRUE(templated->transform()->parent() == initialiser->transform());
    EXPECT_EQ(initialiser->GetManager<DerivedTwinManager>()->name(), "Derived Twin");
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(InitialiserTest, TwoTemplatesOfAManagerFailTheSetUpThroughTheExceptionHook) {
    // Both "Managers/Twin" and "Managers/DerivedTwin" carry a TwinManager (derived classes count).
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        // The marker set here is handed to the exception hook, where it appears in parentheses, so
        // a failure can be tied to the step that was running.
        self.SetInitialisationMarker("managers");
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<TwinManager>();
    });
    const std::string message = "There are 2 manager archetypes for TwinManager. There must be one only in the project";
    // Alpha was initialised and registered, but the failing second acquisition ends the set-up
    // before the activation pass, so no OnActivate appears for anyone.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnInitialise", "AlphaManager:OnRegister",
                              "FirstInitialiser:OnInitialisationException(managers): " + message}));
    EXPECT_EQ(ErrorMessages(), Strings{message});
    EXPECT_FALSE(initialiser->GetManager<TwinManager>());
}

TEST_F(InitialiserTest, SceneChangeTakesOverSharedManagersAndShutsDownTheRest) {
    const Engine::Ref<FirstInitialiser> first = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<BetaManager>();
    });
    const Engine::Ref<BetaManager> beta = first->GetManager<BetaManager>();
    const Engine::Ref<AlphaManager> alpha = first->GetManager<AlphaManager>();
    const Engine::Ref<NotificationManager> notifications = first->NotificationManager();
    // Drops the start-up entries so that the comparison below holds the scene change alone.
    Log().clear();

    const Engine::Ref<SecondInitialiser> second = LoadSecondScene([](RecordingInitialiser& self) {
        self.AcquireManager<BetaManager>();
        self.AcquireManager<GammaManager>();
    });
    ASSERT_TRUE(second);

    // The old side goes first: each manager is deactivated and paused, then the initialiser. Beta
    // is taken over, so it skips OnInitialise, registers again, activates with false and is
    // resumed. Gamma is new and gets the full sequence with true. Alpha was not asked for and
    // shuts down after the new managers are active, followed by the old initialiser, and only then
    // does the new initialiser activate.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnDeactivate", "AlphaManager:OnPause(true)", "BetaManager:OnDeactivate", "BetaManager:OnPause(true)",
                              "FirstInitialiser:OnDeactivate", "BetaManager:OnRegister", "GammaManager:OnInitialise",
                              "GammaManager:OnRegister", "BetaManager:OnActivate(false)", "BetaManager:OnPause(false)",
                              "GammaManager:OnActivate(true)", "AlphaManager:OnShutdown", "FirstInitialiser:OnShutdown",
                              "SecondInitialiser:OnActivate"}));
    EXPECT_EQ(ManagerNames(*second), (Strings{"ExecutionManager", "NotificationManager", "BetaManager", "GammaManager"}));

    // The taken-over manager moved under the new initialiser, into its scene.
    EXPECT_TRUE(second->GetManager<BetaManager>() == beta);
    EXPECT_TRUE(beta->Initialiser() == second);
    EXPECT_TRUE(beta->transform()->parent() == second->transform());
    EXPECT_EQ(beta->sceneObject()->scene().name(), "Second");
    // The built-in managers are carried over in the same way, without being requested by the
    // callback.
    EXPECT_TRUE(second->NotificationManager() == notifications);
    // The one left behind is disabled and has no initialiser any more.
    EXPECT_FALSE(alpha->enabled());
    EXPECT_FALSE(alpha->Initialiser());
    EXPECT_TRUE(ErrorMessages().empty());
}

TEST_F(InitialiserTest, ManagersPausedByTheApplicationPauseOnceAcrossASceneChange) {
    StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<BetaManager>();
    });
    Log().clear();
    Engine::Application::Pause(true);
    // An application pause reaches the initialiser before its managers, whereas in a scene change
    // the managers are paused first.
    EXPECT_EQ(Log(), (Strings{"FirstInitialiser:OnPause(true)", "AlphaManager:OnPause(true)", "BetaManager:OnPause(true)"}));
    Log().clear();

    LoadSecondScene([](RecordingInitialiser& self) { self.AcquireManager<BetaManager>(); });

    // Deactivation is a pause they already had; re-activation is the one resume.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnDeactivate", "BetaManager:OnDeactivate", "FirstInitialiser:OnDeactivate",
                              "BetaManager:OnRegister", "BetaManager:OnActivate(false)", "BetaManager:OnPause(false)",
                              "AlphaManager:OnShutdown", "FirstInitialiser:OnShutdown", "SecondInitialiser:OnActivate"}));
}

TEST_F(InitialiserTest, QuitCountsAsAPauseOnlyWhenNotPausedAlready) {
    StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<BetaManager>();
    });
    Engine::Application::Pause(true);
    // Clearing after the pause leaves an empty log, so an extra OnPause(true) caused by quitting
    // would be seen.
    Log().clear();
    Engine::Application::Quit();
    // The streamed expression is evaluated only when the check fails, so front() is never called
    // on an empty log.
    EXPECT_TRUE(Log().empty()) << Log().front();
}

TEST_F(InitialiserTest, QuitWhileRunningPausesEveryone) {
    StartFirstScene([](RecordingInitialiser& self) { self.AcquireManager<AlphaManager>(); });
    Log().clear();
    Engine::Application::Quit();
    EXPECT_EQ(Log(), (Strings{"FirstInitialiser:OnPause(true)", "AlphaManager:OnPause(true)"}));
}

TEST_F(InitialiserTest, PauseBeforeActivationIsRecordedSilentlyButQuitStillPauses) {
    // The component is added directly and no frame is run, so the initialiser exists but is not
    // yet active.
    Engine::SceneObject::Create("Initialiser")->AddComponent<FirstInitialiser>();
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    // Neither the pause nor the resume reached a hook, because activation happens only in the
    // frame below.
    EXPECT_TRUE(Log().empty());
    Frame();
    Engine::Application::Pause(true);
    Engine::Application::Pause(false);
    EXPECT_EQ(Log(), (Strings{"FirstInitialiser:OnActivate", "FirstInitialiser:OnPause(true)", "FirstInitialiser:OnPause(false)"}));

    Log().clear();
    // This second initialiser gets no frame before the quit and so is never activated, yet it
    // still receives OnPause(true), unlike with an ordinary pause at that stage.
    Engine::SceneObject::Create("Another")->AddComponent<SecondInitialiser>();
    Engine::Application::Quit();
    EXPECT_EQ(Log(), (Strings{"FirstInitialiser:OnPause(true)", "SecondInitialiser:OnPause(true)"}));
}

TEST_F(InitialiserTest, ImplementerListIsBuiltAtTheFirstRequestAndKept) {
    std::vector<Engine::Ref<ITestService>> early;
    // The list is requested from inside Alpha's OnInitialise, when Beta has been acquired but
    // Gamma has not.
    RecordingManager::onInitialise["AlphaManager"] = [&](RecordingManager& alpha) {
        early = alpha.Initialiser()->GetManagerImplementerList<ITestService>();
    };
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) {
        self.AcquireManager<BetaManager>();
        self.AcquireManager<AlphaManager>();
        self.AcquireManager<GammaManager>();
    });
    const Engine::Ref<BetaManager> beta = initialiser->GetManager<BetaManager>();
    const Engine::Ref<GammaManager> gamma = initialiser->GetManager<GammaManager>();

    ASSERT_EQ(early.size(), 1u);
    EXPECT_TRUE(early[0] == beta);
    // Gamma came after the first request, so the kept list goes on without it.
    const std::vector<Engine::Ref<ITestService>> later = initialiser->GetManagerImplementerList<ITestService>();
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(later[0] == beta);
    // An interface first asked for now lists every implementer in acquisition order.
    const std::vector<Engine::Ref<ILateService>> late = initialiser->GetManagerImplementerList<ILateService>();
    ASSERT_EQ(late.size(), 2u);
    EXPECT_TRUE(late[0] == beta);
    EXPECT_TRUE(late[1] == gamma);
}

TEST_F(InitialiserTest, ThrowingActivationHandlerStopsLaterHandlersButNotStartUp) {
    // Built by hand because the handlers must be attached before the frame that runs the set-up;
    // StartFirstScene would return too late for that.
    const Engine::Ref<FirstInitialiser> initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<FirstInitialiser>();
    Strings handled;
    initialiser->InitialiserHasActivated() += [&] { handled.push_back("first"); };
    initialiser->InitialiserHasActivated() += [&] {
        handled.push_back("thrower");
        throw std::runtime_error("handler failed");
    };
    initialiser->InitialiserHasActivated() += [&] { handled.push_back("after"); };
    RecordingInitialiser::acquisitions["FirstInitialiser"] = [](RecordingInitialiser& self) { self.AcquireManager<AlphaManager>(); };
    Frame();

    // The exception ends the event's handler chain, so "after" never runs.
    EXPECT_EQ(handled, (Strings{"first", "thrower"}));
    // The failure is not reported as an error either, and the checks below show that start-up
    // still reached its final hook with the manager in place.
    EXPECT_TRUE(ErrorMessages().empty());
    EXPECT_EQ(Log().back(), "FirstInitialiser:OnActivate");
    EXPECT_TRUE(initialiser->GetManager<AlphaManager>());
}

TEST_F(InitialiserTest, DeactivationRaisesItsEventForTheNextInitialiser) {
    const Engine::Ref<FirstInitialiser> first = StartFirstScene();
    int deactivated = 0;
    // The counter goes up when the first initialiser raises the event, which the load of the
    // second scene brings about exactly once.
    first->InitialiserHasDeactivated() += [&] { ++deactivated; };
    LoadSecondScene();
    EXPECT_EQ(deactivated, 1);
}

TEST_F(InitialiserTest, FailedSetUpLeavesActivationsOpen) {
    // Alpha fails to activate: the failure reaches the hook once and ends the start routine.
    RecordingManager::onActivate["AlphaManager"] = [](RecordingManager&) {
        throw Engine::InvalidOperationException("activation failed");
    };
    StartFirstScene([](RecordingInitialiser& self) { self.AcquireManager<AlphaManager>(); });
    // The activation entry is written before the injected failure is thrown. The initialiser's own
    // OnActivate is absent because the start routine ended there, and the hook shows no marker
    // since this test set none.
    EXPECT_EQ(Log(), (Strings{"AlphaManager:OnInitialise", "AlphaManager:OnRegister", "AlphaManager:OnActivate(true)",
                              "FirstInitialiser:OnInitialisationException(): activation failed"}));
    EXPECT_EQ(ErrorMessages(), Strings{"activation failed"});

    // The next initialiser cannot drive those managers again.
    Engine::Application::ClearErrors();
    LoadSecondScene();
    // The first initialiser's activation was begun but never completed, so the second one's
    // attempt is rejected and reported.
    EXPECT_EQ(ErrorMessages(), Strings{"Manager is already being activated"});
}

TEST_F(InitialiserTest, CreationSwitchesTheEngineLoggerOff) {
    // Both settings are first given values that differ from the expected ones, so the checks prove
    // that creating the component changed them.
    Engine::Logger::Default().SetLogEnabled(true);
    Engine::Logger::Default().SetCrashReportLogBufferSize(32);
    Engine::SceneObject::Create("Initialiser")->AddComponent<FirstInitialiser>();
    EXPECT_FALSE(Engine::Logger::Default().LogEnabled());
    EXPECT_EQ(Engine::Logger::Default().CrashReportLogBufferSize(), 0);
}

TEST_F(InitialiserTest, EpochSecondsComeFromTheDeviceClock) {
    const Engine::Ref<FirstInitialiser> initialiser = StartFirstScene([](RecordingInitialiser& self) { self.AcquireManager<AlphaManager>(); });
    const Engine::Ref<AlphaManager> alpha = initialiser->GetManager<AlphaManager>();
    EXPECT_TRUE(alpha->Epoch() == Engine::DateTime::UnixEpoch);

    Engine::DeviceClock::SetUtcNow(Engine::DateTime(2024, 1, 1, 0, 0, 1, 500, Engine::DateTimeKind::Utc));
    // 2024-01-01 00:00:00 UTC is 1704067200 seconds after the Unix epoch; adding 1 second and 500
    // milliseconds gives 1704067201.5. The whole-second form below drops the fraction.
    EXPECT_DOUBLE_EQ(initialiser->RealEpochSeconds(), 1704067201.5);
    EXPECT_DOUBLE_EQ(alpha->RealEpochSeconds(), 1704067201.5);
    EXPECT_EQ(alpha->EpochSeconds(), 1704067201);

    // Past the 32-bit range the whole seconds saturate rather than wrap.
    Engine::DeviceClock::SetUtcNow(Engine::DateTime(2040, 1, 1, Engine::DateTimeKind::Utc));
    // The true value would be 2208988800 seconds, which is above the largest signed 32-bit number,
    // 2147483647, so that limit is returned.
    EXPECT_EQ(alpha->EpochSeconds(), 2147483647);
}

} // namespace
