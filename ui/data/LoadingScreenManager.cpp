/*
 * Keeps one default screen and tracks which screen is current. Initialise creates the default
 * screen, Show makes a screen current after telling the previous one to hide, and Hide clears the
 * current screen only when its transition out has finished.
 */
#include "ui/data/LoadingScreenManager.h"

#include <memory>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/initialisation/Initialiser.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void LoadingScreenManager::OnRegister() {
    Manager::OnRegister();
    uiManager_ = AcquireUiManager();
}

void LoadingScreenManager::OnShutdown() {
    if (notificationManager()) StopListenerForAllTypes(this);
    Manager::OnShutdown();
}

void LoadingScreenManager::Initialise(bool displayWhenLoaded) {
    // defaultScreen is assigned as soon as Create returns, so this also rejects a second call
    // while the panel is still loading. If Create throws, it stays empty and Initialise can be
    // called again.
    if (defaultScreen) throw Engine::InvalidOperationException("Loading screen is already loaded/loading");
    const Engine::Ref<LoadingScreenManager> self(this);
    auto loaded = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<LoadingScreen>>>(
        DefaultAsynchronousOperation<Engine::Ref<LoadingScreen>>::CompletionAction([self, displayWhenLoaded](const Engine::Ref<LoadingScreen>& screen) {
            if (LoadingScreenManager* manager = self.TryGet(); manager != nullptr && displayWhenLoaded) manager->Show(screen, DisplayFlags::None, nullptr);
        }));
    defaultScreen = LoadingScreen::Create<LoadingScreen>(Engine::Ref<IInitialiser>(Initialiser().TryGet()), uiManager_, LoadingScreenSceneName(), loaded);
}

void LoadingScreenManager::Show(const Engine::Ref<LoadingScreen>& screen, DisplayFlags flags, Callback onFullyVisible) {
    if (!screen) throw Engine::ArgumentNullException("screen");
    // The old screen is not waited for: it plays out while the new one is already current.
    if (currentScreen) currentScreen->Hide(nullptr);
    currentScreen = screen;
    screen->Display(flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Display(DisplayFlags flags, Callback onFullyVisible) {
    if (!defaultScreen) throw Engine::InvalidOperationException("The loading screen manager has no default screen: call Initialise first");
    Show(defaultScreen, flags, std::move(onFullyVisible));
}

void LoadingScreenManager::Hide(Callback onFullyHidden) {
    if (!currentScreen) {
        if (onFullyHidden) onFullyHidden(Engine::Ref<LoadingScreen>());
        return;
    }
    const Engine::Ref<LoadingScreenManager> self(this);
    currentScreen->Hide(Callback([self, onFullyHidden](const Engine::Ref<LoadingScreen>& screen) {
        // Another screen may have become current during the transition. If A is hiding and B is
        // shown, A's completion finds B here and leaves it in place.
        if (LoadingScreenManager* manager = self.TryGet(); manager != nullptr && manager->currentScreen == screen) manager->currentScreen = {};
        // Runs after the clearing, so a callback that shows another screen does not hide this one
        // again.
        if (onFullyHidden) onFullyHidden(screen);
    }));
}

} // namespace Kestrune::Ui
