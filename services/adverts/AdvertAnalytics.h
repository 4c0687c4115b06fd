#pragma once
// The advert services name their kinds with AdType, analytics with AnalyticsManager::AdvertType; the two
// are ordered differently, so conversions always go by name.

#include <optional>
#include <string_view>

#include "services/analytics/AnalyticsManager.h"

namespace Kestrune::Analytics {

/// The AnalyticsManager::AdvertType of that name, or none.
std::optional<AnalyticsManager::AdvertType> ParseAdvertType(std::string_view name);

} // namespace Kestrune::Analytics
