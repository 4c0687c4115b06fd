#pragma once
// The advertising platform over the mediation SDK: the advert units of each kind, interstitial and
// rewarded loads and shows, banners at their screen positions, consent flags, and the SDK's events
// turned into the platform contract's callbacks and events. It keeps its own bookkeeping of what is
// requested, loaded and displaying, and checks that every SDK event names a unit it knows.
//
// Threads. SDK events may come on any thread; each one is posted through the execution queue (when
// the platform has one) and handled on the main thread, so the bookkeeping, the unit checks and their
// errors never run on a foreign thread. A handled event's error is logged; callbacks' exceptions are
// swallowed by the holders. Posted events carry a weak handle to the platform and are dropped once
// it is gone.
//
// The SDK key is a secret setting handed in at construction; it is never logged.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/platform/MediationSdk.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "services/adverts/IAdvertPlatform.h"

namespace Kestrune::Utilities::Adverts {

/// Calls callbacks without letting their exceptions escape.
class PlatformAction {
public:
    virtual ~PlatformAction() = default;

protected:
    static void CallAction(const Engine::Action<>& callback, const std::string& methodName);
    static void CallErrorAction(const Engine::Action<std::string>& callback, const std::string& error, const std::string& methodName);
};

/// The callbacks of one request.
class PlatformRequestAction : public PlatformAction {
public:
    PlatformRequestAction(Engine::Action<> complete, Engine::Action<std::string> failed)
        : Complete(std::move(complete)), Failed(std::move(failed)) {}
    void CallComplete() { CallAction(Complete, "CallComplete"); }
    void CallFailed(const std::string& error) { CallErrorAction(Failed, error, "CallFailed"); }
    Engine::Action<> Complete;
    Engine::Action<std::string> Failed;
};

/// The callbacks of one display.
class PlatformDisplayAction : public PlatformAction {
public:
    PlatformDisplayAction(Engine::Action<bool> visible, Engine::Action<> watched, Engine::Action<> cancelled, Engine::Action<std::string> error,
                          Engine::Action<std::string, double> rewardGiven, bool rewardRequired)
        : Visible(std::move(visible)), Watched(std::move(watched)), Cancelled(std::move(cancelled)), Error(std::move(error)),
          RewardGiven(std::move(rewardGiven)), RewardRequired(rewardRequired) {}
    void CallVisible(bool visible);
    void CallWatched() { CallAction(Watched, "CallWatched"); }
    void CallCancelled() { CallAction(Cancelled, "CallCancelled"); }
    void CallError(const std::string& error) { CallErrorAction(Error, error, "CallError"); }
    void CallRewardGiven(const std::string& name, double value);
    /// Watched when no reward is required or it was given, else cancelled.
    void CallComplete();
    Engine::Action<bool> Visible;
    Engine::Action<> Watched;
    Engine::Action<> Cancelled;
    Engine::Action<std::string> Error;
    Engine::Action<std::string, double> RewardGiven;
    bool RewardRequired;
    bool rewardValid = false;
};

/// The mediation SDK's advertising platform (see the top of this header).
class AppLovinMaxAdvertPlatform final : public IAdvertPlatform, public std::enable_shared_from_this<AppLovinMaxAdvertPlatform> {
public:
    /// `queue` carries SDK events to the main thread; without one they are handled where they arrive.
    AppLovinMaxAdvertPlatform(std::string sdkKey, std::weak_ptr<Execution::ExecutionQueue> queue);
    ~AppLovinMaxAdvertPlatform() override;
    AppLovinMaxAdvertPlatform(const AppLovinMaxAdvertPlatform&) = delete;
    AppLovinMaxAdvertPlatform& operator=(const AppLovinMaxAdvertPlatform&) = delete;

