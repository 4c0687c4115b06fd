#pragma once
// The advertising mediation SDK. Only the vendor's SDK can load and show adverts, so this stand-in
// answers as scripted: it records every call (the SDK key only as "given" or "empty", never its
// text), keeps the user id, segment, consent and do-not-sell flags and the test devices, and answers
// with SDK events: "initialised" carrying a consent-dialog state, loads, displays, rewards, clicks and
// revenue, each naming a unit.
//
// Answers follow the script (MediationSdkScript): at once on the caller's thread, at once on a worker
// thread (started and joined inside the call, so a run stays deterministic), or held until a test
// calls Deliver. A script can also play "no advert service": Initialise then refuses.
// Headless runs pick a script asset by resource path from $AIRPORT_MEDIATION_SCRIPT, else
// "platform/mediationsdkscript" (see UseScriptAsset); a test's SetScript or ResetToDefaults wins.
//
// Listeners are kept under a lock and called outside it, so subscribing and unsubscribing are safe
// while another thread delivers; everything else is safe from any thread too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"

namespace Engine {

/// What the SDK's consent dialog says about the player's region.
enum class MediationConsentDialogState { Unknown, Applies, DoesNotApply };

/// The SDK's nine banner positions.
enum class MediationBannerPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

/// How a scripted display ends.
enum class MediationDisplayOutcome { Watched, Closed, Fails };

/// The SDK's description of one served advert.
struct MediationAdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0.0;
};

/// One answer of the SDK.
struct MediationSdkEvent {
    enum class Kind {
        Initialised,
        InterstitialLoaded, InterstitialLoadFailed, InterstitialDisplayed, InterstitialHidden, InterstitialDisplayFailed,
        InterstitialClicked, InterstitialRevenuePaid,
        RewardedLoaded, RewardedLoadFailed, RewardedDisplayed, RewardedHidden, RewardedDisplayFailed, RewardedClicked,
        RewardedRewardReceived, RewardedRevenuePaid,
        BannerLoaded, BannerLoadFailed, BannerClicked, BannerExpanded, BannerCollapsed, BannerRevenuePaid
    };
    Kind kind = Kind::Initialised;
    std::string unit;
    /// Load and display failures.
    std::string error;
    /// Rewards.
    std::string rewardLabel;
    double rewardAmount = 0.0;
    MediationAdInfo info;
    /// Initialised.
    MediationConsentDialogState consentState = MediationConsentDialogState::Unknown;
};

/// How the stand-in answers; also a data asset, so a headless run can be scripted without code.
class MediationSdkScript : public DataObject {
    ENGINE_REFLECTED(MediationSdkScript, DataObject)
    static void Reflect(TypeBuilder<MediationSdkScript>& builder);

public:
    /// False plays "no advert service": Initialise refuses.
    bool serviceAvailable = true;
    MediationConsentDialogState consentState = MediationConsentDialogState::Unknown;
    /// False holds every answer until Deliver.
    bool answerAtOnce = true;
    /// Answers come from a worker thread.
    bool answerOnWorkerThread = false;
    bool loadsSucceed = true;
    MediationDisplayOutcome displayOutcome = MediationDisplayOutcome::Watched;
    std::string rewardLabel = "coins";
    double rewardAmount = 1.0;
    double revenue = 0.01;
    std::string networkName = "StandInNetwork";
    float adaptiveBannerHeight = 50.0f;
};

/// The mediation SDK (see the top of this header).
class MediationSdk {
public:
    MediationSdk() = delete;

    using Listener = std::function<void(const MediationSdkEvent&)>;

    /// Starts the SDK with its key; false (and nothing answered) when the script has no advert
    /// service. The answer is an Initialised event.
    static bool Initialise(const std::string& sdkKey);
    static bool IsInitialised();
    /// Adds a listener of every SDK event; the token removes it.
    static std::int64_t Subscribe(Listener listener);
    static void Unsubscribe(std::int64_t token);

    static void SetUserId(const std::string& userId);
    static void SetSegmentName(const std::string& segment);
    static void SetHasUserConsent(bool consent);
    static bool HasUserConsent();
    static void SetDoNotSell(bool doNotSell);
    static bool IsDoNotSell();
    static void SetTestDeviceIds(const std::vector<std::string>& deviceIds);
    static void ShowMediationDebugger();

    static void LoadInterstitial(const std::string& unit);
    static void ShowInterstitial(const std::string& unit, const std::string& placement);
    static void LoadRewarded(const std::string& unit);
    static void ShowRewarded(const std::string& unit, const std::string& placement);
    static void CreateBanner(const std::string& unit, MediationBannerPosition position);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void SetBannerPlacement(const std::string& unit, const std::string& placement);
    /// The adaptive banner height for the full screen width.
    static float AdaptiveBannerHeight();

    // ---- Tests and headless runs ----

    /// Replaces the script (copied field by field).
    static void SetScript(const MediationSdkScript& script);
    /// Applies the asset unless a test has scripted the stand-in since the last ResetToDefaults
    /// that was not followed by a script; nothing for an empty asset.
    static void UseScriptAsset(const Ref<MediationSdkScript>& script);
    /// The resource path of the script asset for headless runs.
    static std::string ScriptAssetPath();
    /// Sends an event to the listeners as the script says (thread), ignoring answerAtOnce.
    static void Raise(const MediationSdkEvent& sdkEvent);
    /// Sends every held answer, in order; returns how many.
    static int Deliver();
    /// Held answers waiting for Deliver.
    static int HeldCount();
    /// Every call so far, in order ("Initialise key=given", "LoadRewarded unit", ...).
    static std::vector<std::string> Calls();
    static std::string UserId();
    static std::string SegmentName();
    static std::vector<std::string> TestDeviceIds();
    static int ListenerCount();
    /// Not initialised, no listeners, nothing recorded or held, the default script; scripted by the test.
    static void ResetToDefaults();
};

} // namespace Engine
