#pragma once
// The framework's hub for analytics. Until analytics is activated by the player's consent nothing
// leaves the device: events are held in memory, in order. So far it holds the named events it is
// given; activation, the controllers that send them and the event data come with the analytics manager.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Kestrune::Analytics {

/// The framework's hub for analytics (abstract; see the top of this header).
class AnalyticsManager : public Manager {
    ENGINE_COMPONENT(AnalyticsManager, Manager)

public:
    /// Holds one named event, without data, until analytics is activated.
    void LogEvent(const std::string& eventName) { heldEventList.push_back(eventName); }
    /// The events held so far, oldest first.
    const std::vector<std::string>& HeldEvents() const { return heldEventList; }

protected:
    AnalyticsManager() = default;

private:
    std::vector<std::string> heldEventList;
};

} // namespace Kestrune::Analytics
