#pragma once
// The manager through which all panels are opened and closed. A panel is a scene loaded additively
// by name whose root carries a UiPanel; loading initialises its data storages, wraps the scene in a
// Panel owned by the manager and announces it. The manager also owns the UI's one event system,
// blocks UI input while a panel loads or a caller holds a token, reports after every frame whether
// opaque UI covers the screen, routes button sounds and formats short numbers and times.
//
// Loading a panel (Load):
//   1. Refused at once when a panel of that name is open. Otherwise an input-block token is taken.
//   2. The scene loads through the asset manager. A cancel, failure or exception goes to the
//      caller's operation; the token is released in every case.
//   3. On arrival the panel root is checked (UiPanel, its dataStorage, eventSystem and secondary
//      list) before anything is initialised; then the primary storage, the panel's own event system
//      is destroyed, and each shared storage not yet initialised by another panel is initialised.
//      Any failure here reaches the caller as an exception, shuts down the storages this load
//      initialised, unloads the scene and releases the token.
//   4. The Panel is made, entered by name, blocked, handed to the caller; its token is released one
//      frame later (so input stays blocked until one frame after the last of several loads); then
//      NotificationUiPanel(Opened).
// Closing: the panel's shutdown deactivates its scene, stops its delayed actions (releasing the
// tokens of blocked ones), leaves the dictionaries, announces Closed and shuts down and unloads its
// primary storage; then Close unloads the scene.

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "framework/core/assetmanagement/IAssetManagerHandle.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IAsynchronousOperation.h"
#include "framework/core/managers/ManagedObject.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/scenemanagement/IScene.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "ui/data/UiDataStorage.h"
#include "ui/data/UiDataStorageAsset.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiSoundManager.h"

namespace Engine {
class Material;
}

namespace Engine::UI {
class Canvas;
class EventSystem;
class GraphicRaycaster;
} // namespace Engine::UI

namespace Kestrune {
class CacheManager;
namespace AssetManagement {
class AssetManager;
}
} // namespace Kestrune

namespace Kestrune::Ui {

class GraphicRaycaster;
class Occluder;
class StandaloneInputModuleExtended;
class UiPanel;
class UiDataStorageNodeList;

/// What scene objects ask of the UI manager.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    /// The sound manager that plays the UI's sounds; null when there is none.
    virtual Engine::Ref<UiSoundManager> SoundManager() const = 0;
};

/// The manager of the UI's panels (see the top of this header).
class UiManager : public Kestrune::Manager, public IUiManager {
    ENGINE_COMPONENT(UiManager, Kestrune::Manager)
    ENGINE_INTERFACES(IUiManager);

public:
    /// The class's logging category.
    static constexpr const char* LogCategory = "Kestrune.Ui.UiManager";
    /// The suffixes of ShortValue: thousands, millions, billions, trillions, then AA to ZZ.
    static const std::array<std::string, 30> StringSuffixes;

    using IHandle = AssetManagement::IAssetManagerHandle;
    using IScene = SceneManagement::IScene;

    /// A token that keeps UI input blocked until it is disposed.
    class InputBlocker {
    public:
        explicit InputBlocker(Engine::Ref<UiManager> manager) : Manager(std::move(manager)) {}
        InputBlocker(const InputBlocker&) = delete;
        InputBlocker& operator=(const InputBlocker&) = delete;
        /// Releases the block; InvalidOperationException when already disposed.
        void Dispose();
        bool Disposed() const { return disposed; }

        Engine::Ref<UiManager> Manager;

    private:
        bool disposed = false;
    };

    /// One open panel, owned by the manager.
    class Panel : public ManagedObject<UiManager> {
        ENGINE_REFLECTED(Panel, ManagedObject<UiManager>)

    public:
        Panel(std::shared_ptr<IScene> scene, Engine::Ref<UiDataStorage> data, std::vector<Engine::Ref<UiDataStorage>> secondaryDataList);
        ~Panel() override;

        std::shared_ptr<IScene> Scene;
        Engine::Ref<UiDataStorage> Data;
        std::vector<Engine::Ref<UiDataStorage>> SecondaryDataList;
        std::vector<Engine::Ref<Occluder>> occluderList;
        std::vector<Engine::Ref<GraphicRaycaster>> raycasterList;
        std::vector<Engine::Ref<Engine::UI::GraphicRaycaster>> legacyRaycasterList;
        std::vector<Engine::Ref<Engine::UI::Canvas>> canvasList;
        /// Loaded to outlive scene changes.
        bool persistent = false;

