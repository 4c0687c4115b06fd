/*
 * Drives adverts through a platform object that Activate builds: starting it, settling consent,
 * requesting and showing adverts, and keeping an hourly history of watched reward videos in the
 * save game. The order matters: Activate comes first, then UpdateConsent or RequestConsent leads
 * to SetReady, and until then requests and displays are refused. The platform's answers about
 * activation, requests and displays are queued for the main thread, by PostTo for the manager's
 * own events and by safe actions for callers' callbacks. OnDeactivate empties the safe actions
 * still registered, so that late answers do not reach the callers of a scene that has ended;
 * OnShutdown releases the platform.
 */
#include "services/adverts/AdvertManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/savegame/PreferencesHelper.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/initialisation/SceneInitialiser.h"
#include "framework/services/locale/Locale.h"
#include "framework/services/plugins/AdvertisingIdentifier.h"

namespace Kestrune::Utilities::Adverts {

namespace {

/// Queues the call on the main thread, where it runs only while the manager lives. Safe from any
/// thread: nothing here touches the manager, and a queue that is gone or shut down drops the call.
void PostTo(const std::weak_ptr<Execution::ExecutionQueue>& queue, Engine::Ref<AdvertManager> manager, Engine::Action<> call) {
    // The locked pointer keeps the queue alive until Enqueue returns, even if its owner lets go of
    // it meanwhile.
    std::shared_ptr<Execution::ExecutionQueue> target = queue.lock();
    if (!target || !call) return;
    try {
        target->Enqueue(std::make_shared<Execution::ExecutionManager::ExecutableAction<>>(Engine::Action<>([manager, call] {
            // The test is made when the call runs, not when it is queued, because the manager can
            // go away in between.
            if (manager) call();
        })));
    } catch (...) {
        // Shut down: the answer reaches nobody.
    }
}

/// The save game of the manager's initialiser. NullReferenceException without one.
Kestrune::SaveGameManager& SaveGame(const AdvertManager& manager) {
    // A missing initialiser, one of another type and one without a save game all end in the same
    // exception.
    Engine::Ref<Kestrune::SceneInitialiser> owner = manager.Initialiser().As<Kestrune::SceneInitialiser>();
    Engine::Ref<Kestrune::SaveGameManager> saveGame = owner ? owner->SaveGameManager() : Engine::Ref<Kestrune::SaveGameManager>();
    if (!saveGame) throw Engine::NullReferenceException("AdvertManager has no save game");
    return *saveGame.TryGet();
}

} // namespace

std::string AdTypeName(AdType type) {
    switch (type) {
    case AdType::Interstitial: return "Interstitial";
    case AdType::OfferWall: return "OfferWall";
    case AdType::VideoReward: return "VideoReward";
    case AdType::Banner: return "Banner";
    }
    // There is no default case, so a value matching no enumerator falls through to here and is
    // returned as its decimal number.
    return std::to_string(static_cast<int>(type));
}

std::string BannerPositionName(BannerPosition position) {
    // The table is indexed by the enumerator's number, so it must stay in the order of
    // BannerPosition: 4 gives "TopLeft". Past the end the number itself is returned, so 7 gives
    // "7".
    static const char* const names[] = {"Bottom", "Top", "BottomLeft", "BottomRight", "TopLeft", "TopRight", "Center"};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(names) ? names[index] : std::to_string(static_cast<int>(position));
}

// ---- Safe actions ----

AdvertManager::ManagedSafeAction::ManagedSafeAction(AdvertManager& manager) : Manager(&manager), queue(manager.ExecutionQueue()) {}

// Needs a shared_ptr that already owns the object, because weak_from_this() is empty before that;
// the constructor could not do this. The manager's set holds weak references only, so registering
// does not keep the action alive.
void AdvertManager::ManagedSafeAction::Register() {
    WeakReference = weak_from_this();
    if (AdvertManager* owner = Manager.TryGet()) owner->deactivatableActionSet.insert(WeakReference);
}

// Stores the work, then queues the action itself. A second call before Execute has run replaces
// the first work; the object is then in the queue twice, and the second Execute finds nothing to
// do.
void AdvertManager::ManagedSafeAction::Enqueue(Engine::Action<> pending) {
    {
        const std::lock_guard guard(lock);
        completionAction = std::move(pending);
    }
    std::shared_ptr<Execution::ExecutionQueue> target = queue.lock();
    if (!target) return;
    try {
        // The queue takes a shared pointer, so the action survives until it has executed even if
        // the platform drops its callback first.
        target->Enqueue(shared_from_this());
    } catch (...) {
        // The queue was shut down with the manager: nothing will run.
    }
}

// Leaves the manager's set, then takes the pending work out under the lock and runs it after the
// lock is released. A callback may therefore invoke the same action again without blocking on its
// own mutex.
void AdvertManager::ManagedSafeAction::Execute() {
    if (AdvertManager* owner = Manager.TryGet()) owner->deactivatableActionSet.erase(WeakReference);
    Engine::Action<> pending;
    {
        const std::lock_guard guard(lock);
        pending = std::exchange(completionAction, nullptr);
    }
    // Every wrapped callback works on the manager: none runs once it is gone.
    if (pending && Manager) pending();
}

// An action already in the queue is not removed from it: it still executes, but finds
// completionAction empty. The lock is the one Enqueue and Execute take, so the work is either
// taken whole or dropped.
void AdvertManager::ManagedSafeAction::Deactivate() {
    Clear();
    const std::lock_guard guard(lock);
    completionAction = nullptr;
}

void AdvertManager::SafeAction::Invoke() {
    // The lambda is stored in this very object, so a shared pointer in it would form a cycle and
    // the action would never be freed. The callback is also looked up when the lambda runs, so one
    // cleared in the meantime is not called.
    std::weak_ptr<ManagedSafeAction> self = weak_from_this();
    Enqueue(Engine::Action<>([self] {
        auto locked = std::static_pointer_cast<SafeAction>(self.lock());
        if (locked && locked->action) locked->action();
    }));
}

// ---- Manager ----

AdvertManager::AdvertManager() = default;
AdvertManager::~AdvertManager() = default;

// Returns an empty pointer when there is no initialiser or no execution manager. PostTo and
// ManagedSafeAction::Enqueue then drop the call without an error.
std::weak_ptr<Execution::ExecutionQueue> AdvertManager::ExecutionQueue() const {
    Engine::Ref<Kestrune::Initialiser> owner = Initialiser();
    if (!owner) return {};
    Engine::Ref<Execution::ExecutionManager> execution = owner->ExecutionManager();
    return execution ? execution->Queue() : std::weak_ptr<Execution::ExecutionQueue>();
}

void AdvertManager::Post(Engine::Action<> call) { PostTo(ExecutionQueue(), Engine::Ref<AdvertManager>(this), std::move(call)); }

// The callback is queued even when the caller is already on the main thread, so it does not run
// inside this call.
void AdvertManager::SafeInvoke(Engine::Action<> callback) {
    if (!callback) return;
    Post(std::move(callback));
}

void AdvertManager::OnInitialise() {
    Manager::OnInitialise();
    advertHasBecomeAvailableSet.clear();
    displayingAdvertSet.clear();
    deactivatableActionSet.clear();
    Refresh();
}

// Runs at initialisation and again at each resume. The old identifier stays in place while
// identifierReady is false, and the new answer raises IdentifierReadyAction again, so its
// listeners must accept repeated calls.
void AdvertManager::Refresh() {
    identifierReady = false;
    identifierSupported = true;
    const std::weak_ptr<Execution::ExecutionQueue> queue = ExecutionQueue();
    const Engine::Ref<AdvertManager> self(this);
    // The answer takes the same road as the platform's: only the posted call touches the manager.
    Kestrune::AdvertisingIdentifier::Request([queue, self](std::string id, bool tracking, std::string) {
        PostTo(queue, self, Engine::Action<>([self, id, tracking] {
            AdvertManager& manager = *self.TryGet();
            // An empty text means there is no identifier and is stored as nullopt, so readers need
            // not test for an empty string.
            manager.identifier = id.empty() ? std::nullopt : std::optional<std::string>(id);
            manager.trackingEnabled = tracking;
            // Set before the listeners are called, so that one which registers another action
            // during the raise finds the identifier ready.
            manager.identifierReady = true;
            manager.InvokeIdentifierReady();
        }));
    });
}

void AdvertManager::InvokeIdentifierReady() { IdentifierReadyAction.Raise(); }

// The action stays registered after it is called, unlike those for activation and readiness, which
// are called once. While a refresh is under way it waits for the answer.
void AdvertManager::RegisterIdentifierReadyAction(Engine::Action<> action) {
    if (!action) return;
    IdentifierReadyAction.Add(action);
    if (identifierReady) action();
}

void AdvertManager::UnregisterIdentifierReadyAction(const Engine::Action<>& action) { IdentifierReadyAction.Remove(action); }

// False means the platform could not start, and neither callback is called. True means the outcome
// comes through the callbacks. Only the first call builds the platform; later calls are answered
// at once if the outcome is known and otherwise wait for it.
bool AdvertManager::Activate(Engine::Action<> onComplete, Engine::Action<> onFailed) {
    if (!alreadyActivated) {
        // Stays set when the start fails, so a later call returns false without trying to build
        // the platform again.
        alreadyActivated = true;
        firstOnComplete = onComplete;
        firstOnFailed = onFailed;
        const std::weak_ptr<Execution::ExecutionQueue> queue = ExecutionQueue();
        const Engine::Ref<AdvertManager> self(this);
        std::shared_ptr<IAdvertPlatform> built;
        // The answer is queued even if the platform gives it during this call. With Activate on
        // the main thread, OnPlatformActivated thus runs after platform has been assigned below;
        // otherwise it would find none and ignore the answer.
        available = Activate(Engine::Action<bool>([queue, self](bool success) {
                                 PostTo(queue, self, Engine::Action<>([self, success] { self.TryGet()->OnPlatformActivated(success); }));
                             }),
                             built);
        platform = built;
        if (!available || !platform) {
            // A platform that could not start is not kept: consent calls are refused as before activation.
            available = false;
            platform.reset();
            ActivatedAction.Clear();
            FailedAction.Clear();
            ReadyAction.Clear();
            firstOnComplete = nullptr;
            firstOnFailed = nullptr;
            return false;
        }
        // Both handlers are kept in members because OnShutdown must pass the same ones to Remove.
        availabilityHandler = Engine::Action<AdType, bool>([queue, self](AdType type, bool isAvailable) {
            PostTo(queue, self, Engine::Action<>([self, type, isAvailable] { self.TryGet()->OnAvailability(type, isAvailable); }));
        });
        bannerHeightHandler = Engine::Action<float>([queue, self](float height) {
            PostTo(queue, self, Engine::Action<>([self, height] { self.TryGet()->OnBannerHeight(height); }));
        });
        platform->AvailabilityEvent().Add(availabilityHandler);
        platform->BannerHeightEvent().Add(bannerHeightHandler);
        return true;
    }
    if (!available) {
        ActivatedAction.Clear();
        FailedAction.Clear();
        ReadyAction.Clear();
        return false;
    }
    if (activated) {
        if (onComplete) onComplete();
    } else if (failed) {
        if (onFailed) onFailed();
    } else {
        // A caller that arrives while activation is pending is told of failure directly, but on
        // success it waits further, until consent has made the manager ready.
        onActivateComplete.Add(Engine::Action<bool>([this, onComplete, onFailed](bool success) {
            if (success)
                RegisterReadyAction(onComplete);
            else if (onFailed)
                onFailed();
        }));
    }
    return true;
}

void AdvertManager::OnPlatformActivated(bool success) {
    // An answer that arrives after shutdown finds no platform and no callers.
    if (!platform) return;
    // The list is moved out before it is raised, so a callback that registers another action does
    // not change the list being walked. Clear() then puts the moved-from member into a known empty
    // state. The lists below are handled the same way.
    Engine::Event<bool> completions = std::move(onActivateComplete);
    onActivateComplete.Clear();
    // Raised before the activated actions, so the waiting callers are already in ReadyAction if
    // one of those actions settles consent and calls SetReady.
    completions.Raise(success);
    if (success) {
        // Must be set before the actions are raised: an action queued by UpdateConsent calls
        // GdprApplicable, which throws while activated is false.
        activated = true;
        // The pointer is tested again because the callbacks raised above may have shut the manager
        // down.
        if (platform) bannerHeight = platform->BannerHeight();
        Engine::Event<> actions = std::move(ActivatedAction);
        ActivatedAction.Clear();
        actions.Raise();
        // Runs at once if consent given before activation has already made the manager ready;
        // otherwise it waits for SetReady.
        RegisterReadyAction(std::exchange(firstOnComplete, nullptr));
        firstOnFailed = nullptr;
    } else {
        // Set before the failure actions are raised, so that whatever they register for activation
        // or readiness is dropped rather than kept for an event that will not come.
        failed = true;
        Engine::Event<> actions = std::move(FailedAction);
        FailedAction.Clear();
        actions.Raise();
        ReadyAction.Clear();
        ActivatedAction.Clear();
        firstOnComplete = nullptr;
        if (Engine::Action<> onFailed = std::exchange(firstOnFailed, nullptr)) onFailed();
    }
}

// The set remembers the last state of each type, and insert or erase tells whether the report
// changed it. Reports of true, true, false for one type raise two events, not three.
void AdvertManager::OnAvailability(AdType type, bool isAvailable) {
    const bool changed = isAvailable ? advertHasBecomeAvailableSet.insert(type).second : advertHasBecomeAvailableSet.erase(type) > 0;
    if (changed) advertHasBecomeAvailable.Raise(type, isAvailable);
}

// Compared with the last known height, which activation filled from the platform, so a repeated
// report raises nothing.
void AdvertManager::OnBannerHeight(float height) {
    if (height == bannerHeight) return;
    bannerHeight = height;
    bannerHeightHasChanged.Raise(height);
}

// Called once: now if activation has succeeded, later if it is pending. After a failure the action
// is dropped silently.
void AdvertManager::RegisterActivatedAction(Engine::Action<> action) {
    if (failed || !action) return;
    if (activated)
        action();
    else
        ActivatedAction.Add(std::move(action));
}

void AdvertManager::RegisterFailedAction(Engine::Action<> action) {
    if (!action || activated) return;
    if (failed)
        action();
    else
        FailedAction.Add(std::move(action));
}

// Ready is a later stage than activated, because it also needs consent to be settled through
// SetReady.
void AdvertManager::RegisterReadyAction(Engine::Action<> action) {
    if (!action || failed) return;
    if (ready)
        action();
    else
        ReadyAction.Add(std::move(action));
}

// Takes effect once; further calls do nothing. The flag is set before the waiting actions run, so
// they can request adverts straight away.
void AdvertManager::SetReady() {
    if (ready) return;
    ready = true;
    Engine::Event<> actions = std::move(ReadyAction);
    ReadyAction.Clear();
    actions.Raise();
}

// Before activation the values wait in ActivatedAction; afterwards they are applied at once. This
// is also what makes the manager ready.
void AdvertManager::UpdateConsent(bool ageConfirmed, bool consentGiven) {
    if (!platform) throw Engine::InvalidOperationException("UpdateConsent should not be called before Activate()");
    RegisterActivatedAction(Engine::Action<>([this, ageConfirmed, consentGiven] {
        const bool applicable = GdprApplicable();
        // Where GDPR does not apply, both flags are passed as true whatever the player answered:
        // with applicable false, consentGiven false becomes true. Where it applies, the answers go
        // through unchanged.
        platform->SetGdprAgeConfirmed(ageConfirmed || !applicable);
        platform->SetGdprConsentGiven(consentGiven || !applicable);
        SetReady();
    }));
}

// Passes the choice on but does not make the manager ready; that still needs UpdateConsent or
// RequestConsent.
void AdvertManager::UpdateCcpa(bool doNotSell) {
    if (!platform) throw Engine::InvalidOperationException("UpdateCcpa should not be called before Activate()");
    RegisterActivatedAction(Engine::Action<>([this, doNotSell] { platform->SetCcpaDoNotSell(doNotSell); }));
}

// The alternative to UpdateConsent: the platform asks the player, and the manager becomes ready
// when it reports back.
void AdvertManager::RequestConsent() {
    if (!platform) throw Engine::InvalidOperationException("RequestConsent should not be called before Activate()");
    if (ready) throw Engine::InvalidOperationException("RequestConsent cannot be called after the manager is ready");
    RegisterActivatedAction(Engine::Action<>([this] { platform->RequestGdprConsent(Engine::Action<>([this] { SetReady(); })); }));
}

bool AdvertManager::GdprApplicable() const {
    if (!activated || !platform)
        throw Engine::InvalidOperationException("AdvertManager is not activated - unable to obtain GdprApplicable status");
    // The platform may not know, which is an empty optional; the region from the locale then
    // decides.
    if (std::optional<bool> answer = platform->GdprApplicable()) return *answer;
    return Locale::GdprRegion();
}

// GDPR takes precedence, so both are never reported as applicable together. Throws before
// activation, as GdprApplicable does.
bool AdvertManager::CcpaApplicable() const { return GdprApplicable() ? false : Locale::CcpaRegion(); }

bool AdvertManager::AdvertBlocked(AdType) { return false; }

// Allows one advert of each type at a time: a type that is already requested, loaded, on screen or
// being hidden is refused. The platform pointer is tested before the calls that use it.
bool AdvertManager::CanRequestAdvert(AdType type) {
    return ready && platform && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type) && !platform->IsAdOfTypeRequested(type) &&
           !platform->HasAdOfType(type) && !platform->DisplayingAdOfType(type) && !platform->HidingAdOfType(type);
}

