#pragma once
// The analytics manager that the template's initialiser acquires. So far it reports experiment
// variants; sessions, the event catalogue and the common parameters come with the analytics manager.

#include <map>
#include <string>

#include "engine/lang/Reflected.h"
#include "services/analytics/AnalyticsManager.h"

namespace Template {

/// The template's analytics manager (see the top of this header).
class TemplateAnalyticsManager : public Kestrune::Analytics::AnalyticsManager {
    ENGINE_COMPONENT(TemplateAnalyticsManager, Kestrune::Analytics::AnalyticsManager)

public:
    /// An experiment variant was applied: the event name + "_" + value. A value of at most 10 letters
    /// or digits is also kept under the name for the game-start and game-end events.
    void LogExperiment(const std::string& name, const std::string& value);
    /// The kept experiment values by name.
    const std::map<std::string, std::string>& SafeExperiments() const { return safeExperimentMap; }

private:
    std::map<std::string, std::string> safeExperimentMap;
};

} // namespace Template
