#include "framework/core/managers/BaseManager.h"

#include <cmath>
#include <limits>

#include "framework/core/initialisation/Initialiser.h"

namespace Kestrune {

// ---- Activation ----

BaseManager::Activation::Activation(BaseManager& ownerManager) {
    if (ownerManager.activation != nullptr) throw Engine::InvalidOperationException("Manager is already being activated");
    manager = Engine::Ref<BaseManager>(&ownerManager);
    ownerManager.activation = this;
}

BaseManager& BaseManager::Activation::Manager() const { return *manager; }

void BaseManager::Activation::InitialiseInitialiser(Kestrune::Initialiser& ownerInitialiser, bool initial) {
    BaseManager& driven = Manager();
    driven.initialiser_ = Engine::Ref<Kestrune::Initialiser>(&ownerInitialiser);
    if (initial) driven.OnInitialise();
}

void BaseManager::Activation::RegisterInitialiser() { Manager().OnRegister(); }

void BaseManager::Activation::ActivateInitialiser(bool firstActivation) { Manager().OnActivate(firstActivation); }

void BaseManager::Activation::DeactivateInitialiser() { Manager().OnDeactivate(); }

void BaseManager::Activation::ShutdownInitialiser() {
    BaseManager& driven = Manager();
    driven.OnShutdown();
    driven.SetEnabled(false);
    driven.initialiser_ = nullptr;
}

void BaseManager::Activation::Complete() {
    if (BaseManager* driven = manager.TryGet())
        if (driven->activation == this) driven->activation = nullptr;
    manager = nullptr;
}

// ---- ManagedSet ----

bool BaseManager::ManagedSet::Add(std::shared_ptr<IManaged<>> managed) {
    IManaged<>* key = managed.get();
    if (index_.contains(key)) return false;
    items_.push_back(std::move(managed));
    index_.emplace(key, std::prev(items_.end()));
    return true;
}

std::shared_ptr<IManaged<>> BaseManager::ManagedSet::Take(IManaged<>* managed) {
    const auto found = index_.find(managed);
    if (found == index_.end()) return nullptr;
    std::shared_ptr<IManaged<>> taken = std::move(*found->second);
    items_.erase(found->second);
    index_.erase(found);
    return taken;
}

std::shared_ptr<IManaged<>> BaseManager::ManagedSet::TakeFirst() {
    if (items_.empty()) return nullptr;
    return Take(items_.front().get());
}

// ---- BaseManager ----

BaseManager::BaseManager() = default;
BaseManager::~BaseManager() = default;

std::string BaseManager::AssetFilename() const {
    std::string name = GetType().Name();
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

Engine::DateTime BaseManager::Epoch() const { return initialiser_->Epoch(); }

double BaseManager::RealEpochSeconds() const { return initialiser_->RealEpochSeconds(); }

std::int32_t BaseManager::EpochSeconds() const { return TruncateEpochSeconds(RealEpochSeconds()); }

std::int32_t BaseManager::TruncateEpochSeconds(double seconds) {
    // A plain cast of an out-of-range double is undefined behaviour; saturate explicitly.
    if (std::isnan(seconds)) return 0;
    constexpr double lowest = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    if (seconds <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (seconds >= highest) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(seconds);
}

void BaseManager::CreationStep() { EngineBehaviour::CreationStep(); }

void BaseManager::QuitStep() {
    EngineBehaviour::QuitStep();
    DeliverPause(true);
}

void BaseManager::PauseStep(bool paused) {
    EngineBehaviour::PauseStep(paused);
    DeliverPause(paused);
}

void BaseManager::DeliverPause(bool paused) {
    if (paused == previousePauseState) return;
    OnPause(paused);
    previousePauseState = paused;
}

void BaseManager::OnInitialise() {}

void BaseManager::OnRegister() {}

void BaseManager::OnActivate(bool firstActivation) {
    static_cast<void>(firstActivation);
    DeliverPause(false);
}

void BaseManager::OnDeactivate() {
    DeliverPause(true);
    DisposeAll(managedObjectMap);
}

void BaseManager::OnShutdown() {
    DisposeAll(persistentManagedObjectMap);
    // Cancels every running executor; a collection is never made just for this.
    EngineBehaviour::Reset();
}

void BaseManager::OnLoadSceneAssets(const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    static_cast<void>(parentHandle);
}

void BaseManager::OnAssetSceneLoaded(const std::shared_ptr<SceneManagement::IScene>& scene,
                                     const std::shared_ptr<AssetManagement::IAssetManagerHandle>& parentHandle) {
    static_cast<void>(scene);
    static_cast<void>(parentHandle);
}

void BaseManager::OnAssetLoadingComplete(const std::shared_ptr<SceneManagement::IScene>& scene) { static_cast<void>(scene); }

void BaseManager::OnPause(bool paused) { static_cast<void>(paused); }

std::shared_ptr<IManaged<>> BaseManager::Share(IManaged<>* managed) {
    if (std::shared_ptr<IManaged<>> owner = managed->weak_from_this().lock()) return owner;
    // Not shared (made on the stack or by hand): kept by address only; its maker keeps it alive.
    return std::shared_ptr<IManaged<>>(std::shared_ptr<IManaged<>>(), managed);
}

void BaseManager::DisposeAll(ManagedSet& set) {
    // Disposing one object may release others from the set; those are not disposed again here.
    while (const std::shared_ptr<IManaged<>> managed = set.TakeFirst()) managed->Dispose();
}

void BaseManager::PersistManagedObject(IManaged<>* managed) {
    if (managed == nullptr) throw Engine::ArgumentNullException("managedObject");
    std::shared_ptr<IManaged<>> removed = managedObjectMap.Take(managed);
    const bool wasRemoved = removed != nullptr;
    const bool added = persistentManagedObjectMap.Add(wasRemoved ? std::move(removed) : Share(managed));
    if (wasRemoved == added) return;
    if (added) throw Engine::InvalidOperationException("Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    throw Engine::InvalidOperationException("Managed object was both persistent and non-persistent");
}

void BaseManager::ReleaseManagedObject(IManaged<>* managed) {
    if (managed == nullptr) throw Engine::ArgumentNullException("managedObject");
    // The sets keep the object alive until it has been disposed.
    managed->Dispose();
    const bool nonPersistent = managedObjectMap.Take(managed) != nullptr;
    const bool persistent = persistentManagedObjectMap.Take(managed) != nullptr;
    if (!nonPersistent && !persistent)
        throw Engine::InvalidOperationException("Object is not owned by this manager. Ensure " + GetType().Name() +
                                                ".Create/RegisterManagedObject was called");
    if (nonPersistent && persistent) throw Engine::InvalidOperationException("Managed object was both persistent and non-persistent");
}

void BaseManager::ForEachManaged(const Engine::Action<IManaged<>*>& action) const {
    std::vector<std::shared_ptr<IManaged<>>> all = managedObjectMap.Items();
    for (std::shared_ptr<IManaged<>>& managed : persistentManagedObjectMap.Items()) all.push_back(std::move(managed));
    for (const std::shared_ptr<IManaged<>>& managed : all) action(managed.get());
}

void BaseManager::ValidateManager() const {
    if (!initialiser_) throw Engine::InvalidOperationException("Manager has been shut down and cannot be used at this point in time");
}

int BaseManager::ManagedCount() const { return managedObjectMap.Count() + persistentManagedObjectMap.Count(); }

} // namespace Kestrune