// When it returns false, neither callback is called. Otherwise requestCount goes up by one, and
// the completion or failure brings it down again when it runs on the main thread.
bool AdvertManager::RequestAdvert(AdType type, Engine::Action<> onComplete, Engine::Action<std::string> onFailed) {
    if (!CanRequestAdvert(type)) return false;
    ++requestCount;
    auto complete = SafeAction::Create(*this, Engine::Action<>([this, type, onComplete] {
        --requestCount;
        // A banner that finishes loading while banners are wanted is put on screen here; passing
        // false to HideAd reveals it.
        if (type == AdType::Banner && !bannerAdvertHidden && platform) platform->HideAd(AdType::Banner, false);
        if (onComplete) onComplete();
    }));
    auto failure = SafeActionOf<std::string>::Create(*this, Engine::Action<std::string>([this, onFailed](std::string message) {
        --requestCount;
        if (onFailed) onFailed(message);
    }));
    // These lambdas hold the only lasting shared pointers to the two safe actions, so the actions
    // live as long as the platform keeps its callbacks.
    platform->RequestAd(type, Engine::Action<>([complete] { complete->Invoke(); }),
                        Engine::Action<std::string>([failure](std::string message) { failure->Invoke(std::move(message)); }));
    return true;
}

bool AdvertManager::HasAdvert(AdType type) {
    return ready && platform && !AdvertBlocked(type) && platform->IsAdOfTypeSupported(type) && platform->HasAdOfType(type);
}

