#pragma once
// The advert manager the template's initialiser acquires. It builds the mediation platform from the
// runtime configuration's advert record (the SDK key from its secret setting), gives it the test
// devices, the player segment and the user id, blocks banners and interstitials for the configured
// segments, keeps the tracking-prompt version as an experiment variable and forwards advert clicks and
// revenue to analytics on the main thread (not dropped on deactivation, unlike the safe actions).
//
// Analytics is reached through IAdvertAnalyticsSink (SetAnalyticsSink); without one clicks and
// revenue are dropped. The segment and device id come from the initialiser when it is an
// IPlayerIdentity, else they are empty.

#include <memory>
#include <set>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/notifications/BaseNotification.h"
#include "services/adverts/AdvertManager.h"
#include "services/experiments/BaseTemplateExperimentManager.h"

namespace Template {

class BaseTemplateInitialiser;
class RuntimeConfiguration;
class TemplateConfiguration;

/// Where advert clicks and revenue go (the template's analytics manager).
class IAdvertAnalyticsSink {
public:
    virtual ~IAdvertAnalyticsSink() = default;
    virtual void LogAdvertClicked(Kestrune::Utilities::Adverts::AdType type, const std::string& placement) = 0;
    virtual void LogAdvertRevenue(const Kestrune::Analytics::RevenueData& data) = 0;
};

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
    /// The player segment, read at every call.
    std::string CustomSegment() const;
    Kestrune::VersionNumber TransparencyTrackingVersion() const override;
    void SetDebugShowDebugger(bool) { ShowDebugger(); }
    bool AdvertBlockedBySegment(AdType type) const;
    /// Analytics for clicks and revenue; a plain object owned by its caller, which clears it before it goes.
    void SetAnalyticsSink(std::weak_ptr<IAdvertAnalyticsSink> sink) { analyticsSink = std::move(sink); }

    void OnAdvertClicked(AdType type, std::string placement);
    void OnRevenue(Kestrune::Analytics::RevenueData data);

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
    Engine::Action<Kestrune::Analytics::RevenueData> revenueHandler;
};

} // namespace Template
