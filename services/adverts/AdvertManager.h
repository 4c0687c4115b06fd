#pragma once
// The framework's service between the game and one advertising platform: activation, consent,
// requests, display with a fixed set of callbacks, the banner, availability events, the advertising
// identifier and a seven-day, hour-by-hour history of fully watched rewarded videos.
//
// Threads. The platform may answer on any thread; the advertising identifier comes through the
// framework's identifier bridge in a later frame. Every answer reaches the manager's state through
// the execution queue on the main thread: SafeInvoke for answers that are never dropped
// (initialisation, availability, banner height), safe actions (below) for request, capping and
// display callbacks, which OnDeactivate switches off. Anything posted carries a checked
// handle to the manager, so an answer arriving after the manager is gone reaches nobody.
//
// Lifetime. The manager is taken over from scene to scene. OnDeactivate (each scene change) drops the
// one-shot and queued activation callbacks and switches off live safe actions; OnShutdown also
// unsubscribes from the platform and drops the identifier callbacks. A callback bound to a member of an
// engine object is skipped once that object is destroyed.
//
// Safe actions. A safe action is owned by whoever holds the callback handed to the platform; the
// manager's set keeps only weak references. Invoke (any thread) stores one pending call and queues the
// action; Execute (main thread) leaves the set and runs the pending call, so two calls posted before a
// run deliver only the later one.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/execution/IExecutable.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/versioning/VersionNumber.h"
#include "services/adverts/AdvertEnums.h"
#include "services/adverts/IAdvertPlatform.h"

namespace Kestrune::Utilities::Adverts {

/// The advert manager (abstract; see the top of this header).
class AdvertManager : public Manager {
    ENGINE_COMPONENT(AdvertManager, Manager)

public:
    /// One hour of the rewarded-video history.
    struct TrackingWindow {
        explicit TrackingWindow(std::int32_t epochHour = 0) : EpochHour(epochHour) {}
        std::int32_t EpochHour;
        std::int32_t RewardedCount = 0;
    };

    class IDeactivableAction {
    public:
        virtual ~IDeactivableAction() = default;
        virtual void Deactivate() = 0;
    };
    class ISafeAction {
    public:
        virtual ~ISafeAction() = default;
        virtual void Invoke() = 0;
    };
    template <typename T>
    class ISafeActionOf {
    public:
        virtual ~ISafeActionOf() = default;
        virtual void Invoke(T value) = 0;
    };
    template <typename T1, typename T2>
    class ISafeActionOf2 {
    public:
        virtual ~ISafeActionOf2() = default;
        virtual void Invoke(T1 first, T2 second) = 0;
    };

    /// A callback for the platform that runs on the main thread and can be switched off.
    class ManagedSafeAction : public IDeactivableAction,
                              public Execution::IExecutable,
                              public std::enable_shared_from_this<ManagedSafeAction> {
    public:
        ~ManagedSafeAction() override = default;
        /// Main thread: leaves the manager's set, runs the pending call and clears it.
        void Execute() override;
        /// Main thread: clears the callback and the pending call.
        void Deactivate() override;
        Engine::Ref<AdvertManager> Manager;
        /// The entry this action keeps in the manager's set.
        std::weak_ptr<ManagedSafeAction> WeakReference;

    protected:
        explicit ManagedSafeAction(AdvertManager& manager);
        /// Registers the action with its manager (after construction, when it is shared).
        void Register();
        /// Any thread: stores the pending call and queues the action.
        void Enqueue(Engine::Action<> pending);
        /// Switches the wrapped callback off.
        virtual void Clear() = 0;

        template <typename TAction, typename... Args>
        static std::shared_ptr<TAction> Make(Args&&... arguments) {
            std::shared_ptr<TAction> action(new TAction(std::forward<Args>(arguments)...));
            action->Register();
            return action;
        }

    private:
        std::weak_ptr<Execution::ExecutionQueue> queue;
        std::mutex lock;
        Engine::Action<> completionAction;
    };

