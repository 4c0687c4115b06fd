#pragma once
// Shared by the UI manager, sound and render-texture tests: a registry with every library up to the
// UI and an initialiser that acquires the scene, asset, UI and UI sound managers; the fixture panel
// scenes of tests/data/ui/uimanager (a panel "MenuPanel" with two panel nodes, one animate node and
// one shared storage, a second panel, broken panels and a panel with a corner occluder); an
// operation that logs what it hears; and a log of the panel and occlusion notifications.

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "support/ExceptionMessages.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "ui/UiTypes.h"
#include "ui/UiTestRegistry.h"
#include "ui/data/UiManager.h"
#include "ui/data/UiRenderTextureManager.h"
#include "ui/data/UiSoundManager.h"
#include "ui/widgets/NotificationUiPanel.h"
#include "ui/widgets/ScreenHasBecomeOccludedByUiNotification.h"
#include "ui/widgets/ScreenHasStoppedBeingOccludedByUiNotification.h"

namespace UiManagerTesting {

using Kestrune::Ui::UiManager;
using Kestrune::Ui::UiSoundManager;
using Panel = UiManager::Panel;
using PanelPtr = std::shared_ptr<Panel>;
using Strings = std::vector<std::string>;

/// The UI manager under test, with its sound manager handed over by the initialiser.
class PanelUiManager : public UiManager {
    ENGINE_COMPONENT(PanelUiManager, UiManager)
    ENGINE_INTERFACES(Kestrune::Ui::IUiManager);

public:
    Engine::Ref<Kestrune::ILocalisationConverter> LocalisationConverter() const override { return {}; }
    Engine::Ref<UiSoundManager> SoundManager() const override { return sound; }
    using Kestrune::BaseManager::ManagedCount;
    /// The scene hand-over's pass.
    void Deactivate() { OnDeactivate(); }
    /// The shut-down pass.
    void Shutdown() { OnShutdown(); }

    Engine::Ref<UiSoundManager> sound;
};

/// Acquires what the UI manager stands on, the UI manager and the UI sound manager.
class PanelInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(PanelInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<Kestrune::SceneManager>();
        AcquireManager<Kestrune::AssetManagement::AssetManager>();
        const Engine::Ref<PanelUiManager> ui = AcquireManager<PanelUiManager>();
        ui->sound = AcquireManager<UiSoundManager>();
        AcquireManager<Kestrune::Ui::UiRenderTextureManager>();
    }
};

inline void AddUiManagerTestTypes(Engine::Registry& registry) {
    registry.Class<PanelUiManager>("Test.PanelUiManager");
    registry.Class<PanelInitialiser>("Test.PanelInitialiser");
}

inline Engine::Registry& TestRegistry() { return UiTesting::RegistryWith<&AddUiManagerTestTypes>(); }

/// The operation a panel load reports to: logs "<tag>: complete <name>", "<tag>: exception <message>", ...
class PanelRecorder : public Kestrune::IAsynchronousOperation<PanelPtr> {
public:
    PanelRecorder(std::string recorderTag, Strings& sharedLog) : tag(std::move(recorderTag)), log(sharedLog) {}

    void OnComplete(const PanelPtr& panel) override {
        panels.push_back(panel);
        log.push_back(tag + ": complete " + (panel ? panel->Name() : std::string("null")));
        if (onComplete) onComplete(panel);
    }
    void OnFailed(std::shared_ptr<Kestrune::IError> error) override {
        static_cast<void>(error);
        log.push_back(tag + ": failed");
    }
    void OnException(std::exception_ptr exception) override { log.push_back(tag + ": exception " + TestSupport::What(exception)); }
    void OnCancel() override { log.push_back(tag + ": cancel"); }

    std::string tag;
    Strings& log;
    std::vector<PanelPtr> panels;
    std::function<void(const PanelPtr&)> onComplete;
};

struct Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

/// A clean engine on the fixture data with the initialiser's set-up run; panel and occlusion
/// notifications are logged as "opened <name>", "closed <name>", "occluded", "not occluded".
class UiManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "uimanager");
        initialiser_ = Engine::SceneObject::Create("Initialiser")->AddComponent<PanelInitialiser>();
        Frame();
        Frame(); // the scene manager's first frame
        ui_ = initialiser_->GetManager<PanelUiManager>();
        ASSERT_TRUE(ui_);
        const auto hub = initialiser_->NotificationManager();
        hub->Listen<Kestrune::Ui::NotificationUiPanel>(&listener_, [this](Kestrune::Ui::NotificationUiPanel& notification) {
            const bool opened = notification.PanelState == Kestrune::Ui::NotificationUiPanel::State::Opened;
            notifications.push_back(std::string(opened ? "opened " : "closed ") + notification.Panel->Name());
        });
        hub->Listen<Kestrune::Ui::ScreenHasBecomeOccludedByUiNotification>(
            &listener_, [this](Kestrune::Ui::ScreenHasBecomeOccludedByUiNotification&) { notifications.push_back("occluded"); });
        hub->Listen<Kestrune::Ui::ScreenHasStoppedBeingOccludedByUiNotification>(
            &listener_, [this](Kestrune::Ui::ScreenHasStoppedBeingOccludedByUiNotification&) { notifications.push_back("not occluded"); });
        Engine::Application::ClearErrors();
    }

    static void Frame() { Engine::Application::Step(kFrame); }
    static void Frames(int count) {
        for (int index = 0; index < count; ++index) Frame();
    }

    std::shared_ptr<PanelRecorder> Recorder(const std::string& tag) { return std::make_shared<PanelRecorder>(tag, log); }

    /// Loads a panel and runs the frame its scene arrives in; the panel (null when the load failed).
    PanelPtr Open(const std::string& name) {
        const auto operation = Recorder(name);
        ui().Load<Panel>(name, operation);
        Frame();
        return operation->panels.empty() ? PanelPtr() : operation->panels.front();
    }

    PanelUiManager& ui() { return *ui_; }
    Engine::Ref<PanelInitialiser> initialiser() { return initialiser_; }

    static constexpr double kFrame = 0.02;

    Strings log;
    Strings notifications;
    Engine::Registry::Scope scope_{TestRegistry()};
    Engine::TestEngine engine_;
    Listener listener_;
    Engine::Ref<PanelInitialiser> initialiser_;
    Engine::Ref<PanelUiManager> ui_;
};

} // namespace UiManagerTesting
