/*
 * Drives a loading screen from its panel load to its disposal. Setup starts an asynchronous load,
 * and the load's operation object passes the finished panel to OnMainPanelLoaded, which subscribes
 * to both ends of the panel's transition. After that, Display and Hide set the transition going,
 * and TransitionInComplete or TransitionOutComplete finishes the work when an end is reached.
 * Callbacks and notification listeners may dispose the screen, so its state is checked again
 * before the panel is touched after such a call.
 */
#include "ui/data/LoadingScreen.h"

#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/LoadingScreenNotifications.h"
#include "ui/data/UiDataPanelLoadingScreen.h"

namespace Kestrune::Ui {

/// The panel load of one loading screen: completion hands the panel to the screen, then the
/// caller's operation hears the outcome.
class LoadingScreen::PanelLoad : public IAsynchronousOperation<std::shared_ptr<UiManager::Panel>> {
public:
    PanelLoad(Engine::Ref<LoadingScreen> owner, std::shared_ptr<Callbacks> receiver) : screen(std::move(owner)), callbacks(std::move(receiver)) {}

    void OnComplete(const std::shared_ptr<UiManager::Panel>& panel) override {
        LoadingScreen* self = screen.TryGet();
        // A load can finish after its screen was destroyed or disposed; the panel then has no
        // owner and is closed here, and the caller's operation hears nothing.
        if (self == nullptr || self->disposed) {
            // Nobody is left to show it.
            if (panel && panel->Manager()) panel->Manager()->Close(panel);
            return;
        }
        try {
            self->OnMainPanelLoaded(panel);
        } catch (...) {
            // Captured before the clean-up, so the caller receives the original error. Unfollow
            // reads panelData and therefore has to run before panelData is cleared.
            const std::exception_ptr error = std::current_exception();
            self->panelLoadHandle.reset();
            self->Unfollow();
            self->panel.reset();
            self->panelData = {};
            if (panel && panel->Manager()) panel->Manager()->Close(panel);
            if (callbacks) callbacks->OnException(error);
            return;
        }
        // The load is over, so a later Dispose must find no handle to cancel.
        self->panelLoadHandle.reset();
        if (callbacks) callbacks->OnComplete(screen);
        // The screen is looked up afresh because the caller's OnComplete may have disposed or
        // destroyed it. Replaying last lets the caller know the screen before its display or hide
        // takes effect.
        if (LoadingScreen* still = screen.TryGet(); still != nullptr && !still->disposed) still->ReplayPending();
    }
    void OnFailed(std::shared_ptr<IError> error) override {
        Forget();
        if (callbacks) callbacks->OnFailed(std::move(error));
    }
    void OnException(std::exception_ptr exception) override {
        Forget();
        if (callbacks) callbacks->OnException(std::move(exception));
    }
    void OnCancel() override {
        Forget();
        if (callbacks) callbacks->OnCancel();
    }

private:
    void Forget() {
        if (LoadingScreen* self = screen.TryGet()) self->panelLoadHandle.reset();
    }

    Engine::Ref<LoadingScreen> screen;
    std::shared_ptr<Callbacks> callbacks;
};

void LoadingScreen::Setup(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<UiManager>& manager, const std::string& screenName,
                          std::shared_ptr<Callbacks> callbacks, const std::shared_ptr<IHandle>& parentHandle) {
    // Checked before anything is set up or loaded, so this failure leaves the screen untouched.
    if (!manager) throw Engine::ArgumentNullException("uiManager");
    auto load = std::make_shared<PanelLoad>(Engine::Ref<LoadingScreen>(this), std::move(callbacks));
    BaseNotificationObject<>::Setup(initialiser);
    uiManager = manager;
    SetName(screenName);
    panelLoadHandle = uiManager->Load<UiManager::Panel>(screenName, load, parentHandle, nullptr, true, true);
}

void LoadingScreen::OnMainPanelLoaded(const std::shared_ptr<UiManager::Panel>& loadedPanel) {
    const Engine::Ref<UiDataPanelLoadingScreen> data = loadedPanel ? loadedPanel->GetPanelData<UiDataPanelLoadingScreen>() : Engine::Ref<UiDataPanelLoadingScreen>();
    // All parts are verified before any is stored: a rejected panel leaves Ready false and no
    // handlers subscribed.
    if (!data || !data->mainLoadingTransition || !data->canvas)
        throw Engine::InvalidOperationException("The loading screen '" + name() +
                                                "' needs a UiDataPanelLoadingScreen with a mainLoadingTransition and a canvas in its panel");
    // Storing the panel is what turns Ready true.
    panel = loadedPanel;
    panelData = data;
    data->mainLoadingTransition->reachedEndOfPlaybackEvent += Engine::Action<>(this, &LoadingScreen::TransitionInComplete);
    data->mainLoadingTransition->reachedStartOfPlaybackEvent += Engine::Action<>(this, &LoadingScreen::TransitionOutComplete);
    data->canvas->disabled.SetValue(true);
}

void LoadingScreen::Display(DisplayFlags flags, Callback onFullyVisible) {
    // Flags and callback are stored before the Ready check, because a replayed request goes
    // straight to StartDisplay and takes both from the members.
    displayFlags = flags;
    if (onFullyVisible) fullyVisibleEvent += std::move(onFullyVisible);
    if (!Ready()) {
        pending = Pending::Display;
        return;
    }
    StartDisplay();
}

void LoadingScreen::Hide(Callback onFullyHidden) {
    if (onFullyHidden) fullyHiddenEvent += std::move(onFullyHidden);
    if (!Ready()) {
        pending = Pending::Hide;
        return;
    }
    // Playing backward ends at the start of playback, which leads to TransitionOutComplete. The
    // flags of the last Display still apply there.
    panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::Backward);
}