    class SafeAction final : public ManagedSafeAction, public ISafeAction {
    public:
        static std::shared_ptr<SafeAction> Create(AdvertManager& manager, Engine::Action<> callback) {
            return Make<SafeAction>(manager, std::move(callback));
        }
        void Invoke() override;

    private:
        friend class ManagedSafeAction;
        SafeAction(AdvertManager& manager, Engine::Action<> callback) : ManagedSafeAction(manager), action(std::move(callback)) {}
        void Clear() override { action = nullptr; }
        Engine::Action<> action;
    };

    template <typename T>
    class SafeActionOf final : public ManagedSafeAction, public ISafeActionOf<T> {
    public:
        static std::shared_ptr<SafeActionOf> Create(AdvertManager& manager, Engine::Action<T> callback) {
            return Make<SafeActionOf>(manager, std::move(callback));
        }
        void Invoke(T value) override {
            std::weak_ptr<ManagedSafeAction> self = weak_from_this();
            Enqueue(Engine::Action<>([self, value] {
                auto locked = std::static_pointer_cast<SafeActionOf>(self.lock());
                if (locked && locked->action) locked->action(value);
            }));
        }

    private:
        friend class ManagedSafeAction;
        SafeActionOf(AdvertManager& manager, Engine::Action<T> callback) : ManagedSafeAction(manager), action(std::move(callback)) {}
        void Clear() override { action = nullptr; }
        Engine::Action<T> action;
    };

    template <typename T1, typename T2>
    class SafeActionOf2 final : public ManagedSafeAction, public ISafeActionOf2<T1, T2> {
    public:
        static std::shared_ptr<SafeActionOf2> Create(AdvertManager& manager, Engine::Action<T1, T2> callback) {
            return Make<SafeActionOf2>(manager, std::move(callback));
        }
        void Invoke(T1 first, T2 second) override {
            std::weak_ptr<ManagedSafeAction> self = weak_from_this();
            Enqueue(Engine::Action<>([self, first, second] {
                auto locked = std::static_pointer_cast<SafeActionOf2>(self.lock());
                if (locked && locked->action) locked->action(first, second);
            }));
        }

    private:
        friend class ManagedSafeAction;
        SafeActionOf2(AdvertManager& manager, Engine::Action<T1, T2> callback)
            : ManagedSafeAction(manager), action(std::move(callback)) {}
        void Clear() override { action = nullptr; }
        Engine::Action<T1, T2> action;
    };

    static inline const std::string RewardedVideoCompleteKey = "AdvertManager_RewardedVideoComplete";
    static inline const std::string TrackingWindowListKey = "AdvertManager_TrackingWindowList";
    static inline const std::string TrackingStatusKey = "AdvertManager_TrackingStatus";
    static inline const std::string DebugForceGdprKey = "AdvertManager_Debug_ForceGDPR";
    static inline const std::string DebugForceNonGdprKey = "AdvertManager_Debug_ForceNonGDPR";
    static inline const std::string DebugForceCcpaKey = "AdvertManager_Debug_ForceCCPA";
    static inline const std::string DebugForceAttKey = "AdvertManager_Debug_ForceATT";
    static constexpr int HoursPerDay = 24;
    static constexpr int TrackingHours = 168;

    // ---- State ----
    bool Available() const { return available; }
    bool Activated() const { return activated; }
    bool Failed() const { return failed; }
    bool Ready() const { return ready; }
    int RequestCount() const { return requestCount; }
    bool BannerAdvertHidden() const { return bannerAdvertHidden; }
    float BannerHeight() const { return bannerHeight; }
    bool IdentifierReady() const { return identifierReady; }
    bool IdentifierSupported() const { return identifierSupported; }
    bool TrackingEnabled() const { return trackingEnabled; }
    /// The advertising identifier; none when there is none.
    const std::optional<std::string>& Identifier() const { return identifier; }
    /// The platform; null before activation.
    IAdvertPlatform* Platform() const { return platform.get(); }
    /// Live safe actions (weak references still in the set).
    std::size_t DeactivatableActionCount() const { return deactivatableActionSet.size(); }

