#pragma once
// A loading screen: a panel that covers the game while something loads. Setup loads the panel
// through the UI manager (kept across scene changes); once it has loaded, its canvas is disabled
// and the screen is hidden. Display enables the canvas, announces the start and plays the
// transition forward (with Instant it jumps to the end); when the transition reaches its end the
// fully-visible callbacks run once and the screen announces it. Hide plays the transition
// backward; at its start the fully-hidden callbacks run once, the screen announces it and either
// disposes itself (DisposeWhenHidden) or disables its canvas.
//
// A Display or Hide made while the panel still loads is kept (the last one wins) and carried out
// once the panel has loaded and the caller's operation has heard of it. A panel without its
// loading-screen data root fails the load: the caller's operation hears an exception and the
// panel is closed again.
//
//   loading -> hidden -> showing -> visible -> hiding -> hidden (or disposed)

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/enginewrapper/BaseNotificationObject.h"
#include "framework/core/initialisation/IInitialiser.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

class UiDataPanelLoadingScreen;

/// A loading screen (see the top of this header).
class LoadingScreen : public EngineWrapper::BaseNotificationObject<> {
    ENGINE_REFLECTED(LoadingScreen, EngineWrapper::BaseNotificationObject<>)

public:
    /// How a display appears and ends.
    enum class DisplayFlags : std::int32_t { None = 0, Instant = 1, DisposeWhenHidden = 2 };

    static constexpr const char* logCategory = "LoadingScreen/LoadingScreen";

    using IHandle = AssetManagement::IAssetManagerHandle;
    using Callback = Engine::Action<const Engine::Ref<LoadingScreen>&>;
    using Callbacks = IAsynchronousOperation<Engine::Ref<LoadingScreen>>;

    /// A new T, set up to load the panel `screenName` through `uiManager`; `callbacks` (may be
    /// null) receives the screen once its panel has loaded, or the load's failure. When the set-up
    /// throws, the new object is destroyed and the exception passes on.
    template <typename T = LoadingScreen>
    static Engine::Ref<T> Create(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<UiManager>& uiManager, const std::string& screenName,
                                 std::shared_ptr<Callbacks> callbacks, const std::shared_ptr<IHandle>& parentHandle = nullptr) {
        static_assert(std::is_base_of_v<LoadingScreen, T>, "T derives from LoadingScreen");
        Engine::Ref<T> created = Engine::DataObject::CreateInstance<T>();
        try {
            static_cast<LoadingScreen&>(*created).Setup(initialiser, uiManager, screenName, std::move(callbacks), parentHandle);
        } catch (...) {
            Engine::Object::DestroyImmediate(created);
            throw;
        }
        return created;
    }

    /// Whether the panel has loaded.
    bool Ready() const { return panel != nullptr; }

    /// Keeps the panel and its data root, follows the transition's two ends and hides the screen.
    /// InvalidOperationException for a panel without a data root with a transition and a canvas.
    virtual void OnMainPanelLoaded(const std::shared_ptr<UiManager::Panel>& loadedPanel);
    /// Shows the screen (see the top of this header); the callback runs once, when it covers the game.
    virtual void Display(DisplayFlags flags, Callback onFullyVisible);
    /// Hides the screen; the callback runs once, when it is fully hidden.
    virtual void Hide(Callback onFullyHidden);
    /// Cancels a pending panel load, closes the panel, forgets it, then the notification object's
    /// disposal. A second call does nothing.
    void Dispose() override;

    Engine::Ref<UiManager> uiManager;
    DisplayFlags displayFlags = DisplayFlags::None;
    std::shared_ptr<UiManager::Panel> panel;
    Engine::Ref<UiDataPanelLoadingScreen> panelData;
    std::shared_ptr<IHandle> panelLoadHandle;
    Engine::Event<const Engine::Ref<LoadingScreen>&> fullyVisibleEvent;
    Engine::Event<const Engine::Ref<LoadingScreen>&> fullyHiddenEvent;

protected:
    /// The notification object's set-up, then the panel load (see the top of this header).
    /// ArgumentNullException without a UI manager.
    virtual void Setup(const Engine::Ref<IInitialiser>& initialiser, const Engine::Ref<UiManager>& manager, const std::string& screenName,
                       std::shared_ptr<Callbacks> callbacks, const std::shared_ptr<IHandle>& parentHandle);

private:
    class PanelLoad;
    enum class Pending { None, Display, Hide };

    void StartDisplay();
    void TransitionInComplete();
    void TransitionOutComplete();
    void Unfollow();
    void ReplayPending();

    Pending pending = Pending::None;
    bool disposed = false;
};

/// Whether `flags` holds every flag of `flag`.
inline bool HasFlag(LoadingScreen::DisplayFlags flags, LoadingScreen::DisplayFlags flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

inline LoadingScreen::DisplayFlags operator|(LoadingScreen::DisplayFlags a, LoadingScreen::DisplayFlags b) {
    return static_cast<LoadingScreen::DisplayFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Kestrune::Ui
