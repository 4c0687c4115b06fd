#pragma once
// The analytics controller of the attribution service, the one that attributes installs to
// campaigns. It creates the service's component on a persistent scene object with the key and
// secret of the runtime configuration (start on creation off), starts it at the first activation,
// gives it the player id, passes monetisation milestones and advert revenue on, and hands the deep
// links the service resolves to the template's analytics manager (and so to the initialiser).
//
// Threads. The service calls its link handlers on any thread. The handlers copy the texts and queue
// them on the execution queue (taken on the main thread at set-up), touching nothing else; the
// link is checked, built and handed over on the main thread. A handler that finds no queue, or one
// that has shut down, drops the link; nothing throws on the service's thread. The handlers are held
// weakly by the service, so a controller that has gone is not called.
//
// Secrets. The key and secret go to the component only; nothing here logs them.

#include <memory>
#include <string>

#include "engine/lang/Event.h"
#include "engine/object/Ref.h"
#include "engine/platform/AttributionSdk.h"
#include "services/analytics/IAnalyticsController.h"

namespace Kestrune::Execution {
class ExecutionQueue;
}

namespace Engine {
class SceneObject;
}

namespace Template {

class SingularConfiguration;
class TemplateAnalyticsManager;

/// The attribution service's controller (see the top of this header).
class SingularController : public Kestrune::Analytics::IAnalyticsController,
                           public Engine::AttributionSdk::IDeferredDeepLinkHandler,
                           public Engine::AttributionSdk::ILinkHandler,
                           public std::enable_shared_from_this<SingularController> {
public:
    /// The query parameter that carries a link's pass-through value.
    static inline const std::string LinkParameterPrefix = "_p";
    /// The logging category.
    static inline const std::string LogCategory = "Template.SingularController";

    SingularController();
    ~SingularController() override;

    void SetupController(Kestrune::Analytics::AnalyticsManager& ownerManager, int sessionTimeout) override;
    /// At once when started; otherwise when the service starts.
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const Kestrune::Analytics::AnalyticsManager::RevenueData& data) override;
    void LogAdvert(Kestrune::Analytics::AnalyticsManager::AdvertType type, Kestrune::Analytics::AnalyticsManager::AdvertMode mode,
                   const std::string& provider, const std::string& placement) override;
    /// Only "Monetisation" with a "First": the service event of that name, with the attribute "Data"
    /// = "Second" when present.
    void LogCustomEvent(const std::string& eventName, const Kestrune::Analytics::EventDataPointer& data) override;

    /// Any thread: queued for the main thread.
    void OnDeferredDeepLink(const std::string& deepLink) override;
    /// Any thread: queued for the main thread.
    void OnSingularLinkResolved(const Engine::AttributionSdk::LinkParams& linkParams) override;

    /// Main thread: a deferred deep link, when not empty, to the manager's OnDeepLink.
    void HandleDeferredDeepLink(const std::string& deepLink);
    /// Main thread: the deep link with "_p" = pass-through appended when that is not empty, to the
    /// manager's OnDeepLink; an empty deep link or one that is no absolute address is dropped.
    void HandleResolvedLink(const std::string& deepLink, const std::string& passthrough);

    bool Activated() const { return activated; }
    /// The service's scene object.
    Engine::Ref<Engine::SceneObject> SdkObject() const { return sdkObject; }

private:
    class QueuedLink;

    /// Queues a link for the main thread; false when there is no queue to take it.
    bool Forward(bool deferred, std::string deepLink, std::string passthrough);

    std::shared_ptr<SingularConfiguration> configuration;
    Engine::Ref<TemplateAnalyticsManager> manager;
    bool activated = false;
    Engine::Event<> OnSdkInitialised;
    Engine::Ref<Engine::SceneObject> sdkObject;
    std::weak_ptr<Kestrune::Execution::ExecutionQueue> executionQueue;
};

} // namespace Template
