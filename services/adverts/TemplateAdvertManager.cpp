/*
 * Activation builds the mediation platform from the runtime configuration, hands it to the base
 * manager through an out-parameter and subscribes two handlers to its click and revenue events.
 * Each event is queued and, when its turn comes, passed to whichever analytics sink is current at
 * that moment. Deactivation unsubscribes the same two handlers. The lookups behind this start at
 * the initialiser and are repeated on each call, so callers must accept an empty result. Blocking
 * by player segment uses a set that activation fills and initialisation clears.
 */
#include "services/adverts/TemplateAdvertManager.h"

#include "engine/log/Logger.h"
#include "framework/core/initialisation/Initialiser.h"
#include "services/adverts/AppLovinMaxAdvertPlatform.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "services/experiments/StandaloneExperimentManager.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "engine/platform/MediationSdk.h"
#include "engine/resources/Resources.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

using Kestrune::Utilities::Adverts::AdTestDeviceType;
using Kestrune::Utilities::Adverts::IAdvertPlatform;

Engine::Ref<BaseTemplateInitialiser> TemplateAdvertManager::TemplateInitialiser() const {
    return Initialiser().As<BaseTemplateInitialiser>();
}

Engine::Ref<Template::RuntimeConfiguration> TemplateAdvertManager::RuntimeConfiguration() const {
    Engine::Ref<BaseTemplateInitialiser> owner = TemplateInitialiser();
    return owner ? owner->RuntimeConfiguration() : Engine::Ref<Template::RuntimeConfiguration>();
}

Engine::Ref<Template::TemplateConfiguration> TemplateAdvertManager::TemplateConfiguration() const {
    return Template::TemplateConfiguration::GetInstance();
}

// Tries the three classes in the listed order and returns the first one the initialiser holds.
// Lookup is by exact type, so a new experiment manager class, even a subclass of one listed, must
// be added here to be found.
Engine::Ref<Template::BaseTemplateExperimentManager> TemplateAdvertManager::BaseTemplateExperimentManager() const {
    Engine::Ref<Kestrune::Initialiser> owner = Initialiser();
    if (!owner) return {};
    // The flavour's experiment manager, by its exact class.
    for (const std::type_index type : {std::type_index(typeid(IdleTemplateExperimentManager)), std::type_index(typeid(TemplateExperimentManager)),
                                       std::type_index(typeid(StandaloneExperimentManager))})
        if (auto found = owner->GetManagerOfType(type).As<Template::BaseTemplateExperimentManager>()) return found;
    return {};
}

Engine::Ref<TemplateAnalyticsManager> TemplateAdvertManager::AnalyticsManager() const {
    Engine::Ref<Kestrune::Initialiser> owner = Initialiser();
    if (!owner) return {};
    // The flavour's analytics manager may be a subclass, so not found by its exact class.
    for (const Engine::Ref<TemplateAnalyticsManager>& found : owner->GetManagerImplementerList<TemplateAnalyticsManager>())
        if (found) return found;
    return {};
}

std::string TemplateAdvertManager::CustomSegment() const {
    Engine::Ref<BaseTemplateInitialiser> owner = TemplateInitialiser();
    return owner ? owner->Segment() : std::string();
}

// Falls back to 14.5 until OnInitialise has created the variable. The literal matches the
// variable's own default there, so change both together.
Kestrune::VersionNumber TemplateAdvertManager::TransparencyTrackingVersion() const {
    return AppTransparencyTrackingVersion ? AppTransparencyTrackingVersion->Value() : Kestrune::VersionNumber("14.5");
}

void TemplateAdvertManager::OnInitialise() {
    noInterstitialSegmentSet.clear();
    // The variable is created before the base initialisation runs, so a call to
    // TransparencyTrackingVersion from there already reads it. Without an experiment manager the
    // field is left as it was.
    if (Engine::Ref<Template::BaseTemplateExperimentManager> experiments = BaseTemplateExperimentManager())
        AppTransparencyTrackingVersion = experiments->CreateVersionNumberVariable("att_ver", Kestrune::VersionNumber("14.5"), true);
    AdvertManager::OnInitialise();
}