bool AdvertManager::RequestingAdvert(AdType type) const {
    return ready && platform && platform->IsAdOfTypeSupported(type) && platform->IsAdOfTypeRequested(type);
}

// The set covers the time from DisplayAdvert until the result has run on the main thread, and the
// platform covers what it has on screen itself. Either is enough.
bool AdvertManager::DisplayingAdvert(AdType type) const {
    return ready && platform && (displayingAdvertSet.contains(type) || platform->DisplayingAdOfType(type));
}

// Interstitials and rewarded videos exclude each other and themselves; other types conflict with
// nothing.
bool AdvertManager::DisplayingConflictingAdvert(AdType type) const {
    if (type != AdType::Interstitial && type != AdType::VideoReward) return false;
    return DisplayingAdvert(AdType::Interstitial) || DisplayingAdvert(AdType::VideoReward);
}

// Before the manager is ready this answers false, meaning not capped. Without a callback the
// platform is given an empty action.
bool AdvertManager::AdvertCapped(AdType type, const std::string& placement, Engine::Action<> onUncapped) {
    if (!ready || !platform) return false;
    Engine::Action<> uncapped;
    if (onUncapped) {
        auto safe = SafeAction::Create(*this, std::move(onUncapped));
        uncapped = Engine::Action<>([safe] { safe->Invoke(); });
    }
    return platform->IsAdOfTypeCapped(type, placement, uncapped);
}