        /// The scene's name, the name the panel was loaded under.
        std::string Name() const;
        /// Some canvas of the panel renders in camera or world space.
        bool HasCameraCanvas() const;
        /// Closes the panel through its manager.
        void Close();
        /// Activates or deactivates the panel scene's objects.
        void SceneSetActive(bool active);
        /// Disables (blocked) or enables every raycaster of the panel.
        void BlockInput(bool blocked);
        /// Whether any of the panel's own raycasters hits something at the screen position.
        bool IsTouchOver(const Engine::Vector2& position) const;
        /// The bounding box of the occluders' screen rectangles; false and an empty one when none reports.
        bool GetOcclusionArea(Engine::Rect& area) const;

        /// Runs the action after `delay` seconds of the manager's DeltaTime (at once for 0 or less).
        void DelayedAction(float delay, Engine::Action<> action);
        /// The same, with input blocked until the action has run (or the panel shut down).
        void DelayedActionBlocked(float delay, Engine::Action<> action);

        /// Among the T nodes of the primary storage: none gives null, one gives it whatever its
        /// identifier, several give the first with that identifier (null when none); several with an
        /// empty identifier are an ArgumentException.
        template <typename T>
        Engine::Ref<T> GetPanelData(const std::string& identifier = {}) const {
            return PickPanelData<T>(Data ? Data->template GetDataStorage<T>() : std::vector<Engine::Ref<T>>(), identifier);
        }
        /// The same over the T nodes of every secondary storage, in list order.
        template <typename T>
        Engine::Ref<T> GetSecondaryPanelData(const std::string& identifier = {}) const {
            std::vector<Engine::Ref<T>> candidates;
            for (const Engine::Ref<UiDataStorage>& storage : SecondaryDataList)
                if (storage)
                    for (const Engine::Ref<T>& node : storage->template GetDataStorage<T>()) candidates.push_back(node);
            return PickPanelData<T>(candidates, identifier);
        }
        /// The first T node of the primary asset with that identifier (and that custom identifier
        /// unless it is empty); null when none.
        template <typename T>
        Engine::Ref<T> FindDataStorageNode(const std::string& identifier, const std::string& customIdentifier = {}) const {
            for (const Engine::Ref<UiDataStorageNode>& node : PrimaryNodes())
                if (T* typed = dynamic_cast<T*>(node.TryGet()))
                    if (typed->identifier == identifier && (customIdentifier.empty() || typed->customIdentifier == customIdentifier))
                        return Engine::Ref<T>(typed);
            return {};
        }
        /// Every T node of the primary asset with that identifier, in order.
        template <typename T>
        std::vector<Engine::Ref<T>> FindDataStorageNodeList(const std::string& identifier) const {
            std::vector<Engine::Ref<T>> found;
            for (const Engine::Ref<UiDataStorageNode>& node : PrimaryNodes())
                if (T* typed = dynamic_cast<T*>(node.TryGet()))
                    if (typed->identifier == identifier) found.emplace_back(typed);
            return found;
        }

        /// Deactivates the scene, stops the delayed actions (releasing their tokens), leaves the
        /// manager's dictionaries, announces Closed, shuts down and unloads the primary storage.
        void OnShutdown() override;
        /// Empty here.
        virtual void OnPause(bool paused);

    private:
        struct DelayedEntry {
            Engine::RoutineHandle routine;
            std::shared_ptr<InputBlocker> token;
        };

        template <typename T>
        static Engine::Ref<T> PickPanelData(const std::vector<Engine::Ref<T>>& candidates, const std::string& identifier) {
            if (candidates.empty()) return {};
            if (candidates.size() == 1) return candidates.front();
            if (identifier.empty()) {
                std::vector<const UiDataStorageNode*> nodes;
                for (const Engine::Ref<T>& node : candidates) nodes.push_back(node.TryGet());
                ThrowTwoConfigs(nodes);
            }
            for (const Engine::Ref<T>& node : candidates)
                if (node && node->identifier == identifier) return node;
            return {};
        }
        [[noreturn]] static void ThrowTwoConfigs(const std::vector<const UiDataStorageNode*>& nodes);
        std::vector<Engine::Ref<UiDataStorageNode>> PrimaryNodes() const;
        void StartDelayed(float delay, Engine::Action<> action, std::shared_ptr<InputBlocker> token);
        static Engine::Routine DelayedActionRoutine(Engine::Ref<UiManager> manager, float delay, Engine::Action<> action,
                                                    std::shared_ptr<InputBlocker> token);

