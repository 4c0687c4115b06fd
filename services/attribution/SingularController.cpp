/*
 * Connects the template's analytics manager to the attribution SDK: player ids, monetisation
 * events and advert revenue go out, and deep links come in. SetupController has to run first,
 * because it creates the SDK component and stores the manager and execution queue that the link
 * handlers depend on. Activate then starts the SDK and registers this object for both kinds of
 * link. An incoming link passes through Forward into the queue as a QueuedLink, whose Execute
 * calls the matching Handle method, which gives the address to the manager's OnDeepLink.
 */
#include "services/attribution/SingularController.h"

#include <exception>
#include <utility>

#include "engine/log/Logger.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "framework/core/execution/ExecutionManager.h"
#include "framework/core/execution/ExecutionQueue.h"
#include "framework/core/execution/IExecutable.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "template/idle/DeepLinkUri.h"

namespace Template {

using Kestrune::Analytics::AnalyticsManager;
using Sdk = Engine::AttributionSdk;

/// A link on its way to the main thread: plain texts and a weak controller, nothing of the engine.
class SingularController::QueuedLink : public Kestrune::Execution::IExecutable {
public:
    QueuedLink(std::weak_ptr<SingularController> controller, bool deferred, std::string deepLink, std::string passthrough)
        : controller_(std::move(controller)), deferred_(deferred), deepLink_(std::move(deepLink)), passthrough_(std::move(passthrough)) {}

