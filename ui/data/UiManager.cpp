/*
 * Opens scenes as panels and keeps the state they share: a count of input blocks, a list of shared
 * assets and three containers of open panels that change together. LoadPanel takes a block and
 * hooks callbacks onto the scene load; OpenLoadedPanel checks, initialises and registers;
 * FinishOpening schedules the block's release. A closing panel's OnShutdown calls ForgetPanel,
 * which undoes the registration. Each late update merges the panels' occluders into one rectangle
 * and announces a change. OnInitialise has to run before a load, because it acquires the asset
 * manager.
 */
#include "ui/data/UiManager.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/TimeSpan.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "framework/core/helper/TimeHelper.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "framework/services/cache/CacheManager.h"
#include "framework/services/geometry/RectExtensions.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/NotificationUiPanel.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/ScreenHasBecomeOccludedByUiNotification.h"
#include "ui/widgets/ScreenHasStoppedBeingOccludedByUiNotification.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"
#include "ui/widgets/UiPanel.h"

namespace Kestrune::Ui {

namespace {

/// Releases a token when the scope ends, however it ends.
struct TokenRelease {
    std::shared_ptr<UiManager::InputBlocker> token;
    ~TokenRelease() {
        // A token already returned is skipped, because a second Dispose throws, and an exception
        // leaving a destructor ends the program.
        if (token && !token->Disposed()) token->Dispose();
    }
};

/// Unloads a scene that a failed load leaves behind; a scene that cannot be unloaded stays.
void UnloadQuietly(const std::shared_ptr<SceneManagement::IScene>& scene) {
    if (!scene) return;
    // The load's own error is still to be reported, so an exception from the unload is swallowed
    // here rather than replacing it.
    try {
        scene->Unload(true);
    } catch (...) {
    }
}

} // namespace

// ShortValue picks an entry by the number of three-digit groups cut off, less one, so the order
// matters: K at index 0 stands for one group and ZZ at index 29 for thirty.
const std::array<std::string, 30> UiManager::StringSuffixes = {
    "K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK",
    "LL", "MM", "NN", "OO", "PP", "QQ", "RR", "SS", "TT", "UU", "VV", "WW", "XX", "YY", "ZZ"};

// ---- InputBlocker ----

void UiManager::InputBlocker::Dispose() {
    if (disposed) throw Engine::InvalidOperationException("DisableHandle has already been disposed");
    // A token may outlive its manager; then there is no count to lower and it is just marked as
    // disposed.
    if (UiManager* manager = Manager.TryGet()) manager->ReleaseInputBlock();
    disposed = true;
}

// ---- Panel ----

UiManager::Panel::Panel(std::shared_ptr<IScene> scene, Engine::Ref<UiDataStorage> data, std::vector<Engine::Ref<UiDataStorage>> secondaryDataList)
    : Scene(std::move(scene)), Data(std::move(data)), SecondaryDataList(std::move(secondaryDataList)) {}

UiManager::Panel::~Panel() = default;

std::string UiManager::Panel::Name() const { return Scene ? Scene->Name() : std::string(); }

bool UiManager::Panel::HasCameraCanvas() const {
    return std::any_of(canvasList.begin(), canvasList.end(), [](const Engine::Ref<Engine::UI::Canvas>& canvas) {
        return canvas && canvas->renderMode() != Engine::UI::RenderMode::ScreenSpaceOverlay;
    });
}

void UiManager::Panel::Close() {
    UiManager* manager = Manager().TryGet();
    if (manager == nullptr) throw Engine::InvalidOperationException("The panel is not open: " + Name());
    // The manager's Close wants a shared pointer, which is recovered from the object's own weak
    // reference. If nothing owns the panel any more the result is null, and Close throws
    // ArgumentNullException.
    manager->Close(std::dynamic_pointer_cast<Panel>(weak_from_this().lock()));
}

void UiManager::Panel::SceneSetActive(bool active) {
    if (Scene) Scene->SetActive(active);
}

void UiManager::Panel::BlockInput(bool blocked) {
    // Switches the raycasters without touching the manager's token count, so the next time that
    // count leaves or reaches zero it overrides what was set here.
    for (const Engine::Ref<Engine::UI::GraphicRaycaster>& raycaster : legacyRaycasterList)
        if (raycaster) raycaster->SetEnabled(!blocked);
    for (const Engine::Ref<GraphicRaycaster>& raycaster : raycasterList)
        if (raycaster) raycaster->SetEnabled(!blocked);
}

bool UiManager::Panel::IsTouchOver(const Engine::Vector2& position) const {
    const Engine::Ref<UiManager> manager = Manager();
    const Engine::Ref<Engine::UI::EventSystem> eventSystem = manager ? manager->UiEventSystem() : Engine::Ref<Engine::UI::EventSystem>();
    std::vector<Engine::UI::RaycastResult> results;
    // Only raycasterList is asked, so a spot covered by nothing but a legacy raycaster gives
    // false.
    for (const Engine::Ref<GraphicRaycaster>& raycaster : raycasterList)
        if (raycaster) raycaster->Raycast(position, eventSystem, results);
    return !results.empty();
}

bool UiManager::Panel::GetOcclusionArea(Engine::Rect& area) const {
    area = Engine::Rect();
    bool found = false;
    for (const Engine::Ref<Occluder>& occluder : occluderList) {
        Engine::Rect reported;
        if (!occluder || !occluder->GetOccludedArea(reported)) continue;
        // The first reported rectangle replaces the empty start value, since a union with that
        // would stretch the box to the origin. The result is a bounding box: occluders spanning x
        // 100 to 200 and 300 to 400 give 100 to 400, gap included.
        area = found ? RectExtensions::Union(area, reported) : RectExtensions::NonInverted(reported);
        found = true;
    }
    return found;
}

void UiManager::Panel::DelayedAction(float delay, Engine::Action<> action) { StartDelayed(delay, std::move(action), nullptr); }

void UiManager::Panel::DelayedActionBlocked(float delay, Engine::Action<> action) {
    UiManager* manager = Manager().TryGet();
    if (manager == nullptr) throw Engine::InvalidOperationException("The panel is not open: " + Name());
    // Input is blocked from this call on, not from the end of the delay. StartDelayed takes over
    // the token and returns it when it refuses the action or the routine fails to start.
    StartDelayed(delay, std::move(action), std::shared_ptr<InputBlocker>(manager->BlockInput()));
}

void UiManager::Panel::StartDelayed(float delay, Engine::Action<> action, std::shared_ptr<InputBlocker> token) {
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager || shutDown) {
        // The token was taken before this check, so it must go back before the throw or input
        // would stay blocked.
        DisposeToken(token);
        throw Engine::InvalidOperationException("The panel is not open: " + Name());
    }
    // Finished routines leave the set as new ones come, so it holds only what may still run.
    std::erase_if(delayedActionSet, [](const DelayedEntry& entry) { return !entry.routine.IsRunning(); });
    Engine::RoutineHandle routine;
    try {
        routine = manager->StartRoutine(DelayedActionRoutine(manager, delay, std::move(action), token));
    } catch (...) {
        DisposeToken(token);
        throw;
    }
    // The routine may already be over, as with a delay of 0, and its action may even have shut the
    // panel down. In both cases nothing is left to stop later, so no entry is stored.
    if (!shutDown && routine.IsRunning()) delayedActionSet.push_back(DelayedEntry{routine, std::move(token)});
}