        /// The routines started by DelayedAction and DelayedActionBlocked, with the tokens of the latter.
        std::vector<DelayedEntry> delayedActionSet;
        bool shutDown = false;
    };

    /// The converter that localised UI texts translate through.
    virtual Engine::Ref<ILocalisationConverter> LocalisationConverter() const = 0;

    /// The asset manager, acquired at initialisation.
    Engine::Ref<AssetManagement::AssetManager> AssetManager() const { return assetManager_; }
    /// The cache manager, acquired at initialisation.
    Engine::Ref<Kestrune::CacheManager> CacheManager() const { return cacheManager_; }
    /// The extended input module on the manager's event system.
    Engine::Ref<StandaloneInputModuleExtended> InputModule() const { return inputModule_; }
    /// The manager's event system.
    Engine::Ref<Engine::UI::EventSystem> UiEventSystem() const { return uiEventSystem; }
    /// The default greyscale UI material, once LoadDefaultAssets has loaded it.
    Engine::Ref<Engine::Material> GreyscaleMaterial() const { return greyscaleMaterial_; }
    /// Whether opaque UI covered the screen at the end of the last frame.
    bool IsScreenOccluded() const { return isScreenOccluded_; }

    /// Loads the panel scene panelName + PanelSuffix() (see the top of this header) and answers the
    /// load's handle. InvalidOperationException when a panel of that name is open.
    template <typename TPanel = Panel>
    std::shared_ptr<IHandle> Load(const std::string& panelName, std::shared_ptr<IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                  const std::shared_ptr<IHandle>& parentHandle = nullptr, Engine::Action<> finaliseAction = nullptr,
                                  bool persistLoadedScene = false, bool enable = true);
    /// Releases the panel (its shutdown runs) and unloads its scene.
    virtual void Close(const std::shared_ptr<Panel>& panel);
    /// The open panel of that name. KeyNotFoundException when none is open.
    std::shared_ptr<Panel> GetPanelByName(const std::string& name) const;
    /// Activates or deactivates a panel's scene objects.
    void SetActive(const std::shared_ptr<Panel>& panel, bool active);
    /// Appended to a panel name to form its scene name; "" here.
    virtual std::string PanelSuffix() const { return {}; }
    /// The operation that receives the scene of a loading panel; a fresh empty one here.
    virtual std::shared_ptr<DefaultAsynchronousOperation<std::shared_ptr<IScene>>> CreateUiLoadingOperation(bool enable);
    /// Some open panel has a camera or world-space canvas.
    bool HasCameraCanvas() const;
    /// The open panels, in the order they opened.
    std::vector<std::shared_ptr<Panel>> OpenPanels() const;

    /// True while input is blocked, else whether the event system has a pointer over UI.
    virtual bool IsHandlingInput();
    /// The same for one pointer.
    virtual bool IsHandlingInput(std::int32_t pointerId);
    /// Loads the default greyscale material (kept across scene changes).
    virtual void LoadDefaultAssets();
    /// Whether the default assets are loaded.
    virtual bool Ready() const { return static_cast<bool>(greyscaleMaterial_); }

    /// The bounding box of every open panel's occlusion area; false when none reports.
    bool GetOcclusionArea(Engine::Rect& area) const;
    /// There is an occlusion area and it overlaps the rectangle (edges compared strictly).
    bool IsRectangleOccluded(const Engine::Rect& rectangle) const;

    /// The time base of UI animations and counters: the capped unscaled frame time times timeScale.
    float DeltaTime() const;
    /// Raises SoundHasTriggered and plays the sound at volume 1; nothing for None.
    void TriggerSound(UiSoundManager::ButtonSound sound, const std::string& identifier);
    /// True at most once per rendered frame, so one touch presses one button.
    bool AcquireSingleTouch();
    /// Raises LanguageHasChanged; localised texts re-read on it.
    void LanguageChanged();

    /// A new token; input stays blocked until every token is disposed. The caller owns it.
    std::unique_ptr<InputBlocker> BlockInput();
    /// Input is currently blocked by a live token.
    bool InputBlocked() const { return blockInputReferenceCount > 0; }

    /// `value` with a suffix once it has five or more digits (12345 gives 12.3K); shorter values are
    /// written with `shortFormat`.
    static std::string ShortValue(double value, const std::string& shortFormat);
    /// Writes a time such as 2h 5m, 5m 3s, 42s or 15m into `builder`, which is cleared first.
    static void FormatTimeDynamic(std::string& builder, float seconds, std::int32_t minutesThreshold);
    /// The time span of that many seconds written with a time-span format ("hh\\:mm\\:ss").
    static std::string FormatTime(double seconds, const std::string& format);