void AdvertManager::DisplayWatched(AdType type, const Engine::Action<>& complete) {
    // Removed before the callback runs, so the callback is not refused another advert because of
    // this one.
    displayingAdvertSet.erase(type);
    if (type == AdType::VideoReward) {
        // The count and time are saved before the caller's callback, which therefore already sees
        // this video in the history.
        CurrentTrackingWindow().RewardedCount += 1;
        StoreTrackingWindowList();
        SetVideoRewardCompleteTime(RealEpochSeconds());
    }
    if (complete) complete();
    advertHasCompleted.Raise(type);
}

// When it returns false, no callback is called. Being watched, being cancelled and failing each
// end the display by removing the type from the set; visibility changes and the reward leave it
// there.
bool AdvertManager::DisplayAdvert(AdType type, Engine::Action<> complete, Engine::Action<> cancelled, Engine::Action<std::string> failedAction,
                                  Engine::Action<std::string, double> rewardGiven, const std::string& placement) {
    if (!HasAdvert(type) || DisplayingConflictingAdvert(type)) return false;
    auto visible = SafeActionOf<bool>::Create(*this, Engine::Action<bool>([this](bool shown) { advertVisiblityHasChanged.Raise(shown); }));
    auto watched = SafeAction::Create(*this, Engine::Action<>([this, type, complete] { DisplayWatched(type, complete); }));
    auto userCancelled = SafeAction::Create(*this, Engine::Action<>([this, type, cancelled] {
        displayingAdvertSet.erase(type);
        if (cancelled) cancelled();
    }));
    auto error = SafeActionOf<std::string>::Create(*this, Engine::Action<std::string>([this, type, failedAction](std::string message) {
        displayingAdvertSet.erase(type);
        if (failedAction) failedAction(message);
    }));
    auto reward = SafeActionOf2<std::string, double>::Create(*this, Engine::Action<std::string, double>([rewardGiven](std::string name, double amount) {
        if (rewardGiven) rewardGiven(name, amount);
    }));
    // Entered before the platform is called, so a second full-screen advert is refused even if the
    // platform does not yet report this one as displayed.
    displayingAdvertSet.insert(type);
    platform->DisplayAd(type, Engine::Action<bool>([visible](bool shown) { visible->Invoke(shown); }),
                        Engine::Action<>([watched] { watched->Invoke(); }), Engine::Action<>([userCancelled] { userCancelled->Invoke(); }),
                        Engine::Action<std::string>([error](std::string message) { error->Invoke(std::move(message)); }),
                        Engine::Action<std::string, double>([reward](std::string name, double amount) { reward->Invoke(std::move(name), amount); }),
                        placement);
    return true;
}

