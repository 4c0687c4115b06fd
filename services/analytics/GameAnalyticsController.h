#pragma once
// The analytics controller of the analytics service (the one that also supplies the remote
// configuration). The template's start-up initialises the service with event submission off; this
// controller switches submission on and off with consent, sets the user id and custom dimensions 1
// (experiment) and 2 (segment), and turns the framework's generic events ("Progression",
// "Resource", "Design", "Monetisation", "Debug") into the service's typed events. Other names are
// not sent to this service. Amounts and values go out as finite 32-bit floats.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "services/analytics/IAnalyticsController.h"

namespace Kestrune::Analytics {

/// The analytics service's controller (see the top of this header).
class GameAnalyticsController : public IAnalyticsController {
public:
    GameAnalyticsController() = default;

    void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const AnalyticsManager::RevenueData& data) override;
    void LogAdvert(AnalyticsManager::AdvertType type, AnalyticsManager::AdvertMode mode, const std::string& provider,
                   const std::string& placement) override;
    void LogCustomEvent(const std::string& eventName, const EventDataPointer& data) override;

    bool Activated() const { return activated; }

    /// False when the key is absent or holds a number; otherwise true, with the text when it is a string.
    static bool GetEventDataString(const EventData& data, const std::string& key, std::optional<std::string>& value);
    /// True only for a 32-bit integer.
    static bool GetEventDataInteger(const EventData& data, const std::string& key, int& value);
    /// True only for a float (a double does not count).
    static bool GetEventDataFloat(const EventData& data, const std::string& key, float& value);
    /// The string parsed as one of the value names; false when missing or no value name.
    template <typename TEnum>
    static bool GetEventDataEnumeration(const EventData& data, const std::string& key,
                                        std::initializer_list<std::pair<std::string_view, TEnum>> names, TEnum& value) {
        std::optional<std::string> text;
        if (!GetEventDataString(data, key, text) || !text) return false;
        for (const auto& [name, named] : names)
            if (name == *text) {
                value = named;
                return true;
            }
        return false;
    }

private:
    void LogProgression(const EventData& data);
    void LogResource(const EventData& data);
    void LogDesign(const EventData& data);
    void LogMonetisation(const EventData& data);
    void LogDebug(const EventData& data);

    bool activated = false;
};

} // namespace Kestrune::Analytics