    /// Raised when the language changed.
    Engine::Event<> LanguageHasChanged;
    /// Raised by TriggerSound with the sound and the identifier of what triggered it.
    Engine::Event<UiSoundManager::ButtonSound, const std::string&> SoundHasTriggered;

    // ---- List elements (UiManagerLists.cpp) ----
    /// Adds an entry to `list`: clones its element into the panel's primary data asset under the
    /// short name of `elementType` (the element's own class when not given) with that custom
    /// identifier, maps element to clone, appends the clone (disabled when asked) and remaps the
    /// clone's references to the nodes cloned with it. Without a map a new one is made; a caller's
    /// map must not hold the element yet (ArgumentException, before anything is cloned).
    /// ArgumentNullException for a null panel or list; InvalidOperationException for a panel
    /// without primary data or a list without an element.
    static Engine::Ref<UiDataStorageNode> CloneListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                                           const std::string& customIdentifier, bool disabled);
    static Engine::Ref<UiDataStorageNode> CloneListElement(UiDataStorageNode::ReferenceMap& referenceMap, const std::shared_ptr<Panel>& panel,
                                                           const Engine::Ref<UiDataStorageNodeList>& list, const std::string& customIdentifier,
                                                           bool disabled);
    static Engine::Ref<UiDataStorageNode> CloneListElement(const Engine::Type& elementType, const std::shared_ptr<Panel>& panel,
                                                           const Engine::Ref<UiDataStorageNodeList>& list, const std::string& customIdentifier,
                                                           bool disabled);
    static Engine::Ref<UiDataStorageNode> CloneListElement(UiDataStorageNode::ReferenceMap& referenceMap, const Engine::Type& elementType,
                                                           const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                                           const std::string& customIdentifier, bool disabled);
    /// The same with T as the class; InvalidCastException, before anything is cloned, when the
    /// element is not a T.
    template <typename T>
    static Engine::Ref<T> CloneListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                           const std::string& customIdentifier, bool disabled) {
        UiDataStorageNode::ReferenceMap referenceMap;
        return CloneListElement<T>(referenceMap, panel, list, customIdentifier, disabled);
    }
    template <typename T>
    static Engine::Ref<T> CloneListElement(UiDataStorageNode::ReferenceMap& referenceMap, const std::shared_ptr<Panel>& panel,
                                           const Engine::Ref<UiDataStorageNodeList>& list, const std::string& customIdentifier, bool disabled) {
        // A clone is of its element's class: an element that is not a T is refused before cloning.
        const Engine::Ref<UiDataStorageNode>& element = ListElement(list);
        if (dynamic_cast<T*>(element.TryGet()) == nullptr) ThrowListElementNotA(element, Engine::TypeOf<T>());
        const Engine::Ref<UiDataStorageNode> clone = CloneListElement(referenceMap, Engine::TypeOf<T>(), panel, list, customIdentifier, disabled);
        return Engine::Ref<T>(dynamic_cast<T*>(clone.TryGet()));
    }
    /// Takes the entry out of `list`, then retires it from the panel's primary data asset, filed
    /// under the short name of `elementType` (the node's own class when not given).
    /// ArgumentNullException for a null panel, list or node.
    static void RemoveListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                  const Engine::Ref<UiDataStorageNode>& node);
    static void RemoveListElement(const Engine::Type& elementType, const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list,
                                  const Engine::Ref<UiDataStorageNode>& node);
    template <typename T>
    static void RemoveListElement(const std::shared_ptr<Panel>& panel, const Engine::Ref<UiDataStorageNodeList>& list, const Engine::Ref<T>& node) {
        RemoveListElement(Engine::TypeOf<T>(), panel, list, Engine::Ref<UiDataStorageNode>(node.TryGet()));
    }
    // ---- end of list elements ----

protected:
    UiManager() = default;

    /// The base step; acquires the asset and cache managers, makes the event system when none is
    /// set and registers the after-frame occlusion pass.
    void OnInitialise() override;
    /// The base step, then every open panel's OnPause.
    void OnPause(bool paused) override;
    /// Shuts down and unloads the shared assets that are not persistent, then the base step
    /// (which disposes the non-persistent panels).
    void OnDeactivate() override;
    /// Ends the occlusion pass, shuts down every shared asset, unloads the persistent panels'
    /// scenes, destroys the event system, then the base step.
    void OnShutdown() override;
    /// The occlusion pass (see IsScreenOccluded).
    Execution::UpdateState OnLateUpdate() override;

    /// Called when the first token is taken and when the last one is disposed; blocks or unblocks
    /// every open panel. Overrides call the base.
    virtual void OnInputBlockedChanged(bool blocked);

    std::int32_t blockInputReferenceCount = 0;
    std::int32_t singleTouchFrame = -1;
    float timeScale = 1.0f;
    /// May be set before initialisation; otherwise the manager makes its own.
    Engine::Ref<Engine::UI::EventSystem> uiEventSystem;