Engine::Routine UiManager::Panel::DelayedActionRoutine(Engine::Ref<UiManager> manager, float delay, Engine::Action<> action,
                                                       std::shared_ptr<InputBlocker> token) {
    // Time is subtracted before each yield. With a delay of 0.05 and frames of 0.02 the rest goes
    // 0.03, 0.01, -0.01, so the routine yields three times and acts on the next resume. While
    // timeScale is 0 the rest does not shrink and the action keeps waiting.
    while (delay > 0.0f) {
        delay -= manager->DeltaTime();
        co_yield nullptr;
    }
    // The token goes even when the action throws.
    const TokenRelease release{std::move(token)};
    if (action) action();
}

void UiManager::Panel::OnShutdown() {
    if (!shutDown) {
        // Set before any other step, so an action or listener running during the shutdown cannot
        // start a new delayed action, and a repeated call goes straight to the base.
        shutDown = true;
        const Engine::Ref<UiManager> manager = Manager();
        SceneSetActive(false);
        // A blocked action that will never run gives its token back here, or input stays blocked.
        std::vector<DelayedEntry> pending = std::move(delayedActionSet);
        delayedActionSet.clear();
        for (DelayedEntry& entry : pending) {
            if (manager && entry.routine.IsRunning()) manager->StopRoutine(entry.routine);
            // A routine stopped while waiting has not reached its TokenRelease yet, so the entry's
            // copy is what returns the token. If the routine did return it, DisposeToken does
            // nothing.
            DisposeToken(entry.token);
        }
        // Closed is triggered inside this call, while Data is still initialised. Moving it below
        // the storage's shutdown would hand listeners a panel whose data is gone.
        if (UiManager* owner = manager.TryGet()) owner->ForgetPanel(*this);
        // Secondary storages are left alone because other panels may list the same assets; those
        // stay with the manager in sharedAssetMap.
        if (Data && Data->UiAsset()) {
            Data->Shutdown();
            Data->Unload();
        }
    }
    ManagedObject<UiManager>::OnShutdown();
}

