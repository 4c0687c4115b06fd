/*
 * Simulates an advert SDK: a call is recorded, the current script is copied, and the events it
 * asks for are built and either sent to the listeners or held. Load and Show build the events,
 * Answer decides between sending and holding, Send picks the thread, and DeliverNow calls the
 * listeners. All of them share one State behind one non-recursive mutex, which is released before
 * any listener runs. Raise and Deliver enter the path at Send, so they go past the holding step.
 */
#include "engine/platform/MediationSdk.h"

#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/lang/Registry.h"

namespace Engine {

// Registers the script's fields under their names. A new field takes effect only if it is also
// added to the internal Script struct and to the copy in SetScript.
void MediationSdkScript::Reflect(TypeBuilder<MediationSdkScript>& builder) {
    builder.Field("serviceAvailable", &MediationSdkScript::serviceAvailable);
    builder.Field("consentState", &MediationSdkScript::consentState);
    builder.Field("answerAtOnce", &MediationSdkScript::answerAtOnce);
    builder.Field("answerOnWorkerThread", &MediationSdkScript::answerOnWorkerThread);
    builder.Field("loadsSucceed", &MediationSdkScript::loadsSucceed);
    builder.Field("displayOutcome", &MediationSdkScript::displayOutcome);
    builder.Field("rewardLabel", &MediationSdkScript::rewardLabel);
    builder.Field("rewardAmount", &MediationSdkScript::rewardAmount);
    builder.Field("revenue", &MediationSdkScript::revenue);
    builder.Field("networkName", &MediationSdkScript::networkName);
    builder.Field("adaptiveBannerHeight", &MediationSdkScript::adaptiveBannerHeight);
}

namespace {

/// The script's values without the engine object around them.
struct Script {
    bool serviceAvailable = true;
    MediationConsentDialogState consentState = MediationConsentDialogState::Unknown;
    bool answerAtOnce = true;
    bool answerOnWorkerThread = false;
    bool loadsSucceed = true;
    MediationDisplayOutcome displayOutcome = MediationDisplayOutcome::Watched;
    std::string rewardLabel = "coins";
    double rewardAmount = 1.0;
    double revenue = 0.01;
    std::string networkName = "StandInNetwork";
    float adaptiveBannerHeight = 50.0f;
};

// Everything in here is read and written only while Lock() is held.
struct State {
    Script script;
    // While true, UseScriptAsset leaves the script alone.
    bool scriptedByTest = false;
    bool initialised = false;
    std::vector<std::pair<std::int64_t, MediationSdk::Listener>> listeners;
    std::int64_t nextToken = 1;
    // Answers made while answerAtOnce is false, oldest first, until Deliver takes them.
    std::vector<MediationSdkEvent> held;
    std::vector<std::string> calls;
    std::string userId;
    std::string segment;
    bool consent = false;
    bool doNotSell = false;
    std::vector<std::string> testDevices;
};

// The mutex is not recursive: code that holds it must not call Record, CurrentScript, Answer or
// Send, which lock it themselves.
std::mutex& Lock() {
    static std::mutex mutex;
    return mutex;
}

State& TheState() {
    static State state;
    return state;
}

void Record(std::string call) {
    const std::lock_guard lock(Lock());
    TheState().calls.push_back(std::move(call));
}

void DeliverNow(const MediationSdkEvent& sdkEvent) {
    std::vector<MediationSdk::Listener> listeners;
    {
        const std::lock_guard lock(Lock());
        // Set before the listeners run, so one that asks IsInitialised during this event already
        // gets true.
        if (sdkEvent.kind == MediationSdkEvent::Kind::Initialised) TheState().initialised = true;
        // The listeners are copied so they can be called without the lock and may subscribe or
        // unsubscribe themselves. The copy also means that a listener removed during the delivery
        // can still get this event, and one added during it does not.
        for (const auto& entry : TheState().listeners) listeners.push_back(entry.second);
    }
    for (const MediationSdk::Listener& listener : listeners) listener(sdkEvent);
}

/// Sends the events on the thread the script names.
void Send(std::vector<MediationSdkEvent> events) {
    bool worker = false;
    {
        const std::lock_guard lock(Lock());
        // Read at sending time, so held answers go out on the thread that the script names when
        // Deliver runs, not when they were made.
        worker = TheState().script.answerOnWorkerThread;
    }
    if (worker) {
        std::thread thread([events = std::move(events)] {
            for (const MediationSdkEvent& sdkEvent : events) DeliverNow(sdkEvent);
        });
        // The join makes the caller wait until the listeners have returned, so both branches
        // finish delivery before Send returns.
        thread.join();
    } else {
        for (const MediationSdkEvent& sdkEvent : events) DeliverNow(sdkEvent);
    }
}

/// Sends the answers now, or holds them for Deliver.
void Answer(std::vector<MediationSdkEvent> events) {
    {
        const std::lock_guard lock(Lock());
        if (!TheState().script.answerAtOnce) {
            for (MediationSdkEvent& sdkEvent : events) TheState().held.push_back(std::move(sdkEvent));
            return;
        }
    }
    // Outside the block above, because sending takes the lock again.
    Send(std::move(events));
}

MediationSdkEvent Make(MediationSdkEvent::Kind kind, const std::string& unit) {
    MediationSdkEvent sdkEvent;
    sdkEvent.kind = kind;
    sdkEvent.unit = unit;
    return sdkEvent;
}

// Returns a copy, so one SDK call works from one consistent script even if another thread replaces
// it meanwhile.
Script CurrentScript() {
    const std::lock_guard lock(Lock());
    return TheState().script;
}

MediationAdInfo Info(const Script& script, const std::string& unit, const std::string& placement) {
    return MediationAdInfo{unit, script.networkName, placement, script.revenue};
}

void Load(const std::string& unit, MediationSdkEvent::Kind loaded, MediationSdkEvent::Kind failed) {
    const Script script = CurrentScript();
    // The callers pass the event pair of their advert type. With loadsSucceed false, LoadRewarded
    // yields a single RewardedLoadFailed with the error "No fill".
    MediationSdkEvent answer = Make(script.loadsSucceed ? loaded : failed, unit);
    if (!script.loadsSucceed) answer.error = "No fill";
    Answer({answer});
}

// Plays a whole display at once, without asking whether the unit was loaded. A watched rewarded
// advert gives four events: displayed, revenue paid, reward received, hidden. A closed one lacks
// the reward and gives three, as an interstitial does for either outcome; a failing display gives
// just the failure event.
void Show(const std::string& unit, const std::string& placement, bool rewarded) {
    using Kind = MediationSdkEvent::Kind;
    const Script script = CurrentScript();
    std::vector<MediationSdkEvent> events;
    if (script.displayOutcome == MediationDisplayOutcome::Fails) {
        MediationSdkEvent failed = Make(rewarded ? Kind::RewardedDisplayFailed : Kind::InterstitialDisplayFailed, unit);
        failed.error = "Display failed";
        Answer({failed});
        return;
    }
    events.push_back(Make(rewarded ? Kind::RewardedDisplayed : Kind::InterstitialDisplayed, unit));
    MediationSdkEvent revenue = Make(rewarded ? Kind::RewardedRevenuePaid : Kind::InterstitialRevenuePaid, unit);
    revenue.info = Info(script, unit, placement);
    events.push_back(revenue);
    // Closing a rewarded advert early still pays revenue but earns no reward.
    if (rewarded && script.displayOutcome == MediationDisplayOutcome::Watched) {
        MediationSdkEvent reward = Make(Kind::RewardedRewardReceived, unit);
        reward.rewardLabel = script.rewardLabel;
        reward.rewardAmount = script.rewardAmount;
        events.push_back(reward);
    }
    // Comes last, so a listener has any reward before it hears that the advert is gone.
    events.push_back(Make(rewarded ? Kind::RewardedHidden : Kind::InterstitialHidden, unit));
    Answer(std::move(events));
}

const char* PositionName(MediationBannerPosition position) {
    // Indexed by the enumerator's value, so the names must stay in the order of
    // MediationBannerPosition; BottomCenter is 7 and finds the eighth name. A value outside the
    // enum, even a negative one, turns into an index past the end and gives "?".
    static const char* const names[] = {"TopLeft",    "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
                                        "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(names) ? names[index] : "?";
}

} // namespace

bool MediationSdk::Initialise(const std::string& sdkKey) {
    // The key is a secret: the record says only whether one was given.
    Record(std::string("Initialise key=") + (sdkKey.empty() ? "empty" : "given"));
    const Script script = CurrentScript();
    // The refused call has been recorded by now, but no event follows.
    if (!script.serviceAvailable) return false;
    MediationSdkEvent answer = Make(MediationSdkEvent::Kind::Initialised, "");
    answer.consentState = script.consentState;
    // IsInitialised turns true when this event is delivered. With held answers that is at Deliver,
    // although this call has already returned true.
    Answer({answer});
    return true;
}

bool MediationSdk::IsInitialised() {
    const std::lock_guard lock(Lock());
    return TheState().initialised;
}

std::int64_t MediationSdk::Subscribe(Listener listener) {
    const std::lock_guard lock(Lock());
    // Tokens count up from 1, so each subscription has its own, even when the same function is
    // added twice.
    const std::int64_t token = TheState().nextToken++;
    TheState().listeners.emplace_back(token, std::move(listener));
    return token;
}

void MediationSdk::Unsubscribe(std::int64_t token) {
    const std::lock_guard lock(Lock());
    auto& listeners = TheState().listeners;
    // A token that matches nothing removes nothing, so unsubscribing twice does no harm.
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
}

void MediationSdk::SetUserId(const std::string& userId) {
    Record("SetUserId " + userId);
    // Taken only after Record has released the same mutex; locking before that call would
    // deadlock. The other setters keep this order too.
    const std::lock_guard lock(Lock());
    TheState().userId = userId;
}

void MediationSdk::SetSegmentName(const std::string& segment) {
    Record("SetSegmentName " + segment);
    const std::lock_guard lock(Lock());
    TheState().segment = segment;
}

void MediationSdk::SetHasUserConsent(bool consent) {
    Record(std::string("SetHasUserConsent ") + (consent ? "true" : "false"));
    const std::lock_guard lock(Lock());
    TheState().consent = consent;
}

bool MediationSdk::HasUserConsent() {
    const std::lock_guard lock(Lock());
    return TheState().consent;
}

void MediationSdk::SetDoNotSell(bool doNotSell) {
    Record(std::string("SetDoNotSell ") + (doNotSell ? "true" : "false"));
    const std::lock_guard lock(Lock());
    TheState().doNotSell = doNotSell;
}

bool MediationSdk::IsDoNotSell() {
    const std::lock_guard lock(Lock());
    return TheState().doNotSell;
}

void MediationSdk::SetTestDeviceIds(const std::vector<std::string>& deviceIds) {
    // The call record shows only how many ids were given; the ids themselves are kept in the
    // state.
    Record("SetTestDeviceIds " + std::to_string(deviceIds.size()));
    const std::lock_guard lock(Lock());
    TheState().testDevices = deviceIds;
}

void MediationSdk::ShowMediationDebugger() { Record("ShowMediationDebugger"); }

void MediationSdk::LoadInterstitial(const std::string& unit) {
    Record("LoadInterstitial " + unit);
    Load(unit, MediationSdkEvent::Kind::InterstitialLoaded, MediationSdkEvent::Kind::InterstitialLoadFailed);
}

void MediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement) {
    Record("ShowInterstitial " + unit + " " + placement);
    Show(unit, placement, false);
}

void MediationSdk::LoadRewarded(const std::string& unit) {
    Record("LoadRewarded " + unit);
    Load(unit, MediationSdkEvent::Kind::RewardedLoaded, MediationSdkEvent::Kind::RewardedLoadFailed);
}

void MediationSdk::ShowRewarded(const std::string& unit, const std::string& placement) {
    Record("ShowRewarded " + unit + " " + placement);
    Show(unit, placement, true);
}

void MediationSdk::CreateBanner(const std::string& unit, MediationBannerPosition position) {
    // The position ends up only in the call record; the answer is that of any load and does not
    // carry it.
    Record("CreateBanner " + unit + " " + PositionName(position));
    Load(unit, MediationSdkEvent::Kind::BannerLoaded, MediationSdkEvent::Kind::BannerLoadFailed);
}

// Showing, hiding and placing a banner are recorded but raise no event.
void MediationSdk::ShowBanner(const std::string& unit) { Record("ShowBanner " + unit); }

void MediationSdk::HideBanner(const std::string& unit) { Record("HideBanner " + unit); }

void MediationSdk::SetBannerPlacement(const std::string& unit, const std::string& placement) {
    Record("SetBannerPlacement " + unit + " " + placement);
}

// Comes from the script and, unlike the banner calls above, leaves no entry in the call record.
float MediationSdk::AdaptiveBannerHeight() { return CurrentScript().adaptiveBannerHeight; }

void MediationSdk::SetScript(const MediationSdkScript& source) {
    Script script;
    script.serviceAvailable = source.serviceAvailable;
    script.consentState = source.consentState;
    script.answerAtOnce = source.answerAtOnce;
    script.answerOnWorkerThread = source.answerOnWorkerThread;
    script.loadsSucceed = source.loadsSucceed;
    script.displayOutcome = source.displayOutcome;
    script.rewardLabel = source.rewardLabel;
    script.rewardAmount = source.rewardAmount;
    script.revenue = source.revenue;
    script.networkName = source.networkName;
    script.adaptiveBannerHeight = source.adaptiveBannerHeight;
    // The copy is built before locking, so the lock covers just the move and the flag.
    const std::lock_guard lock(Lock());
    TheState().script = std::move(script);
    TheState().scriptedByTest = true;
}

void MediationSdk::UseScriptAsset(const Ref<MediationSdkScript>& script) {
    if (!script) return;
    {
        const std::lock_guard lock(Lock());
        // Checked in a block of its own, because SetScript below takes the lock again.
        if (TheState().scriptedByTest) return;
    }
    SetScript(*script);
    const std::lock_guard lock(Lock());
    // SetScript has just marked the script as a test's. Clearing the mark lets a later asset
    // replace this one.
    TheState().scriptedByTest = false;
}

std::string MediationSdk::ScriptAssetPath() {
    const char* path = std::getenv("AIRPORT_MEDIATION_SCRIPT");
    // A variable that is set but empty counts as unset and gives the default path.
    return path != nullptr && *path != '\0' ? std::string(path) : std::string("platform/mediationsdkscript");
}

// An Initialised event raised this way also marks the SDK as initialised, since that happens in
// DeliverNow.
void MediationSdk::Raise(const MediationSdkEvent& sdkEvent) { Send({sdkEvent}); }

int MediationSdk::Deliver() {
    std::vector<MediationSdkEvent> held;
    {
        const std::lock_guard lock(Lock());
        // Empties the shared list before sending. If a listener makes a call whose answer is held
        // again, that answer waits for the next Deliver and is not in this count.
        held.swap(TheState().held);
    }
    // Counted before the move below, which gives the events away.
    const int count = static_cast<int>(held.size());
    Send(std::move(held));
    return count;
}

int MediationSdk::HeldCount() {
    const std::lock_guard lock(Lock());
    return static_cast<int>(TheState().held.size());
}

std::vector<std::string> MediationSdk::Calls() {
    const std::lock_guard lock(Lock());
    // Copied under the lock, so the caller's list does not change when further calls are recorded.
    return TheState().calls;
}

std::string MediationSdk::UserId() {
    const std::lock_guard lock(Lock());
    return TheState().userId;
}

std::string MediationSdk::SegmentName() {
    const std::lock_guard lock(Lock());
    return TheState().segment;
}

std::vector<std::string> MediationSdk::TestDeviceIds() {
    const std::lock_guard lock(Lock());
    return TheState().testDevices;
}

int MediationSdk::ListenerCount() {
    const std::lock_guard lock(Lock());
    return static_cast<int>(TheState().listeners.size());
}

void MediationSdk::ResetToDefaults() {
    const std::lock_guard lock(Lock());
    // Replaces the whole state, including subscriptions and the token counter. The mutex lives
    // outside State, so it stays held across the assignment.
    TheState() = State();
    // A fresh State has this false; setting it makes the default script count as the test's
    // choice, so a later UseScriptAsset does not override it.
    TheState().scriptedByTest = true;
}

} // namespace Engine