void AdvertManager::HideBannerAdvert(bool hide) {
    if (!ready || !platform || hide == bannerAdvertHidden) return;
    // The completion of this request reads bannerAdvertHidden, which is still true here. It sees
    // false because it runs from the queue, after the assignment below.
    if (!hide) RequestAdvert(AdType::Banner);
    if (platform->DisplayingAdOfType(AdType::Banner)) platform->HideAd(AdType::Banner, hide);
    bannerAdvertHidden = hide;
    bannerAdvertHasToggled.Raise(!hide);
}

void AdvertManager::SetBannerPosition(Adverts::BannerPosition position) {
    if (ready && platform) platform->SetBannerPosition(position);
}

void AdvertManager::ShowDebugger() {
    if (ready && platform) platform->ShowDebugger();
}

// ---- Rewarded-video history ----

std::int32_t AdvertManager::GetEpochHour(double epochSeconds) { return static_cast<std::int32_t>(std::trunc(epochSeconds / 3600.0)); }

// Hours are cut off, not rounded: 7199 seconds is hour 1 and 7200 is hour 2.
std::int32_t AdvertManager::EpochHour() const { return GetEpochHour(RealEpochSeconds()); }

// Reads the save game once and then answers from the cache, which CurrentTrackingWindow and
// StoreTrackingWindowList change in place. The list is kept newest first.
const std::vector<AdvertManager::TrackingWindow>& AdvertManager::TrackingWindowList() {
    if (!cachedTrackingWindowList) {
        cachedTrackingWindowList.emplace();
        const std::string text = SaveGame(*this).GetString(TrackingWindowListKey, "[]");
        // A list that cannot be read starts the history afresh rather than failing every advert.
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (parsed.is_array())
            for (const nlohmann::json& entry : parsed) {
                // contains() has to come before the index, because operator[] on a const JSON
                // object is undefined for a missing key. An entry without a whole-number hour is
                // skipped and the rest are kept.
                if (!entry.is_object() || !entry.contains("EpochHour") || !entry["EpochHour"].is_number_integer()) continue;
                TrackingWindow window(entry["EpochHour"].get<std::int32_t>());
                if (entry.contains("RewardedCount") && entry["RewardedCount"].is_number_integer())
                    window.RewardedCount = entry["RewardedCount"].get<std::int32_t>();
                cachedTrackingWindowList->push_back(window);
            }
    }
    return *cachedTrackingWindowList;
}