void LoadingScreen::StartDisplay() {
    panelData->canvas->disabled.SetValue(false);
    Trigger(NotificationLoadingScreenStart(Engine::Ref<LoadingScreen>(this)));
    // A listener of the start notification may have disposed the screen, which clears panel and
    // panelData; going on would dereference an empty reference.
    if (!Ready()) return;
    // An instant display ends its transition through the end step, so the callbacks run.
    if (HasFlag(displayFlags, DisplayFlags::Instant)) panelData->mainLoadingTransition->ReachedEndOfPlayback();
    else panelData->mainLoadingTransition->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
}

void LoadingScreen::TransitionInComplete() {
    const Engine::Ref<LoadingScreen> self(this);
    if (fullyVisibleEvent) {
        // Dropped before the call: a callback may subscribe for the next display.
        const Engine::Event<const Engine::Ref<LoadingScreen>&> once = std::exchange(fullyVisibleEvent, {});
        once.Raise(self);
    }
    Trigger(NotificationOnLoadingScreenFullyVisible(self));
}

void LoadingScreen::TransitionOutComplete() {
    const Engine::Ref<LoadingScreen> self(this);
    if (fullyHiddenEvent) {
        // Emptied before raising, so each callback runs once and one added during the call waits
        // for the next hide.
        const Engine::Event<const Engine::Ref<LoadingScreen>&> once = std::exchange(fullyHiddenEvent, {});
        once.Raise(self);
    }
    Trigger(NotificationOnLoadingScreenFullyHidden(self));
    // The callbacks and listeners above may already have disposed the screen, leaving no canvas to
    // disable.
    if (disposed || !Ready()) return;
    // For example, Instant | DisposeWhenHidden is 3, and 3 & 2 gives 2, so the screen disposes
    // itself; with Instant alone 1 & 2 gives 0 and the canvas is disabled for reuse.
    if (HasFlag(displayFlags, DisplayFlags::DisposeWhenHidden)) Dispose();
    else panelData->canvas->disabled.SetValue(true);
}

// Carries out the one request kept during the load. Display followed by Hide leaves Pending::Hide,
// so no transition plays and only the hidden step runs.
void LoadingScreen::ReplayPending() {
    const Pending request = std::exchange(pending, Pending::None);
    if (request == Pending::Display) StartDisplay();
    // The panel starts hidden: a hide asked for while it loaded is complete at once.
    else if (request == Pending::Hide) TransitionOutComplete();
}

void LoadingScreen::Unfollow() {
    // Nothing was subscribed if the panel never loaded or was rejected.
    if (!panelData || !panelData->mainLoadingTransition) return;
    panelData->mainLoadingTransition->reachedEndOfPlaybackEvent -= Engine::Action<>(this, &LoadingScreen::TransitionInComplete);
    panelData->mainLoadingTransition->reachedStartOfPlaybackEvent -= Engine::Action<>(this, &LoadingScreen::TransitionOutComplete);
}

void LoadingScreen::Dispose() {
    if (disposed) return;
    // Set first, so a nested Dispose returns at once and a load that still completes closes its
    // panel instead of keeping it.
    disposed = true;
    pending = Pending::None;
    // The member is emptied before Cancel, so an OnCancel arriving during the call finds the
    // handle already gone.
    if (const std::shared_ptr<IHandle> loading = std::exchange(panelLoadHandle, nullptr)) loading->Cancel();
    // Must precede clearing panelData, which holds the transition, and comes before the close so
    // that closing cannot run the completion steps.
    Unfollow();
    if (const std::shared_ptr<UiManager::Panel> open = std::exchange(panel, nullptr))
        if (uiManager) uiManager->Close(open);
    panelData = {};
    BaseNotificationObject<>::Dispose();
}

} // namespace Kestrune::Ui
