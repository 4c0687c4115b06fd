#pragma once
// The contract of one analytics service. The analytics manager creates one instance of each
// concrete controller at its first activation and calls it on the main thread only.

#include <string>

#include "services/analytics/AnalyticsEventData.h"
#include "services/analytics/AnalyticsManager.h"

namespace Kestrune::Analytics {

/// One analytics service (see the top of this header).
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    virtual void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
    virtual void SetExperiment(const std::string& experiment) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void LogAdvertRevenue(const AnalyticsManager::RevenueData& data) = 0;
    virtual void LogAdvert(AnalyticsManager::AdvertType type, AnalyticsManager::AdvertMode mode, const std::string& provider,
                           const std::string& placement) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const EventDataPointer& data) = 0;
};

} // namespace Kestrune::Analytics
