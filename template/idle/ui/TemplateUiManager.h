#pragma once
// The template's UI manager: the framework's UI manager with the template data manager as the
// converter of every localised text, the initialiser's UI sound manager, and generic loads that make
// a panel and call its Setup with the game manager (and optionally a data object).
//
// A template panel (derived from TemplateUiManager::Panel) is not unloaded when closed: Close runs
// its OnClose(true) and deactivates its scene; the next load of its name reuses it with
// Setup(recycled = true, ...). Panels of the framework's own class are loaded and closed the
// framework's way.
//
// The core load (Load with a set-up action):
//   1. A panel open under the name must be a TPanel, else the caller's operation hears the
//      "Panel was previously loaded as a: ..." error, which is also thrown. A TPanel is reused: an
//      asset load group under the parent handle completes one frame later and runs the recycle step.
//   2. A load of the name still under way (the same TPanel, else the error above) is shared: the
//      caller gets a load group for its parent and finalise action, and its recycle step runs as
//      soon as the shared panel has arrived; a failure of the shared load reaches every caller.
//   3. Otherwise the framework loads the scene; its arrival runs the first-load step.
// Recycle step: a panel still set up from an earlier load gets OnClose(true) first, so its handlers
// are never doubled; then Setup(true), the scene activated, the operation completed. A reuse without
// a set-up action (a preload of a name already loaded) leaves the panel as it is.
// First-load step: Setup(false) when given, the scene activated (deactivated for a preload), the
// operation completed. An exception of a Setup goes to the caller's operation.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "ui/data/UiManager.h"

namespace Template {

class BaseTemplateGameManager;
class BaseTemplateInitialiser;
class TemplateDataManager;

/// The template's UI manager (see the top of this header).
class TemplateUiManager : public Kestrune::Ui::UiManager {
    ENGINE_COMPONENT(TemplateUiManager, Kestrune::Ui::UiManager)
    ENGINE_INTERFACES(Kestrune::Ui::IUiManager);

public:
    using FrameworkPanel = Kestrune::Ui::UiManager::Panel;
    using DataStoragePtr = Engine::Ref<Kestrune::Ui::UiDataStorage>;

    /// The marker of the data objects handed to a DataPanel's Setup.
    class IPanelData {
    public:
        virtual ~IPanelData() = default;
    };

    /// A panel that is recycled rather than unloaded when closed (abstract).
    class Panel : public FrameworkPanel {
        ENGINE_REFLECTED(Panel, FrameworkPanel)

    public:
        Panel(std::shared_ptr<IScene> scene, DataStoragePtr data, std::vector<DataStoragePtr> secondaryDataList)
            : FrameworkPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {}

        /// Raised by OnClose.
        Engine::Event<> HasClosed;

        // ---- Virtual operations, in slot order ----

        /// Called at every load: `recycled` is false at the first, true when the panel is reused.
        virtual void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager) = 0;
        /// Raises HasClosed. Subclasses unsubscribe their node handlers here: a recycled panel keeps its nodes.
        virtual void OnClose(bool recycle);
        /// Empty hook.
        virtual void OnEditorDestroy() {}

        /// Set up by a load and not closed since.
        bool IsSetUp() const { return setUp; }

    private:
        friend class TemplateUiManager;
        bool setUp = false;
    };