void UiManager::Panel::OnPause(bool paused) { static_cast<void>(paused); }

void UiManager::Panel::ThrowTwoConfigs(const std::vector<const UiDataStorageNode*>& nodes) {
    std::string list;
    for (const UiDataStorageNode* node : nodes) {
        // The separator precedes every entry but the first, giving a list such as Type[left],
        // Type[right], from which the caller can see the identifiers to choose from.
        if (!list.empty()) list += ", ";
        if (node != nullptr) list += node->GetType().Name() + "[" + node->identifier + "]";
    }
    throw Engine::ArgumentException("There are two configs in the data and no identifier was specified: " + list);
}

std::vector<Engine::Ref<UiDataStorageNode>> UiManager::Panel::PrimaryNodes() const {
    const Engine::Ref<UiDataStorageAsset> asset = Data ? Data->UiAsset() : Engine::Ref<UiDataStorageAsset>();
    return asset ? asset->UiDataStorage() : std::vector<Engine::Ref<UiDataStorageNode>>();
}

// ---- UiManager: lifecycle ----

void UiManager::OnInitialise() {
    Manager::OnInitialise();
    assetManager_ = Initialiser()->AcquireManager<AssetManagement::AssetManager>();
    cacheManager_ = Initialiser()->AcquireManager<Kestrune::CacheManager>();
    // An event system set beforehand is reused and gets the extended input module only if it lacks
    // one. Otherwise a holder object is made that survives scene changes, since panels of
    // different scenes depend on it.
    if (!uiEventSystem) {
        const Engine::Ref<Engine::SceneObject> holder = Engine::SceneObject::Create("UiManagerEventSystem");
        Engine::Object::DontDestroyOnLoad(holder);
        uiEventSystem = holder->AddComponent<Engine::UI::EventSystem>();
        inputModule_ = holder->AddComponent<StandaloneInputModuleExtended>();
        ownsEventSystem = true;
    } else {
        inputModule_ = uiEventSystem->GetComponent<StandaloneInputModuleExtended>();
        if (!inputModule_) inputModule_ = uiEventSystem->sceneObject()->AddComponent<StandaloneInputModuleExtended>();
    }
    RegisterForUpdate(Execution::UpdateType::LateUpdate);
}

void UiManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // OpenPanels returns a copy, so a panel that closes itself or another one in OnPause does not
    // disturb this loop.
    for (const std::shared_ptr<Panel>& panel : OpenPanels()) panel->OnPause(paused);
}