    // ---- Events ----
    Engine::Event<AdType, bool>& AdvertHasBecomeAvailable() { return advertHasBecomeAvailable; }
    Engine::Event<bool>& BannerAdvertHasToggled() { return bannerAdvertHasToggled; }
    Engine::Event<AdType>& AdvertHasCompleted() { return advertHasCompleted; }
    Engine::Event<bool>& AdvertVisiblityHasChanged() { return advertVisiblityHasChanged; }
    Engine::Event<float>& BannerHeightHasChanged() { return bannerHeightHasChanged; }
    Engine::Event<Analytics::Tracking>& TrackingStatusHasChanged() { return trackingStatusHasChanged; }

    // ---- Activation and consent ----
    bool Activate(Engine::Action<> onComplete, Engine::Action<> onFailed);
    void RegisterActivatedAction(Engine::Action<> action);
    void RegisterFailedAction(Engine::Action<> action);
    void RegisterReadyAction(Engine::Action<> action);
    void SetReady();
    void RegisterIdentifierReadyAction(Engine::Action<> action);
    void UnregisterIdentifierReadyAction(const Engine::Action<>& action);
    /// InvalidOperationException "UpdateConsent should not be called before Activate()" without a platform.
    void UpdateConsent(bool ageConfirmed, bool consentGiven);
    /// InvalidOperationException "UpdateCcpa should not be called before Activate()" without a platform.
    void UpdateCcpa(bool doNotSell);
    void RequestConsent();
    bool GdprApplicable() const;
    bool CcpaApplicable() const;

    // ---- Requests, display, banner ----
    bool RequestAdvert(AdType type, Engine::Action<> onComplete = nullptr, Engine::Action<std::string> onFailed = nullptr);
    bool CanRequestAdvert(AdType type);
    bool HasAdvert(AdType type);
    bool RequestingAdvert(AdType type) const;
    bool DisplayingAdvert(AdType type) const;
    bool DisplayingConflictingAdvert(AdType type) const;
    bool AdvertCapped(AdType type, const std::string& placement, Engine::Action<> onUncapped = nullptr);
    bool DisplayAdvert(AdType type, Engine::Action<> complete, Engine::Action<> cancelled, Engine::Action<std::string> failed,
                       Engine::Action<std::string, double> rewardGiven, const std::string& placement);
    void HideBannerAdvert(bool hide);
    void SetBannerPosition(Adverts::BannerPosition position);
    void ShowDebugger();

    // ---- Rewarded-video history ----
    std::int32_t EpochHour() const;
    static std::int32_t GetEpochHour(double epochSeconds);
    TrackingWindow& CurrentTrackingWindow();
    const std::vector<TrackingWindow>& TrackingWindowList();
    void StoreTrackingWindowList();
    std::map<std::int32_t, std::int32_t> DailyVideoRewardCount();
    std::int32_t GetVideoRewardCount(double startTime, double endTime);
    void TrackDebugAdvert(AdType type);
    double VideoRewardCompleteTime() const;
    void SetVideoRewardCompleteTime(double value);
    double TimeSinceVideoRewardComplete() const;

    // ---- Tracking and debug keys ----
    bool UsingTransparencyTracking() const { return false; }
    bool RequestTrackingOnLaunch() const { return false; }
    /// Not supported here: false, so callers complete by themselves.
    bool RequestTracking(const Engine::Action<>& onComplete);
    void SetDebugRequestTracking(bool) {}
    Analytics::Tracking TrackingStatus() const;
    void SetTrackingStatus(Analytics::Tracking value);
    bool DebugForceGdpr() const;
    void SetDebugForceGdpr(bool value);
    bool DebugForceNonGdpr() const;
    void SetDebugForceNonGdpr(bool value);
    bool DebugForceCcpa() const;
    void SetDebugForceCcpa(bool value);
    bool DebugForceAtt() const;
    void SetDebugForceAtt(bool value);