// A missing configuration returns false with `platform` untouched; a refused Initialise also
// returns false, but by then `platform` has been set.
bool TemplateAdvertManager::Activate(Engine::Action<bool> onActivated, std::shared_ptr<IAdvertPlatform>& platform) {
    Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    if (!configuration || !configuration->advertConfiguration) {
        Engine::Debug::LogWarning("TemplateAdvertManager: no runtime configuration, adverts are unavailable");
        return false;
    }
    const Template::AdvertConfiguration& adverts = *configuration->advertConfiguration;
    // Headless runs may script the SDK stand-in from an asset.
    Engine::MediationSdk::UseScriptAsset(Engine::Resources::Load<Engine::MediationSdkScript>(Engine::MediationSdk::ScriptAssetPath()));
    // Must be owned by a shared_ptr: the platform derives from enable_shared_from_this and gives
    // its posted events a weak handle to itself.
    auto adapter = std::make_shared<Kestrune::Utilities::Adverts::AppLovinMaxAdvertPlatform>(adverts.mediationSdkKey, ExecutionQueue());
    platform = adapter;
    // Only adds entries, so segments from an earlier activation stay blocked until OnInitialise
    // clears the set.
    for (const std::string& segment : adverts.noInterstitialSegmentList) noInterstitialSegmentSet.insert(segment);
    if (Engine::Ref<Template::TemplateConfiguration> templateConfiguration = TemplateConfiguration())
        for (const std::string& device : templateConfiguration->adMobTestDevices) adapter->AddTestDevice(AdTestDeviceType::AdMob, device);
    // Segment and user id are set before Initialise. The SDK gets the segment as it is now, while
    // AdvertBlockedBySegment reads it afresh, so a later change affects blocking without reaching
    // the SDK from here.
    adapter->SetSegment(CustomSegment());
    Engine::Ref<BaseTemplateInitialiser> owner = TemplateInitialiser();
    adapter->SetUserId(owner ? owner->DeviceId() : std::string());
    if (!adapter->Initialise(this, adverts.advertisingIdAndroid, adverts.advertisingSecretAndroid, adverts.bannerIdAndroid,
                             adverts.interstitialIdAndroid, adverts.rewardedIdAndroid, std::move(onActivated)))
        return false;
    const std::weak_ptr<Kestrune::Execution::ExecutionQueue> queue = ExecutionQueue();
    const Engine::Ref<TemplateAdvertManager> self(this);
    // The platform raises on the main thread already; the hop keeps clicks and revenue in arrival order
    // behind anything else queued, and a handle checked before the call.
    clickedHandler = Engine::Action<AdType, std::string>([queue, self](AdType type, std::string placement) {
        // The handler holds the queue weakly and drops the click once the queue is gone.
        if (auto target = queue.lock())
            target->Enqueue(std::make_shared<Kestrune::Execution::ExecutionManager::ExecutableAction<>>(
                Engine::Action<>([self, type, placement] {
                    // Tested when the queued action runs, not when it is queued, because the
                    // manager may have gone in between.
                    if (self) self.TryGet()->OnAdvertClicked(type, placement);
                })));
    });
    revenueHandler = Engine::Action<Kestrune::Analytics::AnalyticsManager::RevenueData>([queue, self](Kestrune::Analytics::AnalyticsManager::RevenueData data) {
        if (auto target = queue.lock())
            target->Enqueue(std::make_shared<Kestrune::Execution::ExecutionManager::ExecutableAction<>>(Engine::Action<>([self, data] {
                if (self) self.TryGet()->OnRevenue(data);
            })));
    });
    // The handlers live in members because Deactivate must pass the same ones to Remove. A second
    // Activate overwrites them, so deactivate the old platform first.
    adapter->ClickedEvent().Add(clickedHandler);
    adapter->RevenueEvent().Add(revenueHandler);
    return true;
}

// The blocked segments are kept, so AdvertBlockedBySegment answers the same after deactivation.
void TemplateAdvertManager::Deactivate(IAdvertPlatform& platform) {
    platform.ClickedEvent().Remove(clickedHandler);
    platform.RevenueEvent().Remove(revenueHandler);
}

// With "casual" in the list and as the player's segment, banners and interstitials give true while
// a rewarded advert gives false.
bool TemplateAdvertManager::AdvertBlockedBySegment(AdType type) const {
    if (type != AdType::Banner && type != AdType::Interstitial) return false;
    return noInterstitialSegmentSet.contains(CustomSegment());
}

// The segment rule can only add a block; it never lifts one set by the base manager.
bool TemplateAdvertManager::AdvertBlocked(AdType type) { return AdvertManager::AdvertBlocked(type) || AdvertBlockedBySegment(type); }

// The returned pointer may be used only while `keepAlive` is in scope, as that holds a custom sink
// alive. For the analytics manager `keepAlive` stays empty. A custom sink that has expired counts
// as not set.
IAdvertAnalyticsSink* TemplateAdvertManager::AnalyticsSink(std::shared_ptr<IAdvertAnalyticsSink>& keepAlive) const {
    keepAlive = analyticsSink.lock();
    if (keepAlive) return keepAlive.get();
    Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager();
    return analytics ? analytics.TryGet() : nullptr;
}

void TemplateAdvertManager::OnAdvertClicked(AdType type, std::string placement) {
    // Declared outside the `if` so that the sink outlives the call made on it.
    std::shared_ptr<IAdvertAnalyticsSink> keepAlive;
    if (IAdvertAnalyticsSink* sink = AnalyticsSink(keepAlive)) sink->LogAdvertClicked(type, placement);
}

void TemplateAdvertManager::OnRevenue(Kestrune::Analytics::AnalyticsManager::RevenueData data) {
    std::shared_ptr<IAdvertAnalyticsSink> keepAlive;
    if (IAdvertAnalyticsSink* sink = AnalyticsSink(keepAlive)) sink->LogAdvertRevenue(data);
}

} // namespace Template