// Adds a window at the front when the hour has changed. The reference points into the vector, so
// use it before anything inserts or erases, StoreTrackingWindowList included.
AdvertManager::TrackingWindow& AdvertManager::CurrentTrackingWindow() {
    TrackingWindowList();
    std::vector<TrackingWindow>& list = *cachedTrackingWindowList;
    const std::int32_t hour = EpochHour();
    if (!list.empty() && list.front().EpochHour == hour) return list.front();
    list.insert(list.begin(), TrackingWindow(hour));
    return list.front();
}

void AdvertManager::StoreTrackingWindowList() {
    TrackingWindowList();
    std::vector<TrackingWindow>& list = *cachedTrackingWindowList;
    const std::int32_t expiry = EpochHour() - TrackingHours;
    // Relies on the newest-first order: everything from the first expired window to the end is
    // dropped. At hour 1000 a window of hour 1000 - TrackingHours goes, and one an hour younger
    // stays.
    auto first = std::find_if(list.begin(), list.end(), [expiry](const TrackingWindow& window) { return window.EpochHour <= expiry; });
    list.erase(first, list.end());
    nlohmann::json array = nlohmann::json::array();
    for (const TrackingWindow& window : list) array.push_back({{"EpochHour", window.EpochHour}, {"RewardedCount", window.RewardedCount}});
    SaveGame(*this).SetString(TrackingWindowListKey, array.dump());
}