    bool Initialise(AdvertManager* manager, const std::string& appId, const std::string& securityToken, const std::string& bannerId,
                    const std::string& interstitialId, const std::string& rewardedId, Engine::Action<bool> onInitialised) override;
    bool Initialised() const override { return sdkConfiguration.has_value(); }
    std::optional<bool> GdprApplicable() const override;
    bool GdprAgeConfirmed() const override { return gdprAgeConfirmed; }
    void SetGdprAgeConfirmed(bool value) override { gdprAgeConfirmed = value; }
    bool GdprConsentGiven() const override { return Engine::MediationSdk::HasUserConsent(); }
    void SetGdprConsentGiven(bool value) override { Engine::MediationSdk::SetHasUserConsent(value); }
    bool CcpaDoNotSell() const override { return Engine::MediationSdk::IsDoNotSell(); }
    void SetCcpaDoNotSell(bool value) override { Engine::MediationSdk::SetDoNotSell(value); }
    void Update() override {}
    void OnApplicationPause(bool) override {}
    void ShowDebugger() override;
    void SetUserId(const std::string& userId) override { Engine::MediationSdk::SetUserId(userId); }
    Engine::Event<AdType, std::string>& ClickedEvent() override { return clickedEvent; }
    Engine::Event<AdType, bool>& AvailabilityEvent() override { return availabilityEvent; }
    Engine::Event<Analytics::AnalyticsManager::RevenueData>& RevenueEvent() override { return revenueEvent; }
    Engine::Event<float>& BannerHeightEvent() override { return bannerHeightEvent; }
    void SetSegment(const std::string& customSegment) override { Engine::MediationSdk::SetSegmentName(customSegment); }
    void RequestGdprConsent(Engine::Action<> onComplete) override {
        if (onComplete) onComplete();
    }
    void AddTestDevice(AdTestDeviceType, const std::string&) override {}
    bool IsAdOfTypeSupported(AdType type) const override;
    bool IsAdOfTypeRequested(AdType type) const override { return RequestMap.contains(type); }
    bool HasAdOfType(AdType type) const override { return LoadedSet.contains(type); }
    bool IsAdOfTypeCapped(AdType, const std::string&, Engine::Action<>) override { return false; }
    bool DisplayingAdOfType(AdType type) const override;
    bool HidingAdOfType(AdType type) const override { return type == AdType::Banner && bannerHidden; }
    void RequestAd(AdType type, Engine::Action<> complete, Engine::Action<std::string> failed) override;
    void DisplayAd(AdType type, Engine::Action<bool> visible, Engine::Action<> adFullyWatched, Engine::Action<> userCancelled,
                   Engine::Action<std::string> completionError, Engine::Action<std::string, double> rewardGiven,
                   const std::string& placement) override;
    void HideAd(AdType type, bool hidden) override;
    void CloseAd(AdType) override {}
    Adverts::BannerPosition BannerPosition() const override;
    void SetBannerPosition(Adverts::BannerPosition position) override;
    void SetBannerPlacement(const std::string& placement) override;
    float BannerHeight() const override { return Engine::MediationSdk::AdaptiveBannerHeight(); }

    /// Main thread: one SDK event, with the unit checks (InvalidOperationException on a unit it
    /// does not know).
    void HandleSdkEvent(const Engine::MediationSdkEvent& sdkEvent);
    /// The SDK position a banner position maps to; InvalidOperationException "Unknown banner position".
    static Engine::MediationBannerPosition ToSdkPosition(Adverts::BannerPosition position);
    static Adverts::BannerPosition FromSdkPosition(Engine::MediationBannerPosition position);

    std::map<AdType, std::set<std::string>> UnitMap;
    std::map<Engine::MediationBannerPosition, std::string> BannerPositionUnitMap;
    std::map<AdType, std::shared_ptr<PlatformRequestAction>> RequestMap;
    std::set<AdType> LoadedSet;
    std::map<AdType, std::shared_ptr<PlatformDisplayAction>> DisplayMap;

private:
    /// Posts (or handles) an SDK event; any thread.
    void Receive(const Engine::MediationSdkEvent& sdkEvent);
    void SelectBanner(Engine::MediationBannerPosition position);
    void CheckUnit(AdType type, const std::string& unit) const;
    /// The first unit of a kind's set.
    std::string FirstUnit(AdType type) const;
    void RequestComplete(AdType type);
    void RequestFailed(AdType type, const std::string& error);
    bool DisplayVisible(AdType type, bool visible);
    void DisplayComplete(AdType type);
    void DisplayError(AdType type, const std::string& error);
    void RewardGiven(const std::string& label, double amount);
    void Revenue(AdType type, const Engine::MediationAdInfo& info);
    void UnsubscribeAll();

    std::string sdkKey;
    std::weak_ptr<Execution::ExecutionQueue> queue;
    bool usesQueue;
    std::int64_t sdkToken = 0;
    Engine::Action<bool> onInitialised;
    bool debuggerWanted = false;
    bool bannerHidden = false;
    std::optional<Engine::MediationConsentDialogState> sdkConfiguration;
    bool gdprAgeConfirmed = false;
    Engine::MediationBannerPosition currentBannerPosition = Engine::MediationBannerPosition::BottomCenter;
    std::string defaultBannerPlacement;
    Engine::Event<AdType, std::string> clickedEvent;
    Engine::Event<AdType, bool> availabilityEvent;
    Engine::Event<Analytics::AnalyticsManager::RevenueData> revenueEvent;
    Engine::Event<float> bannerHeightEvent;
};

} // namespace Kestrune::Utilities::Adverts