void UiManager::OnDeactivate() {
    std::vector<Engine::Ref<UiDataStorageAsset>> kept;
    for (const Engine::Ref<UiDataStorageAsset>& asset : sharedAssetMap) {
        if (!asset) continue;
        // A persistent asset keeps its place in the list, so the next panel that lists it finds it
        // there and does not initialise it a second time.
        if (asset->Persistent()) {
            kept.push_back(asset);
            continue;
        }
        asset->Shutdown();
        asset->Unload();
    }
    sharedAssetMap = std::move(kept);
    Manager::OnDeactivate();
}

void UiManager::OnShutdown() {
    if (IsRegisteredForUpdate(Execution::UpdateType::LateUpdate)) UnregisterForUpdate(Execution::UpdateType::LateUpdate);
    // Moved to a local list first, so the member is already empty while the assets shut down.
    const std::vector<Engine::Ref<UiDataStorageAsset>> shared = std::move(sharedAssetMap);
    sharedAssetMap.clear();
    for (const Engine::Ref<UiDataStorageAsset>& asset : shared) {
        if (!asset) continue;
        asset->Shutdown();
        asset->Unload();
    }
    // Persistent scenes do not go away with a scene change, so they are unloaded explicitly.
    for (const std::shared_ptr<Panel>& panel : OpenPanels())
        if (panel->persistent && panel->Scene) panel->Scene->Unload(true);
    // An event system authored on the manager's own object goes with the manager.
    if (uiEventSystem && (ownsEventSystem || uiEventSystem->sceneObject() != sceneObject())) Engine::Object::Destroy(uiEventSystem->sceneObject());
    uiEventSystem = nullptr;
    inputModule_ = nullptr;
    Manager::OnShutdown();
}

Execution::UpdateState UiManager::OnLateUpdate() {
    const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    const bool occluded = IsRectangleOccluded(screen);
    if (occluded != isScreenOccluded_) {
        // Stored first, so a listener that throws does not make every later frame announce it again.
        isScreenOccluded_ = occluded;
        // The new state is stored either way. If there is no notification manager at this moment,
        // the change is not announced later, because the next frame sees no difference.
        if (notificationManager()) {
            if (occluded) Trigger(ScreenHasBecomeOccludedByUiNotification());
            else Trigger(ScreenHasStoppedBeingOccludedByUiNotification());
        }
    }
    return Execution::UpdateState::Updating;
}

// ---- UiManager: panels ----

void UiManager::RequireNotOpen(const std::string& panelName) const {
    if (namePanelDictionary.contains(panelName)) throw Engine::InvalidOperationException("The panel is already open: " + panelName);
}

void UiManager::DisposeToken(const std::shared_ptr<InputBlocker>& token) {
    // Null tokens, as from an unblocked delayed action, and tokens already returned are both
    // ignored, so several clean-up paths may call this for the same token.
    if (token && !token->Disposed()) token->Dispose();
}

Engine::Routine UiManager::DisposeNextFrame(std::shared_ptr<InputBlocker> token) {
    // The token goes back when this object is destroyed: after the one resume, or earlier if the
    // suspended routine itself is destroyed.
    const TokenRelease release{std::move(token)};
    co_yield nullptr;
}

