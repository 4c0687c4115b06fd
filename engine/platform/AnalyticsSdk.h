#pragma once
// The analytics service's event side (its remote configuration is RemoteConfiguration): event
// submission on and off, the user id, two custom dimensions and five typed events (progression,
// resource, design, error, advert). Only the service can answer, so this stand-in records each call
// in order, with its arguments as texts, for tests to read; ResetToDefaults goes back to "not
// initialised, submission off, nothing recorded". Safe from any thread.

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The analytics service's events (see the top of this header).
class AnalyticsSdk {
public:
    AnalyticsSdk() = delete;

    enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
    enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
    enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
    enum class AdAction { Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4 };
    enum class AdType { Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5, Banner = 6 };

    /// One recorded call: its name and its arguments in order; a number as its shortest text, an
    /// absent optional argument left out.
    struct Call {
        std::string name;
        std::vector<std::string> arguments;
        bool operator==(const Call&) const = default;
    };

    /// Starts the service once per process, with event submission on or off.
    static void Initialize(bool submissionEnabled);
    static bool IsInitialized();
    static void SetEnabledEventSubmission(bool enabled);
    static bool EventSubmissionEnabled();
    static void SetCustomId(const std::string& id);
    static void SetCustomDimension01(const std::string& dimension);
    static void SetCustomDimension02(const std::string& dimension);
    /// One to three levels: `second` and `third` may be absent; `score` optional.
    static void AddProgressionEvent(ProgressionStatus status, const std::string& first, const std::optional<std::string>& second,
                                    const std::optional<std::string>& third, std::optional<int> score);
    static void AddResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId);
    static void AddDesignEvent(const std::string& eventId, std::optional<float> value);
    static void AddErrorEvent(ErrorSeverity severity, const std::string& message);
    static void AddAdEvent(AdAction action, AdType type, const std::string& sdkName, const std::string& placement);

    /// Test: every call since the last reset, in order.
    static std::vector<Call> Calls();
    /// Test: the event calls only (those named "Add...").
    static std::vector<Call> Events();
    /// Test: not initialised, submission off, nothing recorded.
    static void ResetToDefaults();
};

} // namespace Engine
