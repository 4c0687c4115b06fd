#pragma once
// The manager of the loading screens: it owns a default screen, made by Initialise, and switches
// the current one. Showing a screen hides the current one first; hiding ends the current screen
// once it is fully hidden, unless another was shown meanwhile. A game supplies the default
// screen's panel name and the UI manager it loads through.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "ui/data/LoadingScreen.h"

namespace Kestrune::Ui {

class UiManager;

/// The loading-screen manager (see the top of this header).
class LoadingScreenManager : public Kestrune::Manager {
    ENGINE_COMPONENT(LoadingScreenManager, Kestrune::Manager)

public:
    static constexpr const char* logCategory = "LoadingScreen/LoadingScreenManager";

    using DisplayFlags = LoadingScreen::DisplayFlags;
    using Callback = LoadingScreen::Callback;

    /// The UI manager the screens load through, acquired at registration.
    Engine::Ref<Ui::UiManager> UiManager() const { return uiManager_; }
    /// A default screen exists and its panel has loaded.
    bool Ready() const { return defaultScreen && defaultScreen->Ready(); }

    /// The panel name of the default screen.
    virtual std::string LoadingScreenSceneName() const = 0;
    /// The UI manager to load through.
    virtual Engine::Ref<Ui::UiManager> AcquireUiManager() = 0;
    /// Makes the default screen, displayed once loaded when asked. InvalidOperationException
    /// "Loading screen is already loaded/loading" when it exists.
    virtual void Initialise(bool displayWhenLoaded);
    /// Hides the current screen (without a callback), then displays `screen` as the current one.
    /// ArgumentNullException for no screen.
    virtual void Show(const Engine::Ref<LoadingScreen>& screen, DisplayFlags flags, Callback onFullyVisible);
    /// Show of the default screen. InvalidOperationException before Initialise.
    virtual void Display(DisplayFlags flags, Callback onFullyVisible);
    /// Hides the current screen; once fully hidden (and still current) there is no current screen,
    /// then the callback runs with it. Without a current screen the callback runs at once with none.
    virtual void Hide(Callback onFullyHidden);

    Engine::Ref<LoadingScreen> defaultScreen;
    Engine::Ref<LoadingScreen> currentScreen;

protected:
    /// The base step, then the UI manager is acquired.
    void OnRegister() override;
    /// Stops listening for itself, then the base step.
    void OnShutdown() override;

private:
    Engine::Ref<Ui::UiManager> uiManager_;
};

} // namespace Kestrune::Ui
