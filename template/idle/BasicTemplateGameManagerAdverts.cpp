// The live game manager's advert rules and placements (see BasicTemplateGameManager.h).

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/runtime/Time.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/experiments/BaseTemplateExperimentManager.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/BasicTemplateGameManager.h"

namespace Template {

namespace {
// One press of the override key keeps simulated adverts available for this long; AdvertFrameStep
// counts it down.
constexpr float DebugOverrideSeconds = 30.0f;
// Length of a simulated advert, counted in unscaled time; reaching it counts as watched.
constexpr float DebugAdvertSeconds = 1.5f;
// Pause in seconds between a completed or cancelled advert and the request for its successor.
constexpr float DelayedRequestAfterAdvert = 1.0f;
} // namespace

// The experiment flag is tested first and wins over the segment. Without the experiment manager
// nothing is bypassed, and without the initialiser the segment cannot match.
bool BasicTemplateGameManager::BypassRewardedVideos() const {
    const Engine::Ref<BaseTemplateExperimentManager> experiments = ExperimentManager();
    if (!experiments) return false;
    if (experiments->BypassRewardedVideos() && experiments->BypassRewardedVideos()->Value()) return true;
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    const auto& segment = experiments->RewardedVideoBypassedSegment();
    return segment && initialiser && segment->Compare(initialiser->Segment());
}

// AdvertsDisabled overrides every type, the offer wall included. A value outside the four cases
// falls through to the end and counts as blocked.
bool BasicTemplateGameManager::IsAdvertBlocked(AdType adType) {
    if (AdvertsDisabled()) return true;
    switch (adType) {
    case AdType::Interstitial:
    case AdType::Banner: return true;
    case AdType::VideoReward: return BypassRewardedVideos() || !RewardedVideosEnabled();
    case AdType::OfferWall: return false;
    }
    return true;
}

// Availability alone: whether the type is blocked or capped is left to the callers. Without
// simulation it needs the service, a loaded advert and no conflicting advert on screen.
bool BasicTemplateGameManager::CanShowAdvert(AdType adType) {
    if (!showDebugAdverts) {
        const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
        return adverts && adverts->HasAdvert(adType) && !adverts->DisplayingConflictingAdvert(adType);
    }
    if (debugAdvertRoutine) return false;
    const float now = Now();
    // A request time of 0 means that no banner was asked for yet. The override below does not
    // reach banners, since this line returns first.
    if (adType == AdType::Banner) return debugBannerRequestTime > 0.0f && now - debugBannerRequestTime > DebugBannerBlockTime;
    // The override skips both the block time since the last simulated advert and the offline
    // window below.
    if (debugAdvertOverrideTimer > 0.0f) return true;
    float lastShown = 0.0f;
    if (debugAdvertShownTimeMap) {
        const auto found = debugAdvertShownTimeMap->find(adType);
        if (found != debugAdvertShownTimeMap->end()) lastShown = found->second;
    }
    // Two tests: more than 25 s since this type was last shown, and outside the first 5 s of each
    // 30 s of running time. Shown at 30, it is refused at 62 (62 > 55, but 62 mod 30 is 2) and
    // allowed at 66 (remainder 6). A type not shown yet counts from 0, so it starts after 25 s.
    return now > lastShown + DebugAdvertBlockTime && std::fmod(now, DebugAdvertOfflineInterval) > DebugAdvertOfflineTime;
}

// Asks the service even while adverts are simulated, so its answer can differ from CanShowAdvert.
bool BasicTemplateGameManager::HasAdvert(AdType adType) {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->HasAdvert(adType);
}

// Without a service nothing counts as capped, so a missing service has to be caught by
// CanShowAdvert, as the two CanShow methods below do.
bool BasicTemplateGameManager::IsAdvertCapped(AdType adType, const std::string& placement, Engine::Action<> onUncapped) {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts && adverts->AdvertCapped(adType, placement, std::move(onUncapped));
}

bool BasicTemplateGameManager::CanShowInterstitial(AdvertServedReason) {
    return CanShowAdvert(AdType::Interstitial) && !IsAdvertCapped(AdType::Interstitial, std::string(), nullptr);
}

bool BasicTemplateGameManager::CanShowVideoReward(const std::string& placement) {
    // While bypassed, a placement counts as showable with no advert loaded and no cap asked.
    // RegisterVideoRewardButton then records no waiting time.
    if (BypassRewardedVideos()) return true;
    return CanShowAdvert(AdType::VideoReward) && !IsAdvertCapped(AdType::VideoReward, placement, nullptr);
}

bool BasicTemplateGameManager::AllowRequestAdvert(AdType) { return true; }

void BasicTemplateGameManager::AdvertFrameStep(float frameTime) {
    advertRequestTimer += frameTime;
    // The timer restarts from zero instead of keeping the excess: a frame that brings it to 10.2
    // drops the 0.2, and a long frame leads to one round of requests, not several.
    if (advertRequestTimer >= AdvertRequestInterval) {
        RequestAdverts();
        advertRequestTimer = 0.0f;
    }
    // Simulated availability is polled here because no service reports it. Both sets must exist
    // first; RequestAdvert creates the requested one.
    if (showDebugAdverts && debugAdvertRequestedSet && debugAdvertReadySet) {
        if (DebugOverrideKeyPressed()) debugAdvertOverrideTimer = DebugOverrideSeconds;
        // Runs on below zero without effect, since CanShowAdvert tests for a value above 0.
        debugAdvertOverrideTimer -= frameTime;
        for (const AdType type : {AdType::Interstitial, AdType::OfferWall, AdType::VideoReward, AdType::Banner}) {
            if (!debugAdvertRequestedSet->contains(type)) continue;
            const bool available = CanShowAdvert(type);
            // insert reports true just for a type that was not in the set, and erase a count above
            // 0 just for one that was. The report below therefore goes out on a change of state,
            // not on each frame.
            const bool changed = available ? debugAdvertReadySet->insert(type).second : debugAdvertReadySet->erase(type) > 0;
            if (changed) OnAdvertManagerAdvertAvailable(type, available);
        }
    }
    gdprBannerDisabled = BlockGdprBanner();
}

// The offer wall is not part of the periodic round; it has to be requested through RequestAdvert.
void BasicTemplateGameManager::RequestAdverts() {
    RequestAdvert(AdType::Banner);
    RequestAdvert(AdType::VideoReward);
    RequestAdvert(AdType::Interstitial);
}

// Silently does nothing for a blocked type, so callers may request without testing first.
void BasicTemplateGameManager::RequestAdvert(AdType adType) {
    if (IsAdvertBlocked(adType) || !AllowRequestAdvert(adType)) return;
    if (showDebugAdverts) {
        if (!debugAdvertRequestedSet) debugAdvertRequestedSet.emplace();
        // The banner's time is taken at its first request alone. The periodic round repeats
        // requests, and renewing the time every 10 s would keep the 15 s banner wait from ever
        // ending.
        if (debugAdvertRequestedSet->insert(adType).second && adType == AdType::Banner) debugBannerRequestTime = Now();
        return;
    }
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts) return;
    // The answers may arrive after this manager is gone, because the advert manager outlives
    // restarts. The callbacks therefore go through this reference and test it before use.
    const Engine::Ref<BasicTemplateGameManager> self(this);
    const bool accepted = adverts->RequestAdvert(
        adType, Engine::Action<>([self, adType] {
            if (BasicTemplateGameManager* manager = self.TryGet())
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager()) analytics->LogAdvertLoaded(adType);
        }),
        Engine::Action<std::string>([self, adType](std::string message) {
            if (BasicTemplateGameManager* manager = self.TryGet())
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                    analytics->LogAdvertRequestFailed(adType, message);
        }));
    if (accepted)
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogAdvertRequested(adType);
}

