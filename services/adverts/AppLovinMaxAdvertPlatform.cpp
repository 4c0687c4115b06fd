/*
 * Drives banners, interstitials and rewarded videos through the mediation SDK and turns its events
 * into callbacks and availability, click, revenue and banner height events. SDK events enter
 * through Receive, which moves them to the execution queue, and HandleSdkEvent then matches them
 * with the pending request or display of their type. An interstitial or rewarded video passes from
 * RequestMap to LoadedSet to DisplayMap, and each step removes it from the one before. Banners
 * stop at LoadedSet, since the SDK shows them without DisplayAd. Initialise must come first, and
 * requests are accepted once the SDK has answered it.
 */
#include "services/adverts/AppLovinMaxAdvertPlatform.h"

#include <sstream>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "framework/core/execution/ExecutionManager.h"

namespace Kestrune::Utilities::Adverts {

using Engine::MediationBannerPosition;
using Kind = Engine::MediationSdkEvent::Kind;

// An exception from the callback ends here, so the caller's remaining steps still run. The second
// argument is ignored.
void PlatformAction::CallAction(const Engine::Action<>& callback, const std::string&) {
    if (!callback) return;
    try {
        callback();
    } catch (...) {
    }
}

void PlatformAction::CallErrorAction(const Engine::Action<std::string>& callback, const std::string& error, const std::string&) {
    if (!callback) return;
    try {
        callback(error);
    } catch (...) {
    }
}

// Swallowing exceptions matters when an advert closes: HandleSdkEvent calls this before
// DisplayComplete, and an escaping exception would leave the type in DisplayMap, which blocks its
// next request.
void PlatformDisplayAction::CallVisible(bool visible) {
    if (!Visible) return;
    try {
        Visible(visible);
    } catch (...) {
    }
}

void PlatformDisplayAction::CallRewardGiven(const std::string& name, double value) {
    // Set before the callback is looked at, so the reward counts for CallComplete even when no
    // RewardGiven callback exists or when it throws.
    rewardValid = true;
    if (!RewardGiven) return;
    try {
        RewardGiven(name, value);
    } catch (...) {
    }
}

// Ends a display as watched or cancelled. A rewarded video closed without a reward is cancelled,
// and one closed after CallRewardGiven is watched. An interstitial needs no reward, so closing it
// counts as watched. The reward therefore has to be handled before the closing event.
void PlatformDisplayAction::CallComplete() {
    if (!RewardRequired || rewardValid)
        CallWatched();
    else
        CallCancelled();
}

// usesQueue records whether a queue existed at construction, so that Receive can later tell a
// platform that never had one from a platform whose queue is gone. It tests the member because the
// parameter has already been moved from.
AppLovinMaxAdvertPlatform::AppLovinMaxAdvertPlatform(std::string key, std::weak_ptr<Execution::ExecutionQueue> executionQueue)
    : sdkKey(std::move(key)), queue(std::move(executionQueue)), usesQueue(!queue.expired()) {}

AppLovinMaxAdvertPlatform::~AppLovinMaxAdvertPlatform() { UnsubscribeAll(); }

void AppLovinMaxAdvertPlatform::UnsubscribeAll() {
    // Token 0 means no subscription. Swapping it in first makes repeated calls harmless, which
    // Initialise and the destructor rely on.
    if (sdkToken != 0) Engine::MediationSdk::Unsubscribe(std::exchange(sdkToken, 0));
}

// Returns false when all three unit lists are empty or the SDK refuses to start, and in both cases
// the callback is not called. True means only that the start is under way; the callback runs when
// the Initialised event is handled. The platform must be owned by a shared_ptr, or the weak handle
// below is empty and every event is lost.
bool AppLovinMaxAdvertPlatform::Initialise(AdvertManager*, const std::string&, const std::string&, const std::string& bannerId,
                                           const std::string& interstitialId, const std::string& rewardedId, Engine::Action<bool> initialised) {
    const std::pair<AdType, const std::string*> lists[] = {
        {AdType::Banner, &bannerId}, {AdType::Interstitial, &interstitialId}, {AdType::VideoReward, &rewardedId}};
    for (const auto& [type, list] : lists) {
        // A type with an empty list gets no entry in UnitMap, which is what marks it as
        // unsupported.
        if (list->empty()) continue;
        std::set<std::string> units;
        std::stringstream stream(*list);
        std::string unit;
        // Splits at commas without trimming, so "a,b" gives the units a and b, "a, b" gives a and
        // " b", and "a,a" throws.
        while (std::getline(stream, unit, ','))
            if (!units.insert(unit).second) throw Engine::InvalidOperationException("Ad units are not unique");
        UnitMap[type] = std::move(units);
    }
    if (UnitMap.empty()) return false;
    onInitialised = std::move(initialised);
    const std::weak_ptr<AppLovinMaxAdvertPlatform> self = weak_from_this();
    UnsubscribeAll();
    // The listener holds only a weak handle: an answer racing the platform's end reaches nobody.
    sdkToken = Engine::MediationSdk::Subscribe([self](const Engine::MediationSdkEvent& sdkEvent) {
        if (std::shared_ptr<AppLovinMaxAdvertPlatform> platform = self.lock()) platform->Receive(sdkEvent);
    });
    // The callback and the subscription are in place before this call, so an answer that comes
    // during it is not missed.
    if (!Engine::MediationSdk::Initialise(sdkKey)) {
        UnsubscribeAll();
        return false;
    }
    return true;
}

// Wraps the event for the main thread and may be called from whichever thread the SDK answers on.
// The event is copied because the SDK's own object may be gone when the queue runs the call, and
// the platform is looked up again at that point because it may have ended in between.
void AppLovinMaxAdvertPlatform::Receive(const Engine::MediationSdkEvent& sdkEvent) {
    const std::weak_ptr<AppLovinMaxAdvertPlatform> self = weak_from_this();
    auto handle = [self, sdkEvent] {
        std::shared_ptr<AppLovinMaxAdvertPlatform> platform = self.lock();
        if (!platform) return;
        // HandleSdkEvent throws on events for unknown units. Logging here keeps one bad event from
        // disturbing the queue or, without a queue, the SDK's own call.
        try {
            platform->HandleSdkEvent(sdkEvent);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(error.what());
        }
    };
    std::shared_ptr<Execution::ExecutionQueue> target = queue.lock();
    if (!target) {
        // A platform that had a queue has outlived the game: the answer reaches nobody.
        if (!usesQueue) handle();
        return;
    }
    try {
        target->Enqueue(std::make_shared<Execution::ExecutionManager::ExecutableAction<>>(Engine::Action<>(handle)));
    } catch (...) {
        // The queue was shut down: the answer reaches nobody.
    }
}

// Three answers are possible: true, false, or nullopt when the SDK reports neither state. Asking
// before the Initialised event has been handled throws instead of guessing.
std::optional<bool> AppLovinMaxAdvertPlatform::GdprApplicable() const {
    if (!sdkConfiguration) throw Engine::InvalidOperationException("Not yet initialised");
    switch (*sdkConfiguration) {
    case Engine::MediationConsentDialogState::Applies: return true;
    case Engine::MediationConsentDialogState::DoesNotApply: return false;
    default: return std::nullopt;
    }
}

void AppLovinMaxAdvertPlatform::ShowDebugger() {
    if (Initialised())
        Engine::MediationSdk::ShowMediationDebugger();
    else
        debuggerWanted = true;
}

bool AppLovinMaxAdvertPlatform::IsAdOfTypeSupported(AdType type) const {
    auto found = UnitMap.find(type);
    // The last test catches an empty entry between commas: "a,,b" is stored as "", a and b, the
    // empty text sorts first, and the type then counts as unsupported.
    return found != UnitMap.end() && !found->second.empty() && !FirstUnit(type).empty();
}

// The set is sorted, so this is the smallest unit by text and not the first one written: "b,a"
// gives a. Interstitials and rewarded videos load and show only this unit, and using the same
// choice in both places is what makes the shown advert the loaded one.
std::string AppLovinMaxAdvertPlatform::FirstUnit(AdType type) const {
    auto found = UnitMap.find(type);
    return found == UnitMap.end() || found->second.empty() ? std::string() : *found->second.begin();
}

bool AppLovinMaxAdvertPlatform::DisplayingAdOfType(AdType type) const {
    // Banners never enter DisplayMap, so a loaded banner counts as displayed. This stays true
    // while HideAd keeps it hidden, since hiding leaves LoadedSet alone.
    return type == AdType::Banner ? LoadedSet.contains(AdType::Banner) : DisplayMap.contains(type);
}

// Misuse is reported by exceptions before anything is stored, so neither callback runs in those
// cases. A type may have one request at a time and none while an advert of it is loaded or on
// display.
void AppLovinMaxAdvertPlatform::RequestAd(AdType type, Engine::Action<> complete, Engine::Action<std::string> failed) {
    if (!Initialised()) throw Engine::InvalidOperationException("RequestAd: Platform has not been initialised");
    const std::string prefix = "RequestAd: Advert of type: " + AdTypeName(type);
    if (!IsAdOfTypeSupported(type)) throw Engine::InvalidOperationException(prefix + ": is not supported (No AdUnitID specified)");
    if (IsAdOfTypeRequested(type)) throw Engine::InvalidOperationException(prefix + ": is already being requested");
    if (HasAdOfType(type)) throw Engine::InvalidOperationException(prefix + ": is already loaded");
    if (DisplayMap.contains(type)) throw Engine::InvalidOperationException(prefix + ": is currently being displayed");
    // Stored before the SDK is called, because RequestComplete and RequestFailed ignore answers
    // for which they find no entry here.
    RequestMap[type] = std::make_shared<PlatformRequestAction>(std::move(complete), std::move(failed));
    switch (type) {
    case AdType::Interstitial: Engine::MediationSdk::LoadInterstitial(FirstUnit(type)); break;
    case AdType::VideoReward: Engine::MediationSdk::LoadRewarded(FirstUnit(type)); break;
    case AdType::Banner: SelectBanner(currentBannerPosition); break;
    default: break;
    }
}

// Makes a position current, giving each position its own banner unit and keeping that pairing for
// good. With units a and b, Bottom takes a, Top then takes b, a return to Bottom reuses a, and a
// third position throws. Before initialisation only the position is recorded, and the banner is
// created by a later call.
void AppLovinMaxAdvertPlatform::SelectBanner(MediationBannerPosition position) {
    if (Initialised()) {
        auto current = BannerPositionUnitMap.find(currentBannerPosition);
        if (current != BannerPositionUnitMap.end()) Engine::MediationSdk::HideBanner(current->second);
        if (!BannerPositionUnitMap.contains(position)) {
            std::optional<std::string> free;
            // Takes the first unit, in sorted order, that no position uses yet.
            for (const std::string& unit : UnitMap[AdType::Banner]) {
                bool assigned = false;
                for (const auto& [where, used] : BannerPositionUnitMap) assigned = assigned || used == unit;
                if (!assigned) {
                    free = unit;
                    break;
                }
            }
            if (!free)
                throw Engine::InvalidOperationException("Not enough banner units to switch to position: " +
                                                        BannerPositionName(FromSdkPosition(position)));
            BannerPositionUnitMap[position] = *free;
            Engine::MediationSdk::CreateBanner(*free, position);
            // A placement chosen before this position had a unit was only remembered; it is handed
            // over now and then forgotten, so it is applied once.
            if (!defaultBannerPlacement.empty()) {
                Engine::MediationSdk::SetBannerPlacement(*free, defaultBannerPlacement);
                defaultBannerPlacement.clear();
            }
        }
        // A banner hidden through HideAd stays hidden across a change of position. Its unit is
        // still created, ready for HideAd to show later.
        if (!bannerHidden) Engine::MediationSdk::ShowBanner(BannerPositionUnitMap[position]);
    }
    currentBannerPosition = position;
}

// Shows an advert that RequestAd has loaded. Misuse throws and runs none of the callbacks. After
// that the outcome arrives through SDK events, as watched, cancelled or error.
void AppLovinMaxAdvertPlatform::DisplayAd(AdType type, Engine::Action<bool> visible, Engine::Action<> watched, Engine::Action<> cancelled,
                                          Engine::Action<std::string> error, Engine::Action<std::string, double> rewardGiven,
                                          const std::string& placement) {
    const std::string name = AdTypeName(type);
    if (type == AdType::Banner)
        throw Engine::InvalidOperationException("DisplayAd should not be called for banners as they are automatically displayed");
    if (DisplayMap.contains(type)) throw Engine::InvalidOperationException("Ad of type: " + name + ": is already being displayed");
    if (!HasAdOfType(type)) throw Engine::InvalidOperationException("Ad type of: " + name + ": has not been loaded");
    if (type != AdType::VideoReward && type != AdType::Interstitial)
        throw Engine::NotImplementedException("Advert of type: " + name + ": is not yet implemented");
    // A loaded advert is used up by one display, so the type becomes unavailable at once and needs
    // a new RequestAd afterwards.
    LoadedSet.erase(type);
    availabilityEvent.Raise(type, false);
    // The entry must exist before the SDK shows anything, since display events without one are
    // ignored. The last argument demands a reward for rewarded videos only, which CallComplete
    // uses to tell watched from cancelled.
    DisplayMap[type] = std::make_shared<PlatformDisplayAction>(std::move(visible), std::move(watched), std::move(cancelled), std::move(error),
                                                               std::move(rewardGiven), type == AdType::VideoReward);
    if (type == AdType::VideoReward)
        Engine::MediationSdk::ShowRewarded(FirstUnit(type), placement);
    else
        Engine::MediationSdk::ShowInterstitial(FirstUnit(type), placement);
}

// Needs a loaded banner and throws otherwise. Asking for the state the banner is already in does
// nothing.
void AppLovinMaxAdvertPlatform::HideAd(AdType type, bool hidden) {
    if (type != AdType::Banner) throw Engine::InvalidOperationException("Only Banner adverts can be shown/hidden");
    if (!LoadedSet.contains(AdType::Banner))
        throw Engine::InvalidOperationException("There is no advert of type: " + AdTypeName(type) + ": loaded");
    if (hidden && !bannerHidden) {
        bannerHidden = true;
        auto unit = BannerPositionUnitMap.find(currentBannerPosition);
        if (unit != BannerPositionUnitMap.end()) Engine::MediationSdk::HideBanner(unit->second);
    } else if (!hidden && bannerHidden) {
        // Cleared before SelectBanner can run below, because SelectBanner shows the banner only
        // while this flag is false.
        bannerHidden = false;
        auto unit = BannerPositionUnitMap.find(currentBannerPosition);
        if (unit != BannerPositionUnitMap.end())
            Engine::MediationSdk::ShowBanner(unit->second);
        else
            SelectBanner(currentBannerPosition);
    }
}

MediationBannerPosition AppLovinMaxAdvertPlatform::ToSdkPosition(Adverts::BannerPosition position) {
    switch (position) {
    case Adverts::BannerPosition::Bottom: return MediationBannerPosition::BottomCenter;
    case Adverts::BannerPosition::Top: return MediationBannerPosition::TopCenter;
    case Adverts::BannerPosition::BottomLeft: return MediationBannerPosition::BottomLeft;
    case Adverts::BannerPosition::BottomRight: return MediationBannerPosition::BottomRight;
    case Adverts::BannerPosition::TopLeft: return MediationBannerPosition::TopLeft;
    case Adverts::BannerPosition::TopRight: return MediationBannerPosition::TopRight;
    case Adverts::BannerPosition::Center: return MediationBannerPosition::Centered;
    }
    // The switch names every position without a default; this line is reached only by a number
    // cast to the enum that matches none of them.
    throw Engine::InvalidOperationException("Unknown banner position");
}

// Not an exact inverse of ToSdkPosition: all three centre positions become Center, so CenterLeft
// converted here and back ends as Centered.
Adverts::BannerPosition AppLovinMaxAdvertPlatform::FromSdkPosition(MediationBannerPosition position) {
    switch (position) {
    case MediationBannerPosition::TopLeft: return Adverts::BannerPosition::TopLeft;
    case MediationBannerPosition::TopCenter: return Adverts::BannerPosition::Top;
    case MediationBannerPosition::TopRight: return Adverts::BannerPosition::TopRight;
    case MediationBannerPosition::Centered:
    case MediationBannerPosition::CenterLeft:
    case MediationBannerPosition::CenterRight: return Adverts::BannerPosition::Center;
    case MediationBannerPosition::BottomLeft: return Adverts::BannerPosition::BottomLeft;
    case MediationBannerPosition::BottomCenter: return Adverts::BannerPosition::Bottom;
    case MediationBannerPosition::BottomRight: return Adverts::BannerPosition::BottomRight;
    }
    throw Engine::InvalidOperationException("Unknown banner position");
}

Adverts::BannerPosition AppLovinMaxAdvertPlatform::BannerPosition() const { return FromSdkPosition(currentBannerPosition); }

void AppLovinMaxAdvertPlatform::SetBannerPosition(Adverts::BannerPosition position) {
    const MediationBannerPosition target = ToSdkPosition(position);
    // Skipping an unchanged position avoids hiding and showing the same banner again.
    if (target != currentBannerPosition) SelectBanner(target);
}

void AppLovinMaxAdvertPlatform::SetBannerPlacement(const std::string& placement) {
    auto unit = BannerPositionUnitMap.find(currentBannerPosition);
    if (unit != BannerPositionUnitMap.end()) {
        // Drops an older remembered placement, which SelectBanner would otherwise give to the next
        // unit it creates.
        defaultBannerPlacement.clear();
        Engine::MediationSdk::SetBannerPlacement(unit->second, placement);
    } else {
        defaultBannerPlacement = placement;
    }
}

// Accepts any unit configured for the type, not just the one FirstUnit picks, because each banner
// position has a unit of its own. The two errors separate a type without units from a unit that
// does not belong to its type.
void AppLovinMaxAdvertPlatform::CheckUnit(AdType type, const std::string& unit) const {
    auto found = UnitMap.find(type);
    if (found == UnitMap.end())
        throw Engine::InvalidOperationException("Received unexpected event: AdType: " + AdTypeName(type) + ": Unit: " + unit);
    if (!found->second.contains(unit)) {
        std::string expected = "[";
        // The text starts as a single bracket, so a length above 1 means a unit has been added and
        // a comma is due: units a and b give "[a, b]".
        for (const std::string& known : found->second) expected += (expected.size() > 1 ? ", " : "") + known;
        expected += "]";
        throw Engine::InvalidOperationException("Received event for the wrong ad unit: AdType: " + AdTypeName(type) + ": Unit: " + unit +
                                                "Expected Unit: " + expected);
    }
}

// Routes one event: first the start of the SDK, then the advert type, then the check of the unit,
// and last the action. It runs on the queue when there is one, so the maps need no lock of their
// own here.
void AppLovinMaxAdvertPlatform::HandleSdkEvent(const Engine::MediationSdkEvent& sdkEvent) {
    if (sdkEvent.kind == Kind::Initialised) {
        // A repeated Initialised event changes nothing, so the first consent state stays and the
        // callback is not run twice.
        if (sdkConfiguration) return;
        sdkConfiguration = sdkEvent.consentState;
        if (std::exchange(debuggerWanted, false)) Engine::MediationSdk::ShowMediationDebugger();
        // The configuration is stored before this call, so the callback can already use
        // GdprApplicable. Taking the callback out first also releases whatever it holds.
        if (Engine::Action<bool> answer = std::exchange(onInitialised, nullptr)) answer(true);
        return;
    }
    // Kinds not named in the switch below are treated as banner events. A new interstitial or
    // rewarded kind has to be added there, or its unit is checked against the banner units.
    AdType type = AdType::Banner;
    switch (sdkEvent.kind) {
    case Kind::InterstitialLoaded: case Kind::InterstitialLoadFailed: case Kind::InterstitialDisplayed: case Kind::InterstitialHidden:
    case Kind::InterstitialDisplayFailed: case Kind::InterstitialClicked: case Kind::InterstitialRevenuePaid:
        type = AdType::Interstitial;
        break;
    case Kind::RewardedLoaded: case Kind::RewardedLoadFailed: case Kind::RewardedDisplayed: case Kind::RewardedHidden:
    case Kind::RewardedDisplayFailed: case Kind::RewardedClicked: case Kind::RewardedRewardReceived: case Kind::RewardedRevenuePaid:
        type = AdType::VideoReward;
        break;
    default: break;
    }
    CheckUnit(type, sdkEvent.unit);
    switch (sdkEvent.kind) {
    case Kind::InterstitialLoaded:
    case Kind::RewardedLoaded: RequestComplete(type); break;
    case Kind::BannerLoaded:
        RequestComplete(type);
        // Raised for every loaded banner, even when RequestComplete found no pending request.
        bannerHeightEvent.Raise(Engine::MediationSdk::AdaptiveBannerHeight());
        break;
    case Kind::InterstitialLoadFailed:
    case Kind::RewardedLoadFailed:
    case Kind::BannerLoadFailed: RequestFailed(type, sdkEvent.error); break;
    case Kind::InterstitialDisplayed:
    case Kind::RewardedDisplayed: DisplayVisible(type, true); break;
    case Kind::InterstitialHidden:
    case Kind::RewardedHidden:
        // Listeners hear that the advert is no longer visible before they get the result. Without
        // a display entry neither call is made.
        if (DisplayVisible(type, false)) DisplayComplete(type);
        break;
    case Kind::InterstitialDisplayFailed:
    case Kind::RewardedDisplayFailed: DisplayError(type, sdkEvent.error); break;
    case Kind::InterstitialClicked:
    case Kind::RewardedClicked:
        // A click counts only while the advert is on display. Banner clicks skip this test because
        // banners have no display entry.
        if (DisplayMap.contains(type)) clickedEvent.Raise(type, sdkEvent.info.placement);
        break;
    case Kind::BannerClicked: clickedEvent.Raise(AdType::Banner, sdkEvent.info.placement); break;
    case Kind::RewardedRewardReceived: RewardGiven(sdkEvent.rewardLabel, sdkEvent.rewardAmount); break;
    case Kind::InterstitialRevenuePaid:
    case Kind::RewardedRevenuePaid:
    case Kind::BannerRevenuePaid: Revenue(type, sdkEvent.info); break;
    default: break;
    }
}

// Ignores a load nobody is waiting for, such as a second BannerLoaded event after the request was
// answered. The sets are updated before the callback, which therefore finds the advert loaded, and
// the local pointer keeps the request alive once its entry is erased.
void AppLovinMaxAdvertPlatform::RequestComplete(AdType type) {
    auto found = RequestMap.find(type);
    if (found == RequestMap.end()) return;
    std::shared_ptr<PlatformRequestAction> request = found->second;
    RequestMap.erase(found);
    LoadedSet.insert(type);
    request->CallComplete();
    availabilityEvent.Raise(type, true);
}

void AppLovinMaxAdvertPlatform::RequestFailed(AdType type, const std::string& error) {
    auto found = RequestMap.find(type);
    if (found == RequestMap.end()) return;
    std::shared_ptr<PlatformRequestAction> request = found->second;
    // Removed before the callback, so a failure handler that calls RequestAd again at once is not
    // refused because of its own old request.
    RequestMap.erase(found);
    request->CallFailed(error);
}

// Tells the caller whether a display was found. The local pointer keeps the display alive if the
// callback causes its entry to be removed.
bool AppLovinMaxAdvertPlatform::DisplayVisible(AdType type, bool visible) {
    auto found = DisplayMap.find(type);
    if (found == DisplayMap.end()) return false;
    std::shared_ptr<PlatformDisplayAction> display = found->second;
    display->CallVisible(visible);
    return true;
}

void AppLovinMaxAdvertPlatform::DisplayComplete(AdType type) {
    // Looked up again because the visibility callback ran in between and may have changed the map.
    auto found = DisplayMap.find(type);
    if (found == DisplayMap.end()) return;
    std::shared_ptr<PlatformDisplayAction> display = found->second;
    // Erased first, since RequestAd refuses a type that is still in DisplayMap and the callback
    // may well ask for the next advert.
    DisplayMap.erase(found);
    display->CallComplete();
}

// Ends the display with the error alone: the entry is gone afterwards, so a later hidden event
// cannot also report watched or cancelled.
void AppLovinMaxAdvertPlatform::DisplayError(AdType type, const std::string& error) {
    auto found = DisplayMap.find(type);
    if (found == DisplayMap.end()) return;
    std::shared_ptr<PlatformDisplayAction> display = found->second;
    DisplayMap.erase(found);
    display->CallError(error);
}

void AppLovinMaxAdvertPlatform::RewardGiven(const std::string& label, double amount) {
    auto found = DisplayMap.find(AdType::VideoReward);
    // The entry stays in the map, because the display ends only with the hidden event. A reward
    // without a display is ignored.
    if (found != DisplayMap.end()) found->second->CallRewardGiven(label, amount);
}

void AppLovinMaxAdvertPlatform::Revenue(AdType type, const Engine::MediationAdInfo& info) {
    // The advert and analytics enums are separate and are matched by name, so a type whose names
    // differ between them produces no revenue event.
    std::optional<Analytics::AnalyticsManager::AdvertType> advertType = Analytics::ParseAdvertType(AdTypeName(type));
    if (!advertType) return;
    Analytics::AnalyticsManager::RevenueData data(*advertType, "AppLovin", "USD", info.revenue);
    data.AdUnitId = info.adUnitId;
    data.NetworkName = info.networkName;
    data.PlacementName = info.placement;
    revenueEvent.Raise(data);
}

} // namespace Kestrune::Utilities::Adverts