    /// A panel whose Setup takes a data object (abstract).
    template <typename TData>
    class DataPanel : public Panel {
    public:
        using Panel::Panel;
        /// A DataPanel is set up with its data: InvalidOperationException "This method must not be called".
        void Setup(bool, const Engine::Ref<BaseTemplateGameManager>&) override {
            throw Engine::InvalidOperationException("This method must not be called");
        }
        virtual void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<TData>& data) = 0;
    };

    /// The set-up of the core load: (panel, recycled).
    template <typename TPanel>
    using SetupAction = Engine::Action<const std::shared_ptr<TPanel>&, bool>;

    /// Keeps the data manager whose texts the panels show.
    void SetDataMananger(Engine::Ref<TemplateDataManager> dataManager);
    /// The data manager handed over by the initialiser; empty before that.
    Engine::Ref<TemplateDataManager> DataManager() const { return dataManager_; }
    /// The manager's initialiser as the template initialiser; empty for another initialiser.
    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;

    /// The data manager, the source of every panel text.
    Engine::Ref<Kestrune::ILocalisationConverter> LocalisationConverter() const override;
    /// The initialiser's UI sound manager.
    Engine::Ref<Kestrune::Ui::UiSoundManager> SoundManager() const override { return soundManager_; }
    /// Keeps the sound manager acquired by the initialiser.
    void SetSoundManager(Engine::Ref<Kestrune::Ui::UiSoundManager> soundManager) { soundManager_ = soundManager; }

    using Kestrune::Ui::UiManager::Load;

    /// The core load (see the top of this header).
    template <typename TPanel>
    std::shared_ptr<IHandle> Load(const std::string& panelName, std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                  const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistLoadedScene,
                                  SetupAction<TPanel> setupAction, bool loadActive);
    /// Loads or reuses the panel and calls Setup(recycled, gameManager) on it.
    template <typename TPanel>
    std::shared_ptr<IHandle> Load(const std::string& panelName, const Engine::Ref<BaseTemplateGameManager>& gameManager,
                                  std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                  const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                  bool persistLoadedScene = false) {
        return Load<TPanel>(panelName, std::move(operation), parentHandle, std::move(finaliseAction), persistLoadedScene,
                            SetupAction<TPanel>([gameManager](const std::shared_ptr<TPanel>& panel, bool recycled) {
                                panel->Setup(recycled, gameManager);
                            }),
                            true);
    }
    /// The same with Setup(recycled, gameManager, data).
    template <typename TPanel, typename TData>
    std::shared_ptr<IHandle> Load(const std::string& panelName, const Engine::Ref<BaseTemplateGameManager>& gameManager,
                                  std::shared_ptr<TData> data, std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                  const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                  bool persistLoadedScene = false) {
        return Load<TPanel>(panelName, std::move(operation), parentHandle, std::move(finaliseAction), persistLoadedScene,
                            SetupAction<TPanel>([gameManager, data](const std::shared_ptr<TPanel>& panel, bool recycled) {
                                panel->Setup(recycled, gameManager, data);
                            }),
                            true);
    }
    /// Loads the panel without set-up and leaves its scene inactive; a later Load recycles it.
    template <typename TPanel>
    std::shared_ptr<IHandle> Preload(const std::string& panelName, const std::shared_ptr<IHandle>& parentHandle = nullptr,
                                     bool persistLoadedScene = false) {
        return Load<TPanel>(panelName, std::make_shared<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>>(), parentHandle,
                            nullptr, persistLoadedScene, SetupAction<TPanel>(), false);
    }

    /// A template panel is recycled: OnClose(true) (when it is set up) and its scene deactivated; it
    /// stays registered and loaded. Any other panel is closed the framework's way.
    void Close(const std::shared_ptr<FrameworkPanel>& panel) override;

    /// Whether a load of that name is under way.
    bool IsLoading(const std::string& panelName) const { return pendingLoads.contains(panelName); }