void BasicTemplateGameManager::RequestAdvert(AdType adType, float delay) {
    // The slot is shared by all types: while a delayed rewarded video request waits, a delayed
    // offer wall request is dropped, not queued.
    if (requestAdvertDelayedRoutine) return;
    const Engine::RoutineHandle handle = StartRoutine(RequestAdvertDelayed(adType, delay));
    requestAdvertDelayedRoutine = handle;
}

Engine::Routine BasicTemplateGameManager::RequestAdvertDelayed(AdType adType, float delay) {
    co_yield Engine::WaitForSeconds(delay);
    // Cleared before the request, so that a delayed request made from within it finds the slot
    // free.
    requestAdvertDelayedRoutine.reset();
    RequestAdvert(adType);
}

// Shows an advert, simulated or real, and returns false when no display begins. It does not test
// blocking or caps; ShowVideoReward and ShowInterstitial do that first.
bool BasicTemplateGameManager::DisplayAdvert(AdType adType, AdvertServedReason reason, Engine::Action<> completeAction,
                                             Engine::Action<> cancelledAction, Engine::Action<std::string> failedAction,
                                             const std::string& placement) {
    const Engine::Ref<BasicTemplateGameManager> self(this);
    if (showDebugAdverts) {
        if (!CanShowAdvert(adType)) return false;
        // The sound is muted here, while the busy token is taken inside DebugAdvertRoutine. The
        // finishing action shares this mute token and drops its hold before the caller's action
        // runs.
        std::shared_ptr<void> mute = TakeAdvertDisplayTokens(false, true);
        const Engine::RoutineHandle handle = StartRoutine(DebugAdvertRoutine(
            adType, placement, Engine::Action<bool>([self, adType, mute, completeAction, cancelledAction](bool watched) mutable {
                if (BasicTemplateGameManager* manager = self.TryGet())
                    if (watched)
                        if (const Engine::Ref<TemplateAdvertManager> adverts = manager->AdvertManager()) adverts->TrackDebugAdvert(adType);
                mute.reset();
                if (watched) {
                    if (completeAction) completeAction();
                } else if (cancelledAction) {
                    cancelledAction();
                }
            })));
        if (!debugAdvertRoutineEnded) debugAdvertRoutine = handle;
        debugAdvertRoutineEnded = false;
        return true;
    }

    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts) return false;
    // The tokens are taken only once the display is accepted; every ending releases them first.
    const auto tokens = std::make_shared<std::shared_ptr<void>>();
    // Shared by the three endings. Each calls it before the caller's own action, so the analytics
    // entry is written and the tokens are released by the time that action opens a panel or plays
    // a sound.
    const auto served = [self, adType, reason, placement, tokens](AdvertServedStatus status, const std::string& message) {
        if (BasicTemplateGameManager* manager = self.TryGet()) {
            // After an error no early request is made here, so a failing type is not asked for
            // again a second later.
            if (status != AdvertServedStatus::Error) manager->RequestAdvert(adType, DelayedRequestAfterAdvert);
            if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                analytics->LogAdvertServed(adType, reason, status, AdvertUnavailableReason::None, message, placement);
        }
        // Outside the manager test on purpose: the tokens must go even when the manager no longer
        // exists.
        tokens->reset();
    };
    const bool accepted = adverts->DisplayAdvert(
        adType, Engine::Action<>([served, completeAction] {
            served(AdvertServedStatus::Default, std::string());
            if (completeAction) completeAction();
        }),
        Engine::Action<>([served, cancelledAction] {
            served(AdvertServedStatus::Cancelled, std::string());
            if (cancelledAction) cancelledAction();
        }),
        Engine::Action<std::string>([served, failedAction](std::string error) {
            served(AdvertServedStatus::Error, error);
            if (failedAction) failedAction(error);
        }),
        Engine::Action<std::string, double>([self, adType, placement](std::string, double) {
            if (adType != AdType::VideoReward) return;
            if (BasicTemplateGameManager* manager = self.TryGet())
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                    analytics->LogAdvertReward(placement);
        }),
        placement);
    if (!accepted) return false;
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogAdvertStarted(adType, reason, placement);
    // An ending that arrived within the call itself has nothing left to release.
    *tokens = TakeAdvertDisplayTokens(true, true);
    return true;
}