std::shared_ptr<UiManager::IHandle> UiManager::LoadPanel(const std::string& panelName, std::shared_ptr<IAsynchronousOperationFailure> failure,
                                                         Engine::Action<const std::shared_ptr<Panel>&> complete, PanelFactory create,
                                                         const std::shared_ptr<IHandle>& parentHandle, Engine::Action<> finaliseAction,
                                                         bool persistLoadedScene, bool enable) {
    RequireNotOpen(panelName);
    if (!assetManager_) throw Engine::InvalidOperationException("The UI manager has no asset manager: it has not been initialised");
    const std::shared_ptr<DefaultAsynchronousOperation<std::shared_ptr<IScene>>> loading = CreateUiLoadingOperation(enable);
    // Taken before the load is requested and shared by all four callbacks below, so whichever
    // outcome arrives can return it.
    const std::shared_ptr<InputBlocker> token(BlockInput());
    const Engine::Ref<UiManager> self(this);
    // Handlers are added with +=, so those that an override of CreateUiLoadingOperation has
    // attached stay in place. The callback holds a Ref and tests it, because the load can finish
    // after the manager is gone.
    loading->completionAction += [self, panelName, failure, complete, create, persistLoadedScene, token](const std::shared_ptr<IScene>& scene) {
        UiManager* manager = self.TryGet();
        if (manager == nullptr) {
            DisposeToken(token);
            return;
        }
        const std::shared_ptr<Panel> panel = manager->OpenLoadedPanel(panelName, scene, persistLoadedScene, create, *failure);
        // A null panel means that the failure has already been reported and the scene unloaded;
        // the token is all that is left to clear up.
        if (!panel) {
            DisposeToken(token);
            return;
        }
        // The token's release is arranged before the caller's code runs, so an exception from
        // complete cannot leave input blocked.
        manager->FinishOpening(panel, token, persistLoadedScene);
        complete(panel);
        if (manager->notificationManager()) manager->Trigger(NotificationUiPanel(panel, NotificationUiPanel::State::Opened));
    };
    loading->cancelAction += [failure, token] {
        // The guard returns the token after the caller's handler has run, even if that throws. The
        // exception and failure handlers below rely on the same order.
        const TokenRelease release{token};
        failure->OnCancel();
    };
    loading->exceptionAction += [failure, token](std::exception_ptr exception) {
        const TokenRelease release{token};
        failure->OnException(std::move(exception));
    };
    loading->failedAction += [failure, token](std::shared_ptr<IError> error) {
        const TokenRelease release{token};
        failure->OnFailed(std::move(error));
    };
    try {
        return assetManager_->LoadAssetScene(panelName + PanelSuffix(), loading, parentHandle, std::move(finaliseAction), persistLoadedScene);
    } catch (...) {
        // After a throw no callback can be counted on, so the token is returned directly; if one
        // did run and returned it, this has no effect.
        DisposeToken(token);
        throw;
    }
}