private:
    /// A load of one caller, without its panel type.
    struct Request {
        std::shared_ptr<Kestrune::IAsynchronousOperationFailure> failure;
        Engine::Action<const std::shared_ptr<FrameworkPanel>&> complete;
        /// Empty for a preload.
        Engine::Action<const std::shared_ptr<FrameworkPanel>&, bool> setup;
        bool loadActive = true;
    };
    /// A framework load under way and the callers that share it.
    struct PendingLoad {
        std::type_index panelType = typeid(void);
        std::string panelTypeName;
        std::vector<std::shared_ptr<Request>> sharers;
    };

    template <typename TPanel>
    static std::shared_ptr<Request> MakeRequest(std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                                SetupAction<TPanel> setupAction, bool loadActive);
    /// The open panel of that name; null when none.
    std::shared_ptr<FrameworkPanel> FindOpenPanel(const std::string& panelName) const;
    /// The readable name of a panel class.
    static std::string PanelTypeName(const std::type_info& type);
    /// Reports the type mismatch to the caller and throws it.
    [[noreturn]] static void RefuseMismatch(const Request& request, const std::string& previous, const std::string& requested);
    std::shared_ptr<IHandle> Reuse(const std::string& panelName, const std::shared_ptr<Panel>& panel, std::shared_ptr<Request> request,
                                   const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistLoadedScene);
    std::shared_ptr<IHandle> Share(const std::string& panelName, std::shared_ptr<Request> request, const std::shared_ptr<IHandle>& parentHandle,
                                   Engine::Action<> finaliseAction, bool persistLoadedScene);
    /// The framework load's operation: the first-load step for `request`, then the sharers' recycle steps.
    std::shared_ptr<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<FrameworkPanel>>> BeginLoad(const std::string& panelName,
                                                                                                       std::type_index panelType,
                                                                                                       std::string panelTypeName,
                                                                                                       std::shared_ptr<Request> request);
    static void FirstLoadStep(const std::shared_ptr<Panel>& panel, const Request& request);
    static void RecycleStep(const std::shared_ptr<Panel>& panel, const Request& request);

    Engine::Ref<TemplateDataManager> dataManager_;
    Engine::Ref<Kestrune::Ui::UiSoundManager> soundManager_;
    std::unordered_map<std::string, PendingLoad> pendingLoads;
};

// ---- templates ----

template <typename TPanel>
std::shared_ptr<TemplateUiManager::Request> TemplateUiManager::MakeRequest(
    std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation, SetupAction<TPanel> setupAction, bool loadActive) {
    auto request = std::make_shared<Request>();
    request->failure = operation;
    request->complete = [operation](const std::shared_ptr<FrameworkPanel>& panel) { operation->OnComplete(std::static_pointer_cast<TPanel>(panel)); };
    if (setupAction)
        request->setup = [setupAction](const std::shared_ptr<FrameworkPanel>& panel, bool recycled) {
            setupAction(std::static_pointer_cast<TPanel>(panel), recycled);
        };
    request->loadActive = loadActive;
    return request;
}

template <typename TPanel>
std::shared_ptr<TemplateUiManager::IHandle> TemplateUiManager::Load(
    const std::string& panelName, std::shared_ptr<Kestrune::IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
    const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistLoadedScene, SetupAction<TPanel> setupAction,
    bool loadActive) {
    static_assert(std::is_base_of_v<Panel, TPanel>, "a template panel derives from TemplateUiManager::Panel");
    if (!operation) throw Engine::ArgumentNullException("operation");
    std::shared_ptr<Request> request = MakeRequest<TPanel>(operation, std::move(setupAction), loadActive);
    if (const std::shared_ptr<FrameworkPanel> open = FindOpenPanel(panelName)) {
        const std::shared_ptr<TPanel> typed = std::dynamic_pointer_cast<TPanel>(open);
        if (!typed) RefuseMismatch(*request, PanelTypeName(typeid(*open)), PanelTypeName(typeid(TPanel)));
        return Reuse(panelName, typed, std::move(request), parentHandle, std::move(finaliseAction), persistLoadedScene);
    }
    if (const auto pending = pendingLoads.find(panelName); pending != pendingLoads.end()) {
        if (pending->second.panelType != std::type_index(typeid(TPanel)))
            RefuseMismatch(*request, pending->second.panelTypeName, PanelTypeName(typeid(TPanel)));
        return Share(panelName, std::move(request), parentHandle, std::move(finaliseAction), persistLoadedScene);
    }
    const auto shared = BeginLoad(panelName, typeid(TPanel), PanelTypeName(typeid(TPanel)), request);
    auto typedOperation = std::make_shared<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TPanel>>>(
        [shared](const std::shared_ptr<TPanel>& panel) { shared->OnComplete(panel); }, shared);
    try {
        return Kestrune::Ui::UiManager::Load<TPanel>(panelName, typedOperation, parentHandle, std::move(finaliseAction), persistLoadedScene, true);
    } catch (...) {
        pendingLoads.erase(panelName);
        throw;
    }
}

} // namespace Template