private:
    friend class Panel;

    void ReleaseInputBlock();
    using PanelFactory = Engine::Func<std::shared_ptr<IScene>, Engine::Ref<UiDataStorage>, std::vector<Engine::Ref<UiDataStorage>>, std::shared_ptr<Panel>>;
    /// The untyped body of Load: `complete` hands the made panel to the caller's operation, whose
    /// failure side is `failure`.
    std::shared_ptr<IHandle> LoadPanel(const std::string& panelName, std::shared_ptr<IAsynchronousOperationFailure> failure,
                                       Engine::Action<const std::shared_ptr<Panel>&> complete, PanelFactory create,
                                       const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction, bool persistLoadedScene,
                                       bool enable);
    /// Step 3 of a load; the made panel, or null after a failure that has been reported to `failure`.
    std::shared_ptr<Panel> OpenLoadedPanel(const std::string& panelName, const std::shared_ptr<IScene>& scene, bool persistLoadedScene,
                                           const PanelFactory& create, IAsynchronousOperationFailure& failure);
    void FinishOpening(const std::shared_ptr<Panel>& panel, std::shared_ptr<InputBlocker> token, bool persistLoadedScene);
    void ForgetPanel(const Panel& panel);
    void RequireNotOpen(const std::string& panelName) const;
    static void DisposeToken(const std::shared_ptr<InputBlocker>& token);
    static Engine::Routine DisposeNextFrame(std::shared_ptr<InputBlocker> token);

    Engine::Ref<AssetManagement::AssetManager> assetManager_;
    Engine::Ref<Kestrune::CacheManager> cacheManager_;
    Engine::Ref<StandaloneInputModuleExtended> inputModule_;
    Engine::Ref<Engine::Material> greyscaleMaterial_;
    /// Open panels by name, and the order they opened in.
    std::unordered_map<std::string, std::shared_ptr<Panel>> namePanelDictionary;
    std::unordered_map<const Panel*, std::string> panelNameDictionary;
    std::vector<std::shared_ptr<Panel>> openOrder;
    /// The shared storage assets already initialised, in the order they were.
    std::vector<Engine::Ref<UiDataStorageAsset>> sharedAssetMap;
    bool isScreenOccluded_ = false;
    bool ownsEventSystem = false;

    // ---- List elements (UiManagerLists.cpp) ----
    /// The list's element; ArgumentNullException for a null list, InvalidOperationException for none.
    static const Engine::Ref<UiDataStorageNode>& ListElement(const Engine::Ref<UiDataStorageNodeList>& list);
    [[noreturn]] static void ThrowListElementNotA(const Engine::Ref<UiDataStorageNode>& clone, const Engine::Type& target);
    // ---- end of list elements ----
};

// ---- templates ----

template <typename TPanel>
std::shared_ptr<UiManager::IHandle> UiManager::Load(const std::string& panelName,
                                                    std::shared_ptr<IAsynchronousOperation<std::shared_ptr<TPanel>>> operation,
                                                    const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction,
                                                    bool persistLoadedScene, bool enable) {
    static_assert(std::is_base_of_v<Panel, TPanel>, "a panel class derives from UiManager::Panel");
    if (!operation) throw Engine::ArgumentNullException("asynchronousOperation");
    Engine::Action<const std::shared_ptr<Panel>&> complete(
        [operation](const std::shared_ptr<Panel>& panel) { operation->OnComplete(std::static_pointer_cast<TPanel>(panel)); });
    PanelFactory create([this](std::shared_ptr<IScene> scene, Engine::Ref<UiDataStorage> data, std::vector<Engine::Ref<UiDataStorage>> secondary) {
        return std::static_pointer_cast<Panel>(CreateManagedObject<UiManager, TPanel>(std::move(scene), std::move(data), std::move(secondary)));
    });
    return LoadPanel(panelName, operation, std::move(complete), std::move(create), parentHandle, std::move(finaliseAction), persistLoadedScene, enable);
}

} // namespace Kestrune::Ui