std::shared_ptr<UiManager::Panel> UiManager::OpenLoadedPanel(const std::string& panelName, const std::shared_ptr<IScene>& scene,
                                                             bool persistLoadedScene, const PanelFactory& create,
                                                             IAsynchronousOperationFailure& failure) {
    // Everything is checked before anything is initialised; whatever was initialised before a
    // later step failed is shut down again, and the scene goes.
    std::vector<Engine::Ref<UiDataStorage>> initialised;
    // Records what this load adds to sharedAssetMap, so a roll-back takes out those entries and
    // leaves the ones other panels brought in.
    std::vector<Engine::Ref<UiDataStorageAsset>> addedShared;
    std::exception_ptr error;
    try {
        // Checked again on arrival: two loads of one name can both pass the check in LoadPanel
        // while neither is open, and the second to arrive must fail here.
        RequireNotOpen(panelName);
        Engine::Ref<UiPanel> root;
        if (scene)
            for (const Engine::Ref<Engine::SceneObject>& object : scene->RootSceneObjectList())
                if (object && (root = object->GetComponent<UiPanel>())) break;
        // A null scene ends here too, because then no root was searched.
        if (!root) throw Engine::InvalidOperationException("Could not find the UiPanel object in the scene: " + panelName);
        if (!root->dataStorage) throw Engine::InvalidOperationException("Panel's dataStorage field is null in the scene: " + panelName);
        if (!root->eventSystem) throw Engine::InvalidOperationException("Panel's eventSystem field is null in scene: " + panelName);
        if (!root->secondaryDataStorageList)
            throw Engine::InvalidOperationException("Panel's secondard data storage node list is null in scene: " + panelName);

        const Engine::Ref<UiManager> self(this);
        root->dataStorage->Initialise(self);
        initialised.push_back(root->dataStorage);
        Engine::Object::Destroy(root->eventSystem->sceneObject());
        for (const Engine::Ref<UiDataStorage>& storage : *root->secondaryDataStorageList) {
            if (!storage) continue;
            const Engine::Ref<UiDataStorageAsset> asset = storage->UiAsset();
            // A shared asset is initialised once, by the first panel that lists it.
            if (asset && std::find(sharedAssetMap.begin(), sharedAssetMap.end(), asset) != sharedAssetMap.end()) continue;
            // Entered before Initialise, so that if it throws the roll-back finds the asset in
            // addedShared and removes it. The storage joins initialised only once its Initialise
            // has returned, so a half-initialised one is not shut down.
            sharedAssetMap.push_back(asset);
            addedShared.push_back(asset);
            storage->Initialise(self);
            initialised.push_back(storage);
        }

        const std::shared_ptr<Panel> panel = create(scene, root->dataStorage, *root->secondaryDataStorageList);
        panel->occluderList = root->occluders;
        panel->raycasterList = root->raycasters;
        panel->legacyRaycasterList = root->legacyRaycasters;
        panel->canvasList = root->canvases;
        panel->persistent = persistLoadedScene;
        // ForgetPanel empties these three containers together: lookup by name, the name of a panel
        // being closed, and the order used for walks over open panels. An entry missing from one
        // would leave them disagreeing.
        namePanelDictionary[panelName] = panel;
        panelNameDictionary[panel.get()] = panelName;
        openOrder.push_back(panel);
        // The load's token was taken before this panel was listed, so OnInputBlockedChanged did
        // not reach it and it is blocked by hand. It is enabled with the others when the count
        // drops to zero.
        panel->BlockInput(true);
        return panel;
    } catch (...) {
        // The error is only stored here; the caller hears of it last, when everything has been
        // undone.
        error = std::current_exception();
    }
    // Runs in reverse, so a storage goes before those initialised ahead of it. Each has its own
    // try block, so one failing shutdown does not keep the rest from running.
    for (auto storage = initialised.rbegin(); storage != initialised.rend(); ++storage) {
        try {
            if (*storage && (*storage)->UiAsset()) (*storage)->Shutdown();
        } catch (...) {
        }
    }
    std::erase_if(sharedAssetMap, [&addedShared](const Engine::Ref<UiDataStorageAsset>& asset) {
        return std::find(addedShared.begin(), addedShared.end(), asset) != addedShared.end();
    });
    UnloadQuietly(scene);
    failure.OnException(error);
    return nullptr;
}

void UiManager::FinishOpening(const std::shared_ptr<Panel>& panel, std::shared_ptr<InputBlocker> token, bool persistLoadedScene) {
    // Released one frame from now, so the panel's first frame still sees input blocked.
    try {
        StartRoutine(DisposeNextFrame(token));
    } catch (...) {
        // If the routine cannot start, input comes back a frame early instead of staying blocked.
        DisposeToken(token);
    }
    if (persistLoadedScene) {
        // The panel object and its scene are kept alive separately, so both have to be persisted.
        PersistManagedObject(panel.get());
        if (panel->Scene) panel->Scene->Persist();
    }
}

void UiManager::ForgetPanel(const Panel& panel) {
    const auto name = panelNameDictionary.find(&panel);
    // A panel that was never registered, or was already forgotten, is ignored, so Closed is not
    // announced twice.
    if (name == panelNameDictionary.end()) return;
    const std::string panelName = name->second;
    panelNameDictionary.erase(name);
    // Holds the panel while the containers drop their pointers, so the notification still carries
    // a live one.
    std::shared_ptr<Panel> kept;
    if (const auto found = namePanelDictionary.find(panelName); found != namePanelDictionary.end()) {
        kept = found->second;
        namePanelDictionary.erase(found);
    }
    std::erase_if(openOrder, [&panel](const std::shared_ptr<Panel>& open) { return open.get() == &panel; });
    if (kept && notificationManager()) Trigger(NotificationUiPanel(kept, NotificationUiPanel::State::Closed));
}