// Stands in for an advert on screen: holds the busy token until the time is up or the cancel key
// is held, then reports whether it was watched to the end.
Engine::Routine BasicTemplateGameManager::DebugAdvertRoutine(AdType adType, std::string placement, Engine::Action<bool> finished) {
    static_cast<void>(placement);
    std::shared_ptr<void> busy = TakeAdvertDisplayTokens(true, false);
    bool watched = false;
    float timer = 0.0f;
    for (;;) {
        // Tested before the first wait, so a key already held ends the advert without a frame
        // passing.
        if (DebugCancelKeyHeld()) break;
        co_yield nullptr;
        // Unscaled, so a game paused through its time scale does not stall the advert. With frames
        // of 0.5 s it counts 0.5, 1.0, 1.5 and ends as watched on the third.
        timer += Engine::Time::unscaledDeltaTime();
        if (timer >= DebugAdvertSeconds) {
            watched = true;
            break;
        }
    }
    // The overlay goes first and the shown time is stored next, before the finishing action. A
    // cancelled advert is recorded too, so it starts the 25 s block just like a watched one.
    busy.reset();
    if (!debugAdvertShownTimeMap) debugAdvertShownTimeMap.emplace();
    (*debugAdvertShownTimeMap)[adType] = Now();
    // Cleared before the finishing action, so that CanShowAdvert called from there is not refused
    // because of this advert.
    debugAdvertRoutine.reset();
    debugAdvertRoutineEnded = true;
    if (finished) finished(watched);
}

