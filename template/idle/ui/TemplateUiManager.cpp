/*
 * Runs the template's panels through open, reuse and close, with the untyped half of the loads
 * whose typed half is in the header. Each caller's load travels as a Request, which ends in
 * FirstLoadStep for a newly loaded scene or in RecycleStep for a panel that is already there. The
 * pendingLoads map ties callers of one name together: BeginLoad makes the entry, Share adds
 * callers to it, and whichever way the framework load ends, the entry is removed before they are
 * told. The setUp flag of a panel pairs its set-ups with OnClose, and both Close and RecycleStep
 * clear it.
 */
#include "template/idle/ui/TemplateUiManager.h"

#include <exception>
#include <utility>

#include "engine/lang/TypeOf.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/assetmanagement/AssetManager.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/data/TemplateDataManager.h"

namespace Template {

// ---- Panel ----

void TemplateUiManager::Panel::OnClose(bool recycle) {
    // The base only raises the event and has no use for the flag; the parameter is there for
    // overriding panels.
    static_cast<void>(recycle);
    HasClosed.Raise();
}

// ---- Manager ----

void TemplateUiManager::SetDataMananger(Engine::Ref<TemplateDataManager> dataManager) { dataManager_ = dataManager; }

// Panels get an empty converter until SetDataMananger has been called.
Engine::Ref<Kestrune::ILocalisationConverter> TemplateUiManager::LocalisationConverter() const { return dataManager_; }

// A dynamic_cast of a null pointer gives null, so having no initialiser and having one of another
// class both end in an empty Ref.
Engine::Ref<BaseTemplateInitialiser> TemplateUiManager::TemplateInitialiser() const {
    auto* initialiser = dynamic_cast<BaseTemplateInitialiser*>(Initialiser().TryGet());
    return initialiser ? Engine::Ref<BaseTemplateInitialiser>(initialiser) : Engine::Ref<BaseTemplateInitialiser>();
}

// Only a null panel is refused. A panel that is not a template Panel goes to the base class, since
// it has no setUp flag or OnClose to run.
void TemplateUiManager::Close(const std::shared_ptr<FrameworkPanel>& panel) {
    if (!panel) throw Engine::ArgumentNullException("panel");
    const std::shared_ptr<Panel> templatePanel = std::dynamic_pointer_cast<Panel>(panel);
    if (!templatePanel) {
        Kestrune::Ui::UiManager::Close(panel);
        return;
    }
    // A panel closed twice has nothing left to unsubscribe: HasClosed is raised once per set-up.
    if (std::exchange(templatePanel->setUp, false)) templatePanel->OnClose(true);
    // Runs whether or not the panel was set up, so a preloaded panel can be closed too, without
    // OnClose.
    templatePanel->SceneSetActive(false);
}

// Callers pass the bare name; the suffix is added here because open panels carry it in theirs. A
// closed template panel is found as well, as it stays registered, and that is what leads the next
// load to Reuse.
std::shared_ptr<TemplateUiManager::FrameworkPanel> TemplateUiManager::FindOpenPanel(const std::string& panelName) const {
    for (const std::shared_ptr<FrameworkPanel>& panel : OpenPanels())
        if (panel && panel->Name() == panelName + PanelSuffix()) return panel;
    return nullptr;
}

// Used for the texts of mismatch errors; the pending-load check itself compares type_index values.
// A class without a registered type falls back to its C++ name.
std::string TemplateUiManager::PanelTypeName(const std::type_info& type) {
    if (const Engine::Type* registered = Engine::FindTypeOf(std::type_index(type))) return registered->Name();
    return Engine::CppTypeName(type);
}

// Load calls this before it touches pendingLoads or the open panel, so a refused request leaves
// the earlier load or panel undisturbed.
void TemplateUiManager::RefuseMismatch(const Request& request, const std::string& previous, const std::string& requested) {
    const Engine::InvalidOperationException error("Panel was previously loaded as a: " + previous + ": but is now being loaded as a: " + requested);
    // The caller's operation hears it too, so nothing waits for a panel that will not come.
    request.failure->OnException(std::make_exception_ptr(error));
    throw error;
}

// Set-up comes before activation, so the panel is already filled in when its scene shows.
void TemplateUiManager::FirstLoadStep(const std::shared_ptr<Panel>& panel, const Request& request) {
    try {
        if (request.setup) request.setup(panel, false);
        panel->SceneSetActive(request.loadActive);
        // True only when a set-up ran and the scene was activated. After a preload it stays false,
        // so a later Close or recycle raises no HasClosed for it.
        panel->setUp = request.setup && request.loadActive;
    } catch (...) {
        request.failure->OnException(std::current_exception());
        return;
    }
    // Outside the try block: an exception from the caller's completion handler is not reported
    // back to the same operation as a failed load.
    request.complete(panel);
}

// Serves reused panels and callers that shared a first load. Unlike the first-load step it never
// deactivates the scene, so a preload of a panel on screen does not hide it.
void TemplateUiManager::RecycleStep(const std::shared_ptr<Panel>& panel, const Request& request) {
    try {
        if (request.setup) {
            // Set up again only after the last set-up's handlers have gone.
            if (std::exchange(panel->setUp, false)) panel->OnClose(true);
            request.setup(panel, true);
        }
        if (request.loadActive) {
            panel->SceneSetActive(true);
            if (request.setup) panel->setUp = true;
        }
    } catch (...) {
        request.failure->OnException(std::current_exception());
        return;
    }
    request.complete(panel);
}

std::shared_ptr<TemplateUiManager::IHandle> TemplateUiManager::Reuse(const std::string& panelName, const std::shared_ptr<Panel>& panel,
                                                                     std::shared_ptr<Request> request,
                                                                     const std::shared_ptr<IHandle>& parentHandle,
                                                                     Engine::Action<> finaliseAction, bool persistLoadedScene) {
    const Engine::Ref<Kestrune::AssetManagement::AssetManager> assets = AssetManager();
    if (!assets) throw Engine::InvalidOperationException("The UI manager has no asset manager: it has not been initialised");
    // Held weakly, so the waiting group does not keep an unloaded panel alive.
    const std::weak_ptr<Panel> weakPanel = panel;
    auto group = std::make_shared<Kestrune::DefaultAsynchronousOperation<>>(
        Kestrune::DefaultAsynchronousOperation<>::CompletionAction([weakPanel, request, panelName] {
            const std::shared_ptr<Panel> reused = weakPanel.lock();
            // A panel that something else still holds but that has no manager any more counts as
            // unloaded.
            if (!reused || !reused->Manager()) {
                request->failure->OnException(
                    std::make_exception_ptr(Engine::InvalidOperationException("The panel was unloaded before it could be reused: " + panelName)));
                return;
            }
            RecycleStep(reused, *request);
        }),
        request->failure);
    return assets->CreateAssetLoadGroup(group, parentHandle, std::move(finaliseAction), persistLoadedScene);
}

// The caller becomes a sharer of the entry that Load has just found in pendingLoads. From then on
// the sharers list is what keeps its request alive.
std::shared_ptr<TemplateUiManager::IHandle> TemplateUiManager::Share(const std::string& panelName, std::shared_ptr<Request> request,
                                                                     const std::shared_ptr<IHandle>& parentHandle,
                                                                     Engine::Action<> finaliseAction, bool persistLoadedScene) {
    const Engine::Ref<Kestrune::AssetManagement::AssetManager> assets = AssetManager();
    if (!assets) throw Engine::InvalidOperationException("The UI manager has no asset manager: it has not been initialised");
    // The group stands for the caller's parent and finalise action; the shared load delivers the panel.
    auto group = std::make_shared<Kestrune::DefaultAsynchronousOperation<>>();
    const Engine::Ref<TemplateUiManager> self(this);
    // Once the shared load has ended and its callers are served, the request is gone, so a late
    // cancel finds nothing to lock and does nothing.
    const std::weak_ptr<Request> weakRequest = request;
    group->cancelAction += [self, panelName, weakRequest] {
        const std::shared_ptr<Request> cancelled = weakRequest.lock();
        TemplateUiManager* manager = self.TryGet();
        if (!cancelled || manager == nullptr) return;
        const auto pending = manager->pendingLoads.find(panelName);
        if (pending == manager->pendingLoads.end()) return;
        // Only this caller leaves the list; the shared load goes on for the others.
        std::erase(pending->second.sharers, cancelled);
        cancelled->failure->OnCancel();
    };
    pendingLoads[panelName].sharers.push_back(request);
    return assets->CreateAssetLoadGroup(group, parentHandle, std::move(finaliseAction), persistLoadedScene);
}

std::shared_ptr<Kestrune::DefaultAsynchronousOperation<std::shared_ptr<TemplateUiManager::FrameworkPanel>>> TemplateUiManager::BeginLoad(
    const std::string& panelName, std::type_index panelType, std::string panelTypeName, std::shared_ptr<Request> request) {
    // The entry exists before the framework load starts, so a second Load of the name finds it and
    // shares. If the framework's Load throws, the calling template erases it again.
    PendingLoad& pending = pendingLoads[panelName];
    pending.panelType = panelType;
    pending.panelTypeName = std::move(panelTypeName);
    pending.sharers.clear();
    const Engine::Ref<TemplateUiManager> self(this);
    // The callers sharing the load, taken out of the map when it ends.
    const auto takeSharers = [self, panelName]() {
        std::vector<std::shared_ptr<Request>> sharers;
        if (TemplateUiManager* manager = self.TryGet()) {
            if (const auto found = manager->pendingLoads.find(panelName); found != manager->pendingLoads.end()) {
                // The list is moved out and the entry erased before any caller's code runs. A
                // Setup or completion handler that loads the same name therefore cannot join a
                // load that is over or change the list being walked.
                sharers = std::move(found->second.sharers);
                manager->pendingLoads.erase(found);
            }
        }
        return sharers;
    };
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<FrameworkPanel>>;
    auto operation = std::make_shared<Operation>(Operation::CompletionAction([takeSharers, request](const std::shared_ptr<FrameworkPanel>& loaded) {
        const std::vector<std::shared_ptr<Request>> sharers = takeSharers();
        // No check is needed: the typed Load accepts only classes derived from Panel.
        const std::shared_ptr<Panel> panel = std::static_pointer_cast<Panel>(loaded);
        FirstLoadStep(panel, *request);
        // With three loads of one name and set-ups that succeed, the first caller gets
        // Setup(false), then the second and third each get OnClose(true) followed by Setup(true),
        // all on the same panel.
        for (const std::shared_ptr<Request>& sharer : sharers) RecycleStep(panel, *sharer);
    }));
    // Each way of ending takes the sharers. Without that the entry would stay, IsLoading would
    // remain true and later callers would wait on a finished load.
    operation->failedAction += [takeSharers, request](std::shared_ptr<Kestrune::IError> error) {
        const std::vector<std::shared_ptr<Request>> sharers = takeSharers();
        request->failure->OnFailed(error);
        for (const std::shared_ptr<Request>& sharer : sharers) sharer->failure->OnFailed(error);
    };
    operation->exceptionAction += [takeSharers, request](std::exception_ptr exception) {
        const std::vector<std::shared_ptr<Request>> sharers = takeSharers();
        request->failure->OnException(exception);
        for (const std::shared_ptr<Request>& sharer : sharers) sharer->failure->OnException(exception);
    };
    // Cancelling the framework load cancels every caller, whereas cancelling a sharer's group
    // drops that sharer alone.
    operation->cancelAction += [takeSharers, request] {
        const std::vector<std::shared_ptr<Request>> sharers = takeSharers();
        request->failure->OnCancel();
        for (const std::shared_ptr<Request>& sharer : sharers) sharer->failure->OnCancel();
    };
    return operation;
}

} // namespace Template