void UiManager::Close(const std::shared_ptr<Panel>& panel) {
    if (!panel) throw Engine::ArgumentNullException("panel");
    // Copied first, because releasing the panel may destroy it. The unload comes last, since the
    // panel's shutdown still deactivates the scene's objects.
    const std::shared_ptr<IScene> scene = panel->Scene;
    ReleaseManagedObject(panel.get());
    if (scene) scene->Unload(true);
}

std::shared_ptr<UiManager::Panel> UiManager::GetPanelByName(const std::string& name) const {
    const auto found = namePanelDictionary.find(name);
    if (found == namePanelDictionary.end()) throw Engine::KeyNotFoundException("The given key '" + name + "' was not present in the dictionary.");
    return found->second;
}

void UiManager::SetActive(const std::shared_ptr<Panel>& panel, bool active) {
    if (!panel) throw Engine::ArgumentNullException("panel");
    panel->SceneSetActive(active);
}

std::shared_ptr<DefaultAsynchronousOperation<std::shared_ptr<UiManager::IScene>>> UiManager::CreateUiLoadingOperation(bool enable) {
    static_cast<void>(enable);
    return std::make_shared<DefaultAsynchronousOperation<std::shared_ptr<IScene>>>();
}

bool UiManager::HasCameraCanvas() const {
    return std::any_of(openOrder.begin(), openOrder.end(), [](const std::shared_ptr<Panel>& panel) { return panel->HasCameraCanvas(); });
}

std::vector<std::shared_ptr<UiManager::Panel>> UiManager::OpenPanels() const { return openOrder; }

// ---- UiManager: input, occlusion, assets ----

bool UiManager::IsHandlingInput() { return InputBlocked() || (uiEventSystem && uiEventSystem->IsPointerOverGameObject()); }

bool UiManager::IsHandlingInput(std::int32_t pointerId) {
    return InputBlocked() || (uiEventSystem && uiEventSystem->IsPointerOverGameObject(pointerId));
}

void UiManager::LoadDefaultAssets() {
    if (!assetManager_) throw Engine::InvalidOperationException("The UI manager has no asset manager: it has not been initialised");
    const Engine::Ref<UiManager> self(this);
    auto operation = std::make_shared<DefaultAsynchronousOperation<Engine::Ref<Engine::Material>>>(
        DefaultAsynchronousOperation<Engine::Ref<Engine::Material>>::CompletionAction([self](const Engine::Ref<Engine::Material>& material) {
            // Only completion is handled, so after a failed load greyscaleMaterial_ stays as it
            // was and Ready here does not become true.
            if (UiManager* manager = self.TryGet()) manager->greyscaleMaterial_ = material;
        }));
    assetManager_->LoadAsset<Engine::Material>("material_ui_defaultgreyscale", operation, nullptr, nullptr, true);
}

bool UiManager::GetOcclusionArea(Engine::Rect& area) const {
    area = Engine::Rect();
    bool found = false;
    for (const std::shared_ptr<Panel>& panel : openOrder) {
        Engine::Rect reported;
        if (!panel->GetOcclusionArea(reported)) continue;
        // The same merge as in a panel, one level up: the boxes of the panels are joined, so space
        // between two panels counts as occluded as well.
        area = found ? RectExtensions::Union(area, reported) : RectExtensions::NonInverted(reported);
        found = true;
    }
    return found;
}

bool UiManager::IsRectangleOccluded(const Engine::Rect& rectangle) const {
    Engine::Rect area;
    // Any overlap is enough: on a 1920 by 1080 screen an area of 100 by 100 in one corner already
    // gives true.
    return GetOcclusionArea(area) && area.Overlaps(rectangle);
}

void UiManager::OnInputBlockedChanged(bool blocked) {
    for (const std::shared_ptr<Panel>& panel : OpenPanels()) panel->BlockInput(blocked);
}

// ---- UiManager: time, text, sound ----

float UiManager::DeltaTime() const { return Helper::TimeHelper::CappedUnscaledDeltaTime() * timeScale; }

