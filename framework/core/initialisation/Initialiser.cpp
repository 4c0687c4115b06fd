/*
 * Starts a scene's managers and takes over those of an initialiser already present. SetupManagers
 * deactivates the previous managers, lets OnInitialise claim or create managers through
 * AcquireManagerOfType, activates these, shuts down the unclaimed ones and completes the
 * hand-over; only then does OnActivate run. managerMap answers lookups by exact type, while the
 * activation list and the transfer records are emptied once set-up succeeds. Pause and quit share
 * one remembered state, so repeats are dropped.
 */
#include "framework/core/initialisation/Initialiser.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/scene/SceneRegistry.h"

namespace Kestrune {

namespace {

constexpr const char* kManagerTemplateFolder = "Managers";

} // namespace

Initialiser::Initialiser() : managerMap(std::make_shared<ManagerMap>()) {}
Initialiser::~Initialiser() = default;

void Initialiser::CreationStep() {
    Engine::Logger::Default().SetLogEnabled(false);
    Engine::Logger::Default().SetCrashReportLogBufferSize(0);
    // The maps are made by the constructor, so lookups before the creation step find nothing.
    EngineBehaviour::CreationStep();
}

void Initialiser::QuitStep() {
    EngineBehaviour::QuitStep();
    // Quitting while already paused reports nothing more; otherwise it counts as a pause, and a
    // later PauseStep(true) stays silent.
    if (previousePauseState) return;
    OnPause(true);
    previousePauseState = true;
}

void Initialiser::PauseStep(bool paused) {
    EngineBehaviour::PauseStep(paused);
    if (paused == previousePauseState) return;
    if (activated) OnPause(paused);
    // Recorded even before activation, when OnPause is not called, so the next change is judged
    // against the real state.
    previousePauseState = paused;
}

Engine::Routine Initialiser::FirstFrameStep() {
    static_cast<void>(EngineBehaviour::FirstFrameStep());
    return Start();
}

Engine::Routine Initialiser::Start() {
    SetupManagers();
    // Reached only when SetupManagers returns normally; if it throws, the initialiser is not
    // activated and its event is not raised.
    OnActivate();
    co_return;
}

void Initialiser::OnInitialise() {
    executionManager_ = AcquireManager<Execution::ExecutionManager>();
    notificationManager_ = AcquireManager<NotificationManagement::NotificationManager>();
}

void Initialiser::OnShutdown() {
    if (notificationManager_) notificationManager_->StopListener(this);
}

void Initialiser::OnActivate() {
    // Set before the event is raised, so handlers already see the new state.
    activated = true;
    RaiseDroppingExceptions(initialiserHasActivated);
}

void Initialiser::OnDeactivate() {
    activated = false;
    RaiseDroppingExceptions(initialiserHasDeactivated);
}

void Initialiser::OnPause(bool paused) { static_cast<void>(paused); }

void Initialiser::OnInitialisationException(const std::exception_ptr& exception, const std::string& marker) {
    static_cast<void>(exception);
    static_cast<void>(marker);
}

void Initialiser::InitialisationException(const std::exception_ptr& exception) {
    OnInitialisationException(exception, initialisationMarker_);
}

void Initialiser::RaiseDroppingExceptions(const Engine::Event<>& event) {
    try {
        event.Raise();
    } catch (...) {
        // A failing handler must not stop the scene's start-up.
    }
}

double Initialiser::RealEpochSeconds() const { return Engine::DeviceClock::UtcNow().Subtract(Epoch()).TotalSeconds(); }

Engine::Ref<BaseManager> Initialiser::GetManagerOfType(std::type_index managerType) const { return managerMap->Find(managerType); }

std::shared_ptr<BaseManager::Activation> Initialiser::FindActivation(const Engine::Ref<BaseManager>& manager) const {
    // Compares references one by one and gives null when there is no match, which the loops in
    // SetupManagers rely on to skip a manager.
    for (const auto& [owner, activation] : activationMap)
        if (owner == manager) return activation;
    return nullptr;
}

std::shared_ptr<BaseManager::Activation> Initialiser::AddActivation(const Engine::Ref<BaseManager>& manager) {
    auto activation = std::make_shared<BaseManager::Activation>(*manager);
    activationMap.emplace_back(manager, activation);
    return activation;
}

Engine::Ref<BaseManager> Initialiser::AcquireManagerOfType(std::type_index key, const Engine::Type& type, ManagerCreator create) {
    // A manager added later would miss the activation loop in SetupManagers, so acquiring is
    // refused outside OnInitialise.
    if (!inInitialise_) throw Engine::InvalidOperationException("RegisterManager may only be called from the OnInitialise method");
    if (Engine::Ref<BaseManager> acquired = managerMap->Find(key)) return acquired;

    Engine::Ref<BaseManager> manager;
    std::shared_ptr<BaseManager::Activation> activation;
    bool initial = false;
    // The entry may exist while its manager has been destroyed; the reference is then empty and a
    // new manager is made below.
    if (transferedManagerMap && transferedManagerMap->Contains(key)) manager = transferedManagerMap->Find(key);
    if (manager) {
        // Leaves only unclaimed managers for the shutdown loop. The map is the previous
        // initialiser's own, so its lookups stop finding this manager too.
        transferedManagerMap->Remove(key);
        activation = FindActivation(manager);
    } else {
        const std::vector<Engine::Ref<Engine::SceneObjectTemplate>> templates =
            Engine::Resources::LoadAllTemplatesWithComponent(kManagerTemplateFolder, type);
        if (templates.size() > 1)
            throw Engine::InvalidOperationException("There are " + Engine::Text::ToString(static_cast<int>(templates.size())) +
                                                    " manager archetypes for " + type.Name() + ". There must be one only in the project");
        if (templates.size() == 1) {
            const Engine::Ref<Engine::SceneObject> instance = Engine::Resources::Instantiate(templates.front());
            // The manager may sit on a descendant of the template's root, and true lets the search
            // include inactive objects.
            manager = instance->GetComponentInChildren(type, true).As<BaseManager>();
        } else {
            manager = create(type.Name());
        }
        activation = AddActivation(manager);
        initial = true;
    }

    manager->transform()->SetParent(transform());
    activation->InitialiseInitialiser(*this, initial);
    // Added between the two activation calls: GetManager finds this manager during
    // RegisterInitialiser but not yet during InitialiseInitialiser.
    managerMap->Add(key, manager);
    activation->RegisterInitialiser();
    return manager;
}

Engine::Ref<Initialiser> Initialiser::FindPreviousInitialiser() const {
    for (std::int32_t index = 0; index < Engine::SceneRegistry::sceneCount(); ++index) {
        for (const Engine::Ref<Engine::SceneObject>& root : Engine::SceneRegistry::GetSceneAt(index).GetRootSceneObjects()) {
            if (!root) continue;
            // Looks only at components on the root objects themselves, not their descendants, and
            // skips this initialiser, which may be among them.
            for (const Engine::Ref<Initialiser>& candidate : root->GetComponents<Initialiser>())
                if (candidate.TryGet() != this) return candidate;
        }
    }
    return nullptr;
}

void Initialiser::SetupManagers() {
    const Engine::Ref<Initialiser> previous = FindPreviousInitialiser();
    if (previous) {
        transferedManagerMap = previous->managerMap;
        for (const Engine::Ref<BaseManager>& manager : transferedManagerMap->Values()) {
            if (!manager) continue;
            // Activations for the old managers must exist before OnInitialise, because claiming
            // one looks its activation up instead of making it.
            AddActivation(manager)->DeactivateInitialiser();
            transferredManagerSet.insert(manager);
        }
        previous->OnDeactivate();
    }

    inInitialise_ = true;
    try {
        OnInitialise();
    } catch (...) {
        // Cleared on the failing path as well, so acquiring is refused again before the exception
        // is reported and rethrown.
        inInitialise_ = false;
        InitialisationException(std::current_exception());
        throw;
    }
    inInitialise_ = false;

    try {
        // If the previous initialiser had A and B and OnInitialise acquires A and C, A is
        // activated with false, C with true, and B is shut down below.
        for (const Engine::Ref<BaseManager>& manager : managerMap->Values())
            if (const std::shared_ptr<BaseManager::Activation> activation = FindActivation(manager))
                activation->ActivateInitialiser(!transferredManagerSet.contains(manager));
        if (transferedManagerMap) {
            // Managers nobody took over; one the engine destroyed meanwhile has no activation.
            for (const Engine::Ref<BaseManager>& manager : transferedManagerMap->Values())
                if (const std::shared_ptr<BaseManager::Activation> activation = FindActivation(manager)) activation->ShutdownInitialiser();
        }
    } catch (...) {
        OnInitialisationException(std::current_exception(), initialisationMarker_);
        throw;
    }
    transferedManagerMap = nullptr;

    // Covers the managers just shut down as well as the active ones, since both kinds are in the
    // list.
    for (const auto& entry : activationMap) entry.second->Complete();
    transferredManagerSet.clear();
    activationMap.clear();

    // Comes last, so the previous initialiser lets go only after the managers have been handed
    // over.
    if (previous) previous->OnShutdown();
}

} // namespace Kestrune
