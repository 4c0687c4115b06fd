#pragma once
// The contract between the advert manager and one advertising platform. Callbacks and events may
// come on any thread; the manager carries them to the main thread.

#include <optional>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "services/adverts/AdvertAnalytics.h"
#include "services/adverts/AdvertEnums.h"

namespace Kestrune::Utilities::Adverts {

class AdvertManager;

/// One advertising platform, as the advert manager drives it.
class IAdvertPlatform {
public:
    virtual ~IAdvertPlatform() = default;

    /// Starts initialisation; false when it cannot start. `onInitialised` fires later.
    virtual bool Initialise(AdvertManager* manager, const std::string& appId, const std::string& securityToken,
                            const std::string& bannerId, const std::string& interstitialId, const std::string& rewardedId,
                            Engine::Action<bool> onInitialised) = 0;
    virtual bool Initialised() const = 0;
    /// Whether consent rules apply, when the platform knows.
    virtual std::optional<bool> GdprApplicable() const = 0;
    virtual bool GdprAgeConfirmed() const = 0;
    virtual void SetGdprAgeConfirmed(bool value) = 0;
    virtual bool GdprConsentGiven() const = 0;
    virtual void SetGdprConsentGiven(bool value) = 0;
    virtual bool CcpaDoNotSell() const = 0;
    virtual void SetCcpaDoNotSell(bool value) = 0;
    /// Called every frame by the manager.
    virtual void Update() = 0;
    /// The pause notification.
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual Engine::Event<AdType, std::string>& ClickedEvent() = 0;
    virtual Engine::Event<AdType, bool>& AvailabilityEvent() = 0;
    virtual Engine::Event<Analytics::AnalyticsManager::RevenueData>& RevenueEvent() = 0;
    virtual Engine::Event<float>& BannerHeightEvent() = 0;
    virtual void SetSegment(const std::string& customSegment) = 0;
    virtual void RequestGdprConsent(Engine::Action<> onComplete) = 0;
    virtual void AddTestDevice(AdTestDeviceType type, const std::string& deviceId) = 0;
    virtual bool IsAdOfTypeSupported(AdType type) const = 0;
    virtual bool IsAdOfTypeRequested(AdType type) const = 0;
    virtual bool HasAdOfType(AdType type) const = 0;
    virtual bool IsAdOfTypeCapped(AdType type, const std::string& placement, Engine::Action<> uncapped) = 0;
    virtual bool DisplayingAdOfType(AdType type) const = 0;
    virtual bool HidingAdOfType(AdType type) const = 0;
    virtual void RequestAd(AdType type, Engine::Action<> complete, Engine::Action<std::string> failed) = 0;
    virtual void DisplayAd(AdType type, Engine::Action<bool> visible, Engine::Action<> adFullyWatched, Engine::Action<> userCancelled,
                           Engine::Action<std::string> completionError, Engine::Action<std::string, double> rewardGiven,
                           const std::string& placement) = 0;
    virtual void HideAd(AdType type, bool hidden) = 0;
    virtual void CloseAd(AdType type) = 0;
    virtual Adverts::BannerPosition BannerPosition() const = 0;
    virtual void SetBannerPosition(Adverts::BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    virtual float BannerHeight() const = 0;
};

} // namespace Kestrune::Utilities::Adverts