void UiManager::TriggerSound(UiSoundManager::ButtonSound sound, const std::string& identifier) {
    if (sound == UiSoundManager::ButtonSound::None) return;
    // Raised before and regardless of playback, so listeners hear of the sound even when there is
    // no sound manager.
    SoundHasTriggered.Raise(sound, identifier);
    if (const Engine::Ref<UiSoundManager> soundManager = SoundManager()) soundManager->Play(sound, 1.0f);
}

bool UiManager::AcquireSingleTouch() {
    const std::int32_t frame = Engine::Time::frameCount();
    // The first caller in a frame claims it and later ones get false until the frame count
    // changes. The start value of -1 matches no frame, so the very first call succeeds.
    if (frame == singleTouchFrame) return false;
    singleTouchFrame = frame;
    return true;
}

void UiManager::LanguageChanged() { LanguageHasChanged.Raise(); }

std::unique_ptr<UiManager::InputBlocker> UiManager::BlockInput() {
    // Panels are told only when the count leaves or reaches zero. Two overlapping tokens take it
    // through 0, 1, 2, 1, 0 and cause two notifications, not four.
    if (blockInputReferenceCount++ == 0) OnInputBlockedChanged(true);
    return std::make_unique<InputBlocker>(Engine::Ref<UiManager>(this));
}

void UiManager::ReleaseInputBlock() {
    // Relies on one call per token, which Dispose enforces by throwing on a repeat; an extra call
    // would take the count below zero and spoil later blocks.
    if (--blockInputReferenceCount == 0) OnInputBlockedChanged(false);
}

std::string UiManager::ShortValue(double value, const std::string& shortFormat) {
    // The nearest whole number, halves away from zero as the "0" format rounds.
    const std::string whole = Engine::Text::Format(std::round(value), "0");
    // The rounded value decides, while the original is formatted: 9999 is written with
    // shortFormat, but 9999.6 rounds to 10000 and becomes 10.0K.
    if (whole.size() < 5) return Engine::Text::Format(value, shortFormat);
    const std::size_t length = whole.size();
    // Splits the digits into full groups of three and the one to three digits in front. For
    // 1234567 the length is 7, group is 2 and lead is 1, which gives 1.23M.
    const std::size_t group = (length - 1) / 3;
    const std::size_t lead = (length - 1) % 3 + 1;
    // Later digits are cut off, never carried.
    std::string text = whole.substr(0, 3);
    // With three digits in front there is no room for decimals, so 123456 becomes 123K, while
    // 12399 has a lead of 2 and becomes 12.3K.
    if (lead < 3) text.insert(lead, ".");
    text += group - 1 < StringSuffixes.size() ? StringSuffixes[group - 1] : std::string("??");
    return text;
}

void UiManager::FormatTimeDynamic(std::string& builder, float seconds, std::int32_t minutesThreshold) {
    // Expects zero or more seconds. For 7500 this gives 2 hours, a rest of 300 and 5 minutes,
    // written as 2h 5m; seconds are dropped once there is an hour, and 3600 is just 1h.
    const float hours = std::floor(seconds / 3600.0f);
    const float rest = seconds - hours * 3600.0f;
    const float minutes = std::floor(rest / 60.0f);
    const float secs = std::floor(std::fmod(rest, 60.0f));
    const auto write = [&builder](float number) { builder += Engine::Text::ToString(static_cast<std::int64_t>(number)); };
    builder.clear();
    if (hours > 0.0f) {
        write(hours);
        builder += "h";
        if (minutes > 0.0f) {
            builder += " ";
            write(minutes);
            builder += "m";
        }
    } else if (minutes <= static_cast<float>(minutesThreshold)) {
        // Seconds appear up to and including the threshold. With a threshold of 10, 659 seconds
        // give 10m 59s, 660 give 11m through the last branch, and 42 give 42s without a minutes
        // part.
        if (minutes > 0.0f) {
            write(minutes);
            builder += "m ";
        }
        write(secs);
        builder += "s";
    } else {
        write(minutes);
        builder += "m";
    }
}

std::string UiManager::FormatTime(double seconds, const std::string& format) { return Engine::TimeSpan::FromSeconds(seconds).ToString(format); }

} // namespace Kestrune::Ui