std::map<std::int32_t, std::int32_t> AdvertManager::DailyVideoRewardCount() {
    std::map<std::int32_t, std::int32_t> days;
    const std::int32_t hour = EpochHour();
    // Key 0 is the latest HoursPerDay hours, not the calendar day. With 24 hours per day, windows
    // 5 and 30 hours old fall under keys 0 and 1. Days without a window have no key.
    for (const TrackingWindow& window : TrackingWindowList()) days[(hour - window.EpochHour) / HoursPerDay] += window.RewardedCount;
    return days;
}

// Both ends are included and widened to whole hours, since a window knows no finer time. From 5400
// to 9000 seconds covers hours 1 and 2, so everything counted from 3600 up to 10800.
std::int32_t AdvertManager::GetVideoRewardCount(double startTime, double endTime) {
    const std::int32_t start = GetEpochHour(startTime);
    const std::int32_t end = GetEpochHour(endTime);
    std::int32_t count = 0;
    for (const TrackingWindow& window : TrackingWindowList())
        if (start <= window.EpochHour && window.EpochHour <= end) count += window.RewardedCount;
    return count;
}

// Enters a debug video in the history as a watched one, but leaves the completion time alone and
// raises no event.
void AdvertManager::TrackDebugAdvert(AdType type) {
    if (type != AdType::VideoReward) return;
    CurrentTrackingWindow().RewardedCount += 1;
    StoreTrackingWindowList();
}

double AdvertManager::VideoRewardCompleteTime() const { return SaveGame(*this).GetDouble(RewardedVideoCompleteKey, 0.0); }

void AdvertManager::SetVideoRewardCompleteTime(double value) { SaveGame(*this).SetDouble(RewardedVideoCompleteKey, value); }

// If no video has been completed the stored time is 0, so the result is the whole time since the
// epoch, which passes as a very long wait.
double AdvertManager::TimeSinceVideoRewardComplete() const { return RealEpochSeconds() - VideoRewardCompleteTime(); }

// ---- Tracking and debug keys ----

bool AdvertManager::RequestTracking(const Engine::Action<>&) { return false; }

Analytics::Tracking AdvertManager::TrackingStatus() const {
    return PreferencesHelper::GetEnumeration<Analytics::Tracking>(TrackingStatusKey, Analytics::Tracking::Unknown);
}