bool BasicTemplateGameManager::DebugOverrideKeyPressed() const { return Engine::Input::GetKeyDown(Engine::KeyCode::A); }

bool BasicTemplateGameManager::DebugCancelKeyHeld() const { return Engine::Input::GetKey(Engine::KeyCode::Escape); }

bool BasicTemplateGameManager::ShowVideoReward(AdvertServedReason reason, Engine::Action<> onComplete, Engine::Action<> onCancelled,
                                               Engine::Action<std::string> onFailed, const std::string& placement) {
    // Requested before the tests, so that even a refused call helps a later one to find an advert.
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (BypassRewardedVideos()) {
        // Waiting a frame lets the caller receive true before its completion runs. On this path
        // the cancel and failure actions are dropped, no advert analytics are written and the
        // advert shown time stays as it was.
        StartRoutine(NextFrameAction(std::move(onComplete)));
        return true;
    }
    // The bypass has been dealt with above, so CanShowVideoReward comes down to availability and
    // the placement's cap here.
    if (IsAdvertBlocked(AdType::VideoReward) || !CanShowVideoReward(placement)) return false;
    const Engine::Ref<BasicTemplateGameManager> self(this);
    return DisplayAdvert(
        AdType::VideoReward, reason, Engine::Action<>([self, onComplete] {
            // Watching or cancelling a rewarded video restarts the interval that
            // InterstitialApplicable measures; a failed one leaves it alone.
            if (BasicTemplateGameManager* manager = self.TryGet()) manager->ResetAdvertShownTime();
            if (onComplete) onComplete();
        }),
        Engine::Action<>([self, onCancelled] {
            if (BasicTemplateGameManager* manager = self.TryGet()) manager->ResetAdvertShownTime();
            if (onCancelled) onCancelled();
        }),
        std::move(onFailed), placement);
}

// IsAdvertBlocked reports interstitials as blocked, so the result is false and neither action
// runs. The rewarded video request made before that test still takes effect.
bool BasicTemplateGameManager::ShowInterstitial(AdvertServedReason reason, Engine::Action<> onComplete, Engine::Action<std::string> onFailed) {
    RequestAdvert(AdType::Interstitial);
    RequestAdvert(AdType::VideoReward);
    if (IsAdvertBlocked(AdType::Interstitial) || !CanShowInterstitial(reason) || !InterstitialApplicable()) return false;
    const Engine::Ref<BasicTemplateGameManager> self(this);
    const Engine::Action<> finished([self, onComplete] {
        if (BasicTemplateGameManager* manager = self.TryGet()) {
            manager->SetHasSeenInterstitial(true);
            manager->ResetAdvertShownTime();
        }
        if (onComplete) onComplete();
    });
    return DisplayAdvert(AdType::Interstitial, reason, finished, finished, std::move(onFailed), std::string());
}

// Decides by time alone whether an interstitial is due. Missing experiment values mean no.
bool BasicTemplateGameManager::InterstitialApplicable() {
    const Engine::Ref<BaseTemplateExperimentManager> experiments = ExperimentManager();
    if (!experiments || !experiments->AdvertInterval() || !experiments->AdvertBlockTime()) return false;
    const float interval = static_cast<float>(experiments->AdvertInterval()->Value());
    float block = static_cast<float>(experiments->AdvertBlockTime()->Value());
    const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager();
    // In the first session the longer of the two block times applies, so the first-session value
    // can lengthen the wait but not shorten it.
    if (analytics && analytics->FirstSession() && experiments->FirstSessionAdvertBlockTime())
        block = std::max(block, static_cast<float>(experiments->FirstSessionAdvertBlockTime()->Value()));
    const float now = Now();
    // An interval below 1 turns interstitials off; a block below 1 is replaced by the interval.
    // With interval 60, block 120 and game start at 10, now 140 passes the start test (130 > 120),
    // but an advert shown at 100 still refuses it (40 is not above 60) until after 160.
    return interval >= 1.0f && (now - gameStartTime) > (block >= 1.0f ? block : interval) && (now - advertShownTime) > interval;
}

