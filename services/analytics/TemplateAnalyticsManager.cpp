#include "services/analytics/TemplateAnalyticsManager.h"

#include <algorithm>
#include <cctype>

namespace Template {

void TemplateAnalyticsManager::LogExperiment(const std::string& name, const std::string& value) {
    LogEvent(name + "_" + value);
    const bool safe = value.size() <= 10 &&
                      std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (safe) safeExperimentMap[name] = value;
}

} // namespace Template
