#pragma once
// The advert manager the template's initialiser acquires. It builds the mediation platform from the
// runtime configuration's advert record (the SDK key from its secret setting), gives it the test
// devices, the player segment and the user id, blocks banners and interstitials for the configured
// segments, keeps the tracking-prompt version as an experiment variable and forwards advert clicks and
// revenue to analytics on the main thread (not dropped on deactivation, unlike the safe actions).
//
// Clicks and revenue go to the sink set with SetAnalyticsSink, else to the initialiser's template
// analytics manager; without either they are dropped. The segment and device id are the template
// initialiser's (empty without one).

#include <memory>
#include <set>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"
#include "services/adverts/AdvertFunnelEvents.h"
#include "services/adverts/AdvertManager.h"
#include "services/experiments/BaseTemplateExperimentManager.h"

namespace Template {

class BaseTemplateInitialiser;
class RuntimeConfiguration;
class TemplateAnalyticsManager;
class TemplateConfiguration;

/// An advert of a kind has loaded (triggered by the level-based game manager).
class NotificationAdvertLoaded : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationAdvertLoaded, Kestrune::NotificationManagement::BaseNotification)

public:
    NotificationAdvertLoaded() = default;
    explicit NotificationAdvertLoaded(Kestrune::Utilities::Adverts::AdType loadedAdvertType) : AdvertType(loadedAdvertType) {}
    Kestrune::Utilities::Adverts::AdType AdvertType = Kestrune::Utilities::Adverts::AdType::Interstitial;
};

/// The template's advert manager (see the top of this header).
class TemplateAdvertManager : public Kestrune::Utilities::Adverts::AdvertManager {
    ENGINE_COMPONENT(TemplateAdvertManager, Kestrune::Utilities::Adverts::AdvertManager)

public:
    using AdType = Kestrune::Utilities::Adverts::AdType;
    /// The game's activation (the platform-building overload below is the subclass's part).
    using Kestrune::Utilities::Adverts::AdvertManager::Activate;

    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    Engine::Ref<Template::RuntimeConfiguration> RuntimeConfiguration() const;
    Engine::Ref<Template::TemplateConfiguration> TemplateConfiguration() const;
    Engine::Ref<Template::BaseTemplateExperimentManager> BaseTemplateExperimentManager() const;
    /// The initialiser's template analytics manager.
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const;
    /// The player segment, read at every call.
    std::string CustomSegment() const;
    Kestrune::VersionNumber TransparencyTrackingVersion() const override;
    void SetDebugShowDebugger(bool) { ShowDebugger(); }
    bool AdvertBlockedBySegment(AdType type) const;
    /// Another receiver of clicks and revenue than the analytics manager; a plain object owned by its caller.
    void SetAnalyticsSink(std::weak_ptr<IAdvertAnalyticsSink> sink) { analyticsSink = std::move(sink); }

    void OnAdvertClicked(AdType type, std::string placement);
    void OnRevenue(Kestrune::Analytics::AnalyticsManager::RevenueData data);

protected:
    void OnInitialise() override;
    bool Activate(Engine::Action<bool> onActivated, std::shared_ptr<Kestrune::Utilities::Adverts::IAdvertPlatform>& platform) override;
    void Deactivate(Kestrune::Utilities::Adverts::IAdvertPlatform& platform) override;
    bool AdvertBlocked(AdType type) override;

private:
    std::shared_ptr<Template::BaseTemplateExperimentManager::IVariable<Kestrune::VersionNumber>> AppTransparencyTrackingVersion;
    std::set<std::string> noInterstitialSegmentSet;
    std::weak_ptr<IAdvertAnalyticsSink> analyticsSink;
    Engine::Action<AdType, std::string> clickedHandler;
    Engine::Action<Kestrune::Analytics::AnalyticsManager::RevenueData> revenueHandler;

    /// The set sink, else the analytics manager; null without either.
    IAdvertAnalyticsSink* AnalyticsSink(std::shared_ptr<IAdvertAnalyticsSink>& keepAlive) const;
};

} // namespace Template