void AdvertManager::SetTrackingStatus(Analytics::Tracking value) {
    // An unset status reads as Unknown, so setting Unknown first writes nothing and raises no
    // event.
    if (value == TrackingStatus()) return;
    PreferencesHelper::SetEnumeration(TrackingStatusKey, value);
    trackingStatusHasChanged.Raise(value);
}

bool AdvertManager::DebugForceGdpr() const { return PreferencesHelper::GetBoolean(DebugForceGdprKey, false); }
bool AdvertManager::DebugForceNonGdpr() const { return PreferencesHelper::GetBoolean(DebugForceNonGdprKey, false); }
bool AdvertManager::DebugForceCcpa() const { return PreferencesHelper::GetBoolean(DebugForceCcpaKey, false); }
bool AdvertManager::DebugForceAtt() const { return PreferencesHelper::GetBoolean(DebugForceAttKey, false); }

// Writes the key, deletes those that contradict it and quits the application. Save comes before
// Quit so that the change is stored by then. The other keys are deleted even when value is false.
void AdvertManager::SetDebugKey(const std::string& key, bool value, std::initializer_list<const std::string*> deleted) {
    PreferencesHelper::SetBoolean(key, value);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    for (const std::string* other : deleted) store.DeleteKey(*other);
    store.Save();
    Engine::Application::Quit();
}

// The three region switches exclude one another, so each setter names the other two for deletion;
// the last setter stands alone and deletes nothing.
void AdvertManager::SetDebugForceGdpr(bool value) { SetDebugKey(DebugForceGdprKey, value, {&DebugForceNonGdprKey, &DebugForceCcpaKey}); }
void AdvertManager::SetDebugForceNonGdpr(bool value) { SetDebugKey(DebugForceNonGdprKey, value, {&DebugForceGdprKey, &DebugForceCcpaKey}); }
void AdvertManager::SetDebugForceCcpa(bool value) { SetDebugKey(DebugForceCcpaKey, value, {&DebugForceNonGdprKey, &DebugForceGdprKey}); }
void AdvertManager::SetDebugForceAtt(bool value) { SetDebugKey(DebugForceAttKey, value, {}); }

// ---- Lifecycle ----

void AdvertManager::FrameStep() {
    Manager::FrameStep();
    // The platform is updated as soon as it exists, even while its activation is still pending.
    if (platform) platform->Update();
}

void AdvertManager::OnPause(bool paused) {
    Manager::OnPause(paused);
    // Only Execute removes an action from the set, so those the platform freed without calling
    // would pile up here as dead entries.
    std::erase_if(deactivatableActionSet, [](const std::weak_ptr<ManagedSafeAction>& entry) { return entry.expired(); });
    if (!paused) Refresh();
    if (activated && platform) platform->OnApplicationPause(paused);
}

// The platform stays and may still hold its callbacks, so the actions behind them are emptied
// rather than merely forgotten. Identifier listeners keep their registration.
void AdvertManager::OnDeactivate() {
    for (const std::weak_ptr<ManagedSafeAction>& entry : deactivatableActionSet)
        if (std::shared_ptr<ManagedSafeAction> action = entry.lock()) action->Deactivate();
    deactivatableActionSet.clear();
    ActivatedAction.Clear();
    FailedAction.Clear();
    ReadyAction.Clear();
    // Completions queued by the scene's callers would outlive them.
    onActivateComplete.Clear();
    firstOnComplete = nullptr;
    firstOnFailed = nullptr;
    Manager::OnDeactivate();
}

void AdvertManager::OnShutdown() {
    if (available && platform) {
        Deactivate(*platform);
        // The handlers are removed while the platform still exists. Once it is reset, an
        // activation answer still in the queue finds no platform and returns.
        platform->AvailabilityEvent().Remove(availabilityHandler);
        platform->BannerHeightEvent().Remove(bannerHeightHandler);
    }
    // The platform goes with its owner: its SDK subscription ends here, not whenever the object is freed.
    platform.reset();
    IdentifierReadyAction.Clear();
    ActivatedAction.Clear();
    FailedAction.Clear();
    ReadyAction.Clear();
    onActivateComplete.Clear();
    Manager::OnShutdown();
}

} // namespace Kestrune::Utilities::Adverts
