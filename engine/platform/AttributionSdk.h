#pragma once
// The attribution service: a component on a scene object that survives scene changes, holding the
// service's key, secret and session time-out, with start on creation (on by default); then start,
// custom user id, tracking opt-in, resume and stop of all tracking, named events with at most one
// attribute, advert revenue records, and two link handlers through which the service hands over
// the deep links it resolves.
//
// Only the service can answer, so this stand-in records each call in order (the secret never: a
// start records whether a key and a secret were set), and the harness fires the handlers
// (FireDeferredDeepLink, FireResolvedLink), from the test's thread or any other, as the service does.
// The handlers are held weakly: one that has gone is skipped. Calls and handlers are safe from any
// thread; the component's fields are main-thread state.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"

namespace Engine {

template <typename T>
class TypeBuilder;

/// The attribution service's component (see the top of this header).
class AttributionSdk : public Behaviour {
    ENGINE_COMPONENT(AttributionSdk, Behaviour)
    static void Reflect(TypeBuilder<AttributionSdk>& builder);

public:
    /// A link the service resolved: the deep link and its pass-through value.
    struct LinkParams {
        std::string deeplink;
        std::string passthrough;
        bool isDeferred = false;
    };
    /// Receives a deferred deep link (may be called on any thread).
    class IDeferredDeepLinkHandler {
    public:
        virtual ~IDeferredDeepLinkHandler() = default;
        virtual void OnDeferredDeepLink(const std::string& deepLink) = 0;
    };
    /// Receives a resolved link (may be called on any thread).
    class ILinkHandler {
    public:
        virtual ~ILinkHandler() = default;
        virtual void OnSingularLinkResolved(const LinkParams& linkParams) = 0;
    };
    /// One advert impression's revenue; the optional fields are left out when absent.
    struct AdRevenue {
        std::string adPlatform;
        std::string currency;
        double revenue = 0.0;
        std::optional<std::string> adGroupId, adGroupName, adGroupType, adPlacementName, adType, adUnitId, adUnitName,
            impressionId, networkName, placementId, precision;
    };
    /// One recorded call: its name and its arguments as texts.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    std::string apiKey;
    std::string apiSecret;
    int sessionTimeoutSec = 60;
    /// Starts the service when the component is created.
    bool initializeOnAwake = true;

    /// Starts the service with the key and secret of the live component. InvalidOperationException
    /// "The attribution component does not exist" without one.
    static void InitializeSingularSDK();
    /// Whether the service has been started.
    static bool Initialized();
    static void SetCustomUserId(const std::string& id);
    static void TrackingOptIn();
    static void ResumeAllTracking();
    static void StopAllTracking();
    static void Event(const std::string& name);
    static void Event(const std::string& name, const std::string& attributeKey, const std::string& attributeValue);
    static void AdRevenueEvent(const AdRevenue& record);
    static void SetDeferredDeepLinkHandler(std::weak_ptr<IDeferredDeepLinkHandler> handler);
    static void SetSingularLinkHandler(std::weak_ptr<ILinkHandler> handler);

    /// Test: calls the deferred deep-link handler on the caller's thread; false when none is set or it has gone.
    static bool FireDeferredDeepLink(const std::string& deepLink);
    /// Test: calls the link handler on the caller's thread; false when none is set or it has gone.
    static bool FireResolvedLink(const LinkParams& linkParams);
    /// Test: every call since the last reset, in order.
    static std::vector<Call> Calls();
    /// Test: the live component, or empty.
    static Ref<AttributionSdk> Instance();
    /// Test: not started, no handlers, nothing recorded.
    static void ResetToDefaults();

protected:
    /// Becomes the live component; starts the service when initializeOnAwake.
    void CreationStep() override;
    void DestructionStep() override;
};

} // namespace Engine
