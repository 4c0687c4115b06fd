/*
 * Takes a manager through the stages its initialiser drives and looks after the objects it owns.
 * An Activation claims the manager, forwards each stage to the matching hook and lets go in
 * Complete. Deactivation empties the non-persistent set and shutdown the persistent one, while
 * PersistManagedObject moves an object from the first to the second. Pause events from the
 * application and the lifecycle meet in DeliverPause, which drops repeats. Each set pairs a list
 * for order with a map for lookup by address, and the two must change together.
 */
#include "framework/core/managers/BaseManager.h"

#include <cmath>
#include <limits>

#include "framework/core/initialisation/Initialiser.h"

namespace Kestrune {

// ---- Activation ----

BaseManager::Activation::Activation(BaseManager& ownerManager) {
    // The claim lasts until Complete. A second Activation on the same manager throws here, before
    // it has changed anything.
    if (ownerManager.activation != nullptr) throw Engine::InvalidOperationException("Manager is already being activated");
    manager = Engine::Ref<BaseManager>(&ownerManager);
    ownerManager.activation = this;
}

BaseManager& BaseManager::Activation::Manager() const { return *manager; }

void BaseManager::Activation::InitialiseInitialiser(Kestrune::Initialiser& ownerInitialiser, bool initial) {
    BaseManager& driven = Manager();
    // Set before the hook, so OnInitialise can already use Epoch and whatever else needs the
    // initialiser.
    driven.initialiser_ = Engine::Ref<Kestrune::Initialiser>(&ownerInitialiser);
    if (initial) driven.OnInitialise();
}

void BaseManager::Activation::RegisterInitialiser() { Manager().OnRegister(); }

void BaseManager::Activation::ActivateInitialiser(bool firstActivation) { Manager().OnActivate(firstActivation); }

void BaseManager::Activation::DeactivateInitialiser() { Manager().OnDeactivate(); }

void BaseManager::Activation::ShutdownInitialiser() {
    BaseManager& driven = Manager();
    // The hook runs while the initialiser is still set; once it is cleared below, ValidateManager
    // throws.
    driven.OnShutdown();
    driven.SetEnabled(false);
    driven.initialiser_ = nullptr;
}

void BaseManager::Activation::Complete() {
    // Does nothing for a manager that is already gone or on a second call, and clears the claim
    // only if it is still this activation's.
    if (BaseManager* driven = manager.TryGet())
        if (driven->activation == this) driven->activation = nullptr;
    manager = nullptr;
}

// ---- ManagedSet ----

BaseManager::ManagedEntry BaseManager::ManagedEntry::Of(IManaged<>* managed) {
    ManagedEntry entry;
    entry.object = managed;
    // The cast decides how the object is held: an engine object is only watched through a Ref,
    // anything else is kept by its shared owner.
    if (auto* engineObject = dynamic_cast<Engine::Object*>(managed)) {
        entry.engineObject = Engine::Ref<Engine::Object>(engineObject);
        entry.isEngineObject = true;
    } else {
        // Not shared (made on the stack or by hand): kept by address only; its maker keeps it alive.
        entry.keeper = managed->weak_from_this().lock();
    }
    return entry;
}

bool BaseManager::ManagedSet::Add(ManagedEntry managed) {
    IManaged<>* key = managed.object;
    if (const auto found = index_.find(key); found != index_.end()) {
        // A live entry is a duplicate and leaves the set unchanged. A dead one belonged to a
        // destroyed object whose address is in use again, so it is dropped and the newcomer joins
        // at the back.
        if (found->second->Live()) return false;
        items_.erase(found->second);
        index_.erase(found);
    }
    items_.push_back(std::move(managed));
    // List iterators stay valid while other elements come and go, which lets the map store them.
    index_.emplace(key, std::prev(items_.end()));
    return true;
}

BaseManager::ManagedEntry BaseManager::ManagedSet::Take(IManaged<>* managed) {
    const auto found = index_.find(managed);
    if (found == index_.end()) return {};
    // Moved out before the node is erased, so the keeper passes to the caller instead of being
    // released here.
    ManagedEntry taken = std::move(*found->second);
    items_.erase(found->second);
    index_.erase(found);
    // A dead entry is removed too, but the caller gets an empty one, just as for an object that
    // was not in the set.
    return taken.Live() ? std::move(taken) : ManagedEntry();
}

BaseManager::ManagedEntry BaseManager::ManagedSet::TakeFirst() {
    // Each pass removes the front entry whether or not it is live, so the loop ends. With a dead A
    // before a live B, the first pass discards A and the second returns B.
    while (!items_.empty())
        if (ManagedEntry taken = Take(items_.front().object)) return taken;
    return {};
}

bool BaseManager::ManagedSet::Contains(IManaged<>* managed) const {
    const auto found = index_.find(managed);
    return found != index_.end() && found->second->Live();
}

// Entries of destroyed engine objects linger until they are met, so the size of the list could be
// too high.
int BaseManager::ManagedSet::Count() const {
    int count = 0;
    for (const ManagedEntry& entry : items_)
        if (entry.Live()) ++count;
    return count;
}

std::vector<BaseManager::ManagedEntry> BaseManager::ManagedSet::Entries() const {
    std::vector<ManagedEntry> live;
    live.reserve(items_.size());
    for (const ManagedEntry& entry : items_)
        if (entry.Live()) live.push_back(entry);
    return live;
}

std::vector<IManaged<>*> BaseManager::ManagedSet::Items() const {
    std::vector<IManaged<>*> live;
    live.reserve(items_.size());
    for (const ManagedEntry& entry : items_)
        if (entry.Live()) live.push_back(entry.object);
    return live;
}

// ---- BaseManager ----

BaseManager::BaseManager() = default;
BaseManager::~BaseManager() = default;

std::string BaseManager::AssetFilename() const {
    std::string name = GetType().Name();
    // Only A to Z change, whatever the locale: a class named AudioManager gives "audiomanager".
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
    // A double holds both limits exactly. 2147483648.0 therefore gives 2147483647, while -1.9
    // passes both tests and is cut to -1.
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
    // Recorded only after OnPause returns, so if the hook throws, the same state is delivered
    // again at the next event.
    previousePauseState = paused;
}

void BaseManager::OnInitialise() {}

void BaseManager::OnRegister() {}

void BaseManager::OnActivate(bool firstActivation) {
    static_cast<void>(firstActivation);
    // A new manager starts unpaused, so OnPause(false) follows only an earlier pause, such as the
    // one OnDeactivate delivered before a take-over.
    DeliverPause(false);
}

void BaseManager::OnDeactivate() {
    // Pausing comes first, so OnPause still finds the non-persistent objects undisposed.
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

// Asks for the first entry anew on each pass instead of holding an iterator, so a disposal may
// change the set; an object added meanwhile is disposed as well.
void BaseManager::DisposeAll(ManagedSet& set) {
    // Disposing one object may release others from the set; those are not disposed again here.
    // The taken entry keeps a plain object alive through its disposal.
    while (const ManagedEntry managed = set.TakeFirst()) managed.object->Dispose();
}

void BaseManager::PersistManagedObject(IManaged<>* managed) {
    if (managed == nullptr) throw Engine::ArgumentNullException("managedObject");
    ManagedEntry removed = managedObjectMap.Take(managed);
    const bool wasRemoved = static_cast<bool>(removed);
    const bool added = persistentManagedObjectMap.Add(wasRemoved ? std::move(removed) : ManagedEntry::Of(managed));
    // Equal flags are the valid cases: moved from one set to the other, or already persistent and
    // left there. Taken but not added means it was in both sets; added but not taken means it was
    // never registered.
    if (wasRemoved == added) return;
    if (added) throw Engine::InvalidOperationException("Managed object cannot be found. Ensure that it is created with CreateManaged*Object()?");
    throw Engine::InvalidOperationException("Managed object was both persistent and non-persistent");
}

void BaseManager::ReleaseManagedObject(IManaged<>* managed) {
    if (managed == nullptr) throw Engine::ArgumentNullException("managedObject");
    // The sets keep the object alive until it has been disposed.
    managed->Dispose();
    // Both sets are cleared before either check, so neither keeps the disposed object when an
    // exception follows.
    const bool nonPersistent = static_cast<bool>(managedObjectMap.Take(managed));
    const bool persistent = static_cast<bool>(persistentManagedObjectMap.Take(managed));
    if (!nonPersistent && !persistent)
        throw Engine::InvalidOperationException("Object is not owned by this manager. Ensure " + GetType().Name() +
                                                ".Create/RegisterManagedObject was called");
    if (nonPersistent && persistent) throw Engine::InvalidOperationException("Managed object was both persistent and non-persistent");
}

void BaseManager::ForEachManaged(const Engine::Action<IManaged<>*>& action) const {
    // The snapshot keeps plain objects alive through the walk; an engine object destroyed by an
    // earlier call is skipped.
    std::vector<ManagedEntry> all = managedObjectMap.Entries();
    // Objects that the action registers are not visited in this walk, because they are missing
    // from the copy.
    for (ManagedEntry& entry : persistentManagedObjectMap.Entries()) all.push_back(std::move(entry));
    for (const ManagedEntry& entry : all)
        if (entry.Live()) action(entry.object);
}

void BaseManager::ValidateManager() const {
    // This also throws before the first acquisition, when the Ref is still empty.
    if (!initialiser_) throw Engine::InvalidOperationException("Manager has been shut down and cannot be used at this point in time");
}

int BaseManager::ManagedCount() const { return managedObjectMap.Count() + persistentManagedObjectMap.Count(); }

} // namespace Kestrune