// Must use the same clock as gameStartTime, since InterstitialApplicable compares both with Now.
void BasicTemplateGameManager::ResetAdvertShownTime() { advertShownTime = Now(); }

// Notes when a button was offered without an advert behind it. Registering the same placement
// again overwrites the time, so the delay counts from the latest registration.
void BasicTemplateGameManager::RegisterVideoRewardButton(const std::string& placement) {
    if (!CanShowVideoReward(placement)) videoRewardButtonMap[placement] = RealEpochSeconds();
}

// Ignores the reported value and asks CanShowVideoReward for each placement, because caps differ
// between placements.
void BasicTemplateGameManager::OnVideoRewardAvailabilityChange(bool) {
    videoRewardAvailableSet.clear();
    const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager();
    // A copy: CanShowVideoReward is virtual and may reach the map.
    const std::map<std::string, double> recorded = videoRewardButtonMap;
    for (const auto& [placement, since] : recorded) {
        // A placement that still cannot be shown keeps its recorded time for the next change.
        if (!CanShowVideoReward(placement)) continue;
        // Subtracted as doubles and narrowed afterwards: a float holding present-day epoch seconds
        // moves in steps of 128, which would swallow the delay. Recorded at 1000.0 and available
        // at 1012.5 gives 12.5.
        if (analytics) analytics->LogRewardedAdvertButtonDelay(placement, static_cast<float>(RealEpochSeconds() - since));
        videoRewardAvailableSet.insert(placement);
    }
    // Removing the logged placements keeps the same wait from being logged again at the next
    // change.
    for (const std::string& placement : videoRewardAvailableSet) videoRewardButtonMap.erase(placement);
}

// Both the service's reports and the simulated ones from AdvertFrameStep end here. The general
// event is raised before the one for the type; interstitials and the offer wall have just the
// general one.
void BasicTemplateGameManager::OnAdvertManagerAdvertAvailable(AdType adType, bool available) {
    advertAvailabilityHasChanged.Raise(adType, available);
    if (adType == AdType::Banner) {
        bannerAvailabilityHasChanged.Raise(available);
        // Passes the current wish back in unchanged, so that the banner's visibility is worked out
        // again and its event raised if the new availability altered it.
        SetBannerVisible(!bannerHidden);
    } else if (adType == AdType::VideoReward) {
        videoRewardAvailabilityHasChanged.Raise(available);
    }
}

// Needs the service even for simulated banners, because the hidden state is kept there.
bool BasicTemplateGameManager::BannerVisible() {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return CanShowAdvert(AdType::Banner) && adverts && !adverts->BannerAdvertHidden();
}

void BasicTemplateGameManager::SetBannerVisible(bool visible) {
    // Keeps the caller's wish apart from blocking: a blocked banner is hidden at the service, yet
    // the wish remains for the next call.
    bannerHidden = !visible;
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager())
        adverts->HideBannerAdvert(IsAdvertBlocked(AdType::Banner) || bannerHidden);
    // Read after HideBannerAdvert, since BannerVisible depends on the hidden state just set.
    const bool now = BannerVisible();
    if (now != previousBannerVisible) {
        // Stored before the event, so a handler that calls SetBannerVisible compares against the
        // new state and does not raise the same change again.
        previousBannerVisible = now;
        bannerVisibilityHasChanged.Raise(now);
    }
}

// Zero without a service, so a layout can reserve this height without testing for one.
float BasicTemplateGameManager::BannerHeight() const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return adverts ? adverts->BannerHeight() : 0.0f;
}

bool BasicTemplateGameManager::HasSeenInterstitial() const {
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    return save && save->GetBoolean(HasSeenInterstitialKey, false);
}

// Without a save manager the value is dropped, and HasSeenInterstitial goes on answering false.
void BasicTemplateGameManager::SetHasSeenInterstitial(bool value) {
    if (const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager()) save->SetBoolean(HasSeenInterstitialKey, value);
}

// Without an analytics manager the event is dropped, not kept for later.
void BasicTemplateGameManager::LogAnalytics(const std::string& eventName, Kestrune::Analytics::EventDataPointer eventData) {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogGameEvent(eventName, std::move(eventData));
}

} // namespace Template