    // ---- Main-thread hand-over without deactivation ----
    void SafeInvoke(Engine::Action<> callback);
    template <typename T>
    void SafeInvoke(T value, Engine::Action<T> callback);
    template <typename T1, typename T2>
    void SafeInvoke(T1 first, T2 second, Engine::Action<T1, T2> callback);

    /// The execution queue of the manager's initialiser; empty without one.
    std::weak_ptr<Execution::ExecutionQueue> ExecutionQueue() const;

    // ---- Virtual operations ----
    virtual VersionNumber TransparencyTrackingVersion() const = 0;

protected:
    AdvertManager();
    ~AdvertManager() override;

    /// Builds the platform and starts it.
    virtual bool Activate(Engine::Action<bool> onActivated, std::shared_ptr<IAdvertPlatform>& platform) = 0;
    /// Undoes what the subclass subscribed on the platform.
    virtual void Deactivate(IAdvertPlatform& platform) = 0;
    /// Runs the platform's Update.
    void FrameStep() override;
    virtual bool AdvertBlocked(AdType type);

    void OnInitialise() override;
    void OnPause(bool paused) override;
    void OnDeactivate() override;
    void OnShutdown() override;

    /// Asks the identifier bridge again.
    void Refresh();

private:
    void OnPlatformActivated(bool success);
    void OnAvailability(AdType type, bool available);
    void OnBannerHeight(float height);
    void InvokeIdentifierReady();
    void DisplayWatched(AdType type, const Engine::Action<>& complete);
    void SetDebugKey(const std::string& key, bool value, std::initializer_list<const std::string*> deleted);
    /// Posts the call to the main thread with a checked handle to this manager.
    void Post(Engine::Action<> call);

    std::shared_ptr<IAdvertPlatform> platform;
    bool available = false;
    bool activated = false;
    bool failed = false;
    bool ready = false;
    bool alreadyActivated = false;
    int requestCount = 0;
    bool bannerAdvertHidden = false;
    float bannerHeight = 50.0f;
    bool identifierReady = false;
    bool identifierSupported = false;
    bool trackingEnabled = false;
    std::optional<std::string> identifier;
    std::set<AdType> advertHasBecomeAvailableSet;
    std::set<AdType> displayingAdvertSet;
    std::set<std::weak_ptr<ManagedSafeAction>, std::owner_less<std::weak_ptr<ManagedSafeAction>>> deactivatableActionSet;
    Engine::Event<bool> onActivateComplete;
    Engine::Event<> ActivatedAction;
    Engine::Event<> FailedAction;
    Engine::Event<> ReadyAction;
    Engine::Event<> IdentifierReadyAction;
    Engine::Action<> firstOnComplete;
    Engine::Action<> firstOnFailed;
    std::optional<std::vector<TrackingWindow>> cachedTrackingWindowList;
    /// The platform event handlers, kept to unsubscribe them.
    Engine::Action<AdType, bool> availabilityHandler;
    Engine::Action<float> bannerHeightHandler;

    Engine::Event<AdType, bool> advertHasBecomeAvailable;
    Engine::Event<bool> bannerAdvertHasToggled;
    Engine::Event<AdType> advertHasCompleted;
    Engine::Event<bool> advertVisiblityHasChanged;
    Engine::Event<float> bannerHeightHasChanged;
    Engine::Event<Analytics::Tracking> trackingStatusHasChanged;
};

template <typename T>
void AdvertManager::SafeInvoke(T value, Engine::Action<T> callback) {
    if (!callback) return;
    Post(Engine::Action<>([value, callback] { callback(value); }));
}

template <typename T1, typename T2>
void AdvertManager::SafeInvoke(T1 first, T2 second, Engine::Action<T1, T2> callback) {
    if (!callback) return;
    Post(Engine::Action<>([first, second, callback] { callback(first, second); }));
}

} // namespace Kestrune::Utilities::Adverts
