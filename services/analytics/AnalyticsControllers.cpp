// The concrete analytics controllers, in creation order: the analytics SDK controller, then the
// attribution controller.

#include <memory>
#include <vector>

#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/GameAnalyticsController.h"
#include "services/attribution/SingularController.h"

namespace Kestrune::Analytics {

const std::vector<AnalyticsManager::ControllerFactory>& AnalyticsManager::ControllerFactories() {
    static const std::vector<ControllerFactory> factories{
        []() -> std::shared_ptr<IAnalyticsController> { return std::make_shared<GameAnalyticsController>(); },
        []() -> std::shared_ptr<IAnalyticsController> { return std::make_shared<Template::SingularController>(); },
    };
    return factories;
}

} // namespace Kestrune::Analytics