    // The controller is locked only for the duration of this call, so a waiting link does not keep
    // it alive; if it has gone by then, the link is dropped. The passthrough text is used for
    // resolved links only.
    void Execute() override {
        const std::shared_ptr<SingularController> controller = controller_.lock();
        if (!controller) return;
        if (deferred_) controller->HandleDeferredDeepLink(deepLink_);
        else controller->HandleResolvedLink(deepLink_, passthrough_);
    }

private:
    std::weak_ptr<SingularController> controller_;
    bool deferred_;
    std::string deepLink_;
    std::string passthrough_;
};

SingularController::SingularController() = default;

// The service's object stays for the rest of the run, as the service does.
SingularController::~SingularController() = default;

void SingularController::SetupController(AnalyticsManager& ownerManager, int sessionTimeout) {
    // Null when the owner is some other kind of analytics manager; both Handle methods check for
    // this and then ignore their links.
    manager = Engine::Ref<TemplateAnalyticsManager>(dynamic_cast<TemplateAnalyticsManager*>(&ownerManager));
    if (const Engine::Ref<Kestrune::Execution::ExecutionManager> execution = ownerManager.ExecutionManager())
        executionQueue = execution->Queue();
    const Engine::Ref<RuntimeConfiguration> runtimeConfiguration = RuntimeConfiguration::GetInstance();
    // Falls back to a default configuration, so the pointer can be dereferenced below even when no
    // runtime configuration exists.
    configuration = runtimeConfiguration && runtimeConfiguration->singular ? runtimeConfiguration->singular
                                                                          : std::make_shared<SingularConfiguration>();

    sdkObject = Engine::SceneObject::Create("SingularSDKObject");
    Engine::Object::DontDestroyOnLoad(sdkObject);
    // The object is inactive while the component is added and filled in, so the component already
    // has its keys and timeout when the object becomes active.
    sdkObject->SetActive(false);
    const Engine::Ref<Sdk> component = sdkObject->AddComponent<Sdk>();
    component->apiKey = configuration->apiKey;
    component->apiSecret = configuration->apiSecret;
    component->sessionTimeoutSec = sessionTimeout;
    // Activating the object must not start the SDK; that is left to Activate.
    component->initializeOnAwake = false;
    sdkObject->SetActive(true);
}

void SingularController::SetPlayerId(const std::string& id) {
    if (activated) {
        Sdk::SetCustomUserId(id);
        return;
    }
    // The id is captured by value because the caller's string may be gone when Activate raises the
    // event.
    OnSdkInitialised.Add(Engine::Action<>([id] { Sdk::SetCustomUserId(id); }));
}

void SingularController::SetExperiment(const std::string&) {}
void SingularController::SetSegment(const std::string&) {}
void SingularController::LogAdvert(AnalyticsManager::AdvertType, AnalyticsManager::AdvertMode, const std::string&, const std::string&) {}

// The first call does the full start; later calls, such as one after Deactivate, only resume
// tracking, so the handlers are registered once.
void SingularController::Activate() {
    if (activated) {
        Sdk::ResumeAllTracking();
        return;
    }
    Sdk::InitializeSingularSDK();
    // Moves the waiting actions into a local event and leaves the member empty, so ids stored
    // before the start are applied once and not retained. They are raised after the SDK is
    // initialised and before tracking is opted in.
    const Engine::Event<> waiting = std::exchange(OnSdkInitialised, Engine::Event<>());
    waiting.Raise();
    Sdk::TrackingOptIn();
    Sdk::ResumeAllTracking();
    // shared_from_this needs the controller to be owned by a shared_ptr already; otherwise it
    // throws.
    Sdk::SetDeferredDeepLinkHandler(std::static_pointer_cast<Sdk::IDeferredDeepLinkHandler>(shared_from_this()));
    Sdk::SetSingularLinkHandler(std::static_pointer_cast<Sdk::ILinkHandler>(shared_from_this()));
    activated = true;
}

// Leaves the activated flag set, so the next Activate takes the resume path.
void SingularController::Deactivate() { Sdk::StopAllTracking(); }

// Passes on monetisation events only. The first parameter's text becomes the event name and the
// second, if present, its "Data" attribute: first "Shop" and second "Gems" send event "Shop" with
// Data = "Gems". Other entries, such as the session count, are not sent.
void SingularController::LogCustomEvent(const std::string& eventName, const Kestrune::Analytics::EventDataPointer& data) {
    if (eventName != AnalyticsManager::MonetisationEventName || !data) return;
    const auto first = data->find(AnalyticsManager::FirstParameterKey);
    if (first == data->end()) return;
    const auto second = data->find(AnalyticsManager::SecondParameterKey);
    if (second == data->end()) Sdk::Event(first->second.ToString());
    else Sdk::Event(first->second.ToString(), "Data", second->second.ToString());
}

void SingularController::LogAdvertRevenue(const AnalyticsManager::RevenueData& data) {
    Sdk::AdRevenue record;
    record.adPlatform = data.AdvertPlatform;
    record.currency = data.Currency;
    record.revenue = data.Revenue;
    record.adGroupId = data.AdGroupId;
    record.adGroupName = data.AdGroupName;
    record.adGroupType = data.AdGroupType;
    record.adPlacementName = data.PlacementName;
    record.adType = data.Type;
    record.adUnitId = data.AdUnitId;
    record.adUnitName = data.AdUnitName;
    record.impressionId = data.ImpressionId;
    record.networkName = data.NetworkName;
    record.placementId = data.PlacementId;
    record.precision = data.Precision;
    Sdk::AdRevenueEvent(record);
}

// Returns false when the queue is gone or refuses the link. Catching everything keeps exceptions
// from reaching the SDK's callback, and both callers ignore the result.
bool SingularController::Forward(bool deferred, std::string deepLink, std::string passthrough) {
    try {
        const std::shared_ptr<Kestrune::Execution::ExecutionQueue> queue = executionQueue.lock();
        if (!queue) return false;
        queue->Enqueue(std::make_shared<QueuedLink>(weak_from_this(), deferred, std::move(deepLink), std::move(passthrough)));
        return true;
    } catch (...) {
        // A queue that has shut down (the game is ending) refuses: the link is dropped, on this thread silently.
        return false;
    }
}

void SingularController::OnDeferredDeepLink(const std::string& deepLink) { Forward(true, deepLink, {}); }

void SingularController::OnSingularLinkResolved(const Sdk::LinkParams& linkParams) {
    Forward(false, linkParams.deeplink, linkParams.passthrough);
}

void SingularController::HandleDeferredDeepLink(const std::string& deepLink) {
    if (deepLink.empty() || !manager) return;
    manager->OnDeepLink(deepLink);
}

// Unlike a deferred link, the address is parsed first, so that a non-empty passthrough can be
// added to its query under LinkParameterPrefix. The manager receives the address as rebuilt by
// DeepLinkUri, not the original text.
void SingularController::HandleResolvedLink(const std::string& deepLink, const std::string& passthrough) {
    if (deepLink.empty() || !manager) return;
    DeepLinkUri uri;
    if (!DeepLinkUri::TryParse(deepLink, uri)) {
        Engine::Logger::Default().Log(Engine::LogType::Warning, LogCategory,
                                      "A resolved link that is not an absolute address was dropped", nullptr);
        return;
    }
    if (!passthrough.empty()) uri.AppendQuery(LinkParameterPrefix, passthrough);
    manager->OnDeepLink(uri.AbsoluteUri());
}

} // namespace Template
