// The level-based game manager's advert placements, pacing, banners and the bonus offer.

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "services/adverts/TemplateAdvertManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateGameManagerPanels.h"

namespace Template {

namespace {

/// Whether n is reached by a count that starts at `initial` and recurs every `every`.
bool AtGameCount(std::int32_t n, std::int32_t initial, std::int32_t every) {
    // With initial 3 and every 5 the count is reached at 3, 8 and 13. With every 0 it is reached
    // at 3 alone, because the test on every also keeps the modulo from dividing by zero.
    if (initial > 0) {
        if (n < initial) return false;
        if (n == initial) return true;
        return every > 0 && (n - initial) % every == 0;
    }
    // Without a positive initial, plain multiples count: every 4 gives 4, 8 and 12. An n of 0
    // would match too, so a caller has to pass a count that starts at one.
    return every > 0 && n % every == 0;
}

// Reads an experiment variable that may not be set up. A null pointer yields the fallback, so the
// pacing rules below can treat a missing variable as a switched-off one by passing 0.
template <typename T>
T VariableValue(const std::shared_ptr<BaseTemplateExperimentManager::IVariable<T>>& variable, T fallback) {
    return variable ? variable->Value() : fallback;
}

} // namespace

// ---- Availability ----

bool TemplateGameManager::CanShowAdvertType(AdType type) const { return type == AdType::VideoReward && !AdvertsDisabled(); }

// Needs both a loaded advert and the type rule of CanShowAdvertType. With no advert manager the
// answer is false, so ShowAdvert takes its failure path before it pauses or mutes anything.
bool TemplateGameManager::CanShowAdvert(AdType type) {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (adverts && adverts->HasAdvert(type)) return CanShowAdvertType(type);
    return false;
}

// Decides on loading, not showing. Full-screen types need only that adverts are not disabled,
// while a banner also needs banners enabled and at least one of the four screens that would show
// it.
bool TemplateGameManager::CanRequestAdvert(AdType type) const {
    if (AdvertsDisabled()) return false;
    if (type != AdType::Banner) return true;
    return BannersEnabled() && (LaunchBannerVisible() || MenuBannerVisible() || GameBannerVisible() || ContinueBannerVisible());
}

void TemplateGameManager::RequestAdvert(AdType type) {
    if (!CanRequestAdvert(type)) return;
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts) return;
    // The callbacks below can run long after this call, so they hold a reference and ask it for
    // the manager when they fire. If the manager is gone by then they do nothing.
    const Engine::Ref<TemplateGameManager> self(this);
    const bool accepted = adverts->RequestAdvert(
        type, Engine::Action<>([self, type] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            Guarded(Engine::Action<>([manager, type] {
                manager->OnAdvertLoaded(type);
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager()) analytics->LogAdvertLoaded(type);
                // A banner that arrives late changes what the in-game menu has to show, so the
                // menu is loaded again in the launch state.
                if (type == AdType::Banner) manager->LoadInGameMenu(manager->LaunchState(), false, nullptr);
            }));
        }),
        Engine::Action<std::string>([self, type](std::string message) {
            if (TemplateGameManager* manager = self.TryGet())
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager()) analytics->LogAdvertRequestFailed(type, message);
        }));
    // The request event is logged only when the advert manager took the request, so refused
    // requests do not inflate the count.
    if (accepted)
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogAdvertRequestedVerbose(type);
}

// The full-screen callbacks pass false, since a finished video or interstitial uses up no banner.
// The two full-screen types are requested either way.
void TemplateGameManager::RequestAdverts(bool requestBanner) {
    if (requestBanner) RequestAdvert(AdType::Banner);
    RequestAdvert(AdType::VideoReward);
    RequestAdvert(AdType::Interstitial);
}

// The order of the tests decides the answer: a missing or unavailable advert manager wins over a
// disabled setting, and Disabled is what remains when neither applies. The string argument plays
// no part.
AdvertUnavailableReason TemplateGameManager::GetAdvertUnavailableReason(AdType type, const std::string&) const {
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (!adverts || !adverts->Available()) return AdvertUnavailableReason::Unsupported;
    if (AdvertsDisabled() || (type == AdType::Banner && !BannersEnabled())) return AdvertUnavailableReason::Experiment;
    return AdvertUnavailableReason::Disabled;
}

void TemplateGameManager::OnAdvertLoaded(AdType type) {
    NotificationAdvertLoaded notification(type);
    TriggerNotification(notification);
}

void TemplateGameManager::OnInterstitialWatched(AdvertServedReason) { SetTotalInterstitialWatched(TotalInterstitialWatched() + 1); }

void TemplateGameManager::OnRewardedWatched() { SetTotalRewardedWatched(TotalRewardedWatched() + 1); }

// Listeners to the general event hear of each type. Banner and rewarded listeners are told after
// it through their own events, and an interstitial has no event of its own here.
void TemplateGameManager::OnAdvertManagerAvailability(AdType type, bool available) {
    onAdvertAvailable.Raise(type, available);
    if (type == AdType::Banner) onBannerAvailable.Raise(available);
    if (type == AdType::VideoReward) onVideoRewardAvailable.Raise(available);
}

// ---- Display ----

void TemplateGameManager::SetMuted(bool muted) {
    // The flag is stored even while sound is off, but the listener volume is touched only when
    // sound is enabled. Unmuting goes back to Volume() rather than to a fixed level.
    soundMuted = muted;
    if (SoundEnabled()) Engine::AudioListener::SetVolume(muted ? 0.0f : Volume());
}

// Undoes the pause and the mute that ShowAdvert took for a full-screen advert. Both use the same
// advertPause handle and flag, so each taking needs exactly one call here, which the served flag
// in ShowAdvert ensures.
void TemplateGameManager::OnVideoAdvertEnd() {
    TakePause(advertPause, false);
    SetMuted(false);
}

// Runs one display from start to result. It requests fresh adverts, checks that one can show,
// takes pause and mute, then hands the advert manager three result callbacks that all go through
// the serve lambda. For each display at most one of onFinished, onCancelled and onFailed runs.
void TemplateGameManager::ShowAdvert(AdType type, AdvertServedReason reason, Engine::Action<> onFinished, Engine::Action<> onCancelled,
                                     Engine::Action<> onFailed) {
    RequestAdvert(AdType::VideoReward);
    RequestAdvert(AdType::Interstitial);
    // This exit comes before the pause and the mute are taken, so there is nothing to release and
    // the failure action can run directly.
    if (!CanShowAdvert(type)) {
        Guarded(onFailed);
        return;
    }
    const bool fullScreen = type != AdType::Banner;
    if (fullScreen) {
        // Taken before DisplayAdvert is called, because a result may arrive while that call is
        // still running and OnVideoAdvertEnd must then find something to release.
        TakePause(advertPause, true);
        SetMuted(true);
    }
    // Only the first result of this display counts; the platform may report a second one.
    auto served = std::make_shared<bool>(false);
    const Engine::Ref<TemplateGameManager> self(this);
    auto serve = [self, served, type, reason, fullScreen](AdvertServedStatus status, const Engine::Action<>& action, const std::string& error) {
        // The exchange returns the old value: the first result reads false and goes on, a later
        // one reads true and stops. The flag lives behind a shared pointer because serve is copied
        // into several actions, and all copies must see the same flag.
        if (std::exchange(*served, true)) return;
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
            analytics->LogAdvertServed(type, reason, status, AdvertUnavailableReason::None, error, std::string());
        // Pause and mute are released before the caller's action runs, so that action finds the
        // game in its normal state and can start another advert or screen without having its own
        // pause undone afterwards.
        if (fullScreen) manager->OnVideoAdvertEnd();
        Guarded(action);
    };
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    // The reward callback stays outside serve because it reports an extra fact and not a result.
    // It only logs; what the player gains is given by the onFinished action of the caller.
    const bool displayed =
        adverts &&
        adverts->DisplayAdvert(
            type, Engine::Action<>([serve, onFinished] { serve(AdvertServedStatus::Default, onFinished, std::string()); }),
            Engine::Action<>([serve, onCancelled] { serve(AdvertServedStatus::Cancelled, onCancelled, std::string()); }),
            Engine::Action<std::string>([serve, onFailed](std::string error) { serve(AdvertServedStatus::Error, onFailed, error); }),
            Engine::Action<std::string, double>([self, type](std::string reward, double amount) {
                if (TemplateGameManager* manager = self.TryGet())
                    if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                        analytics->LogAdvertRewardGiven(type, reward, amount, std::string());
            }),
            AdvertServedReasonName(reason));
    if (!displayed) {
        // Refused (another full-screen advert shows): a failure, which releases what was taken above.
        serve(AdvertServedStatus::Error, onFailed, "The advert manager refused to display the advert");
        return;
    }
    // Reached only when the advert manager accepted the display, so a refused advert is logged as
    // served with an error but never as started.
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
        analytics->LogAdvertStartedVerbose(type, reason, std::string());
}

// Adds the pacing bookkeeping to a rewarded advert. Finishing updates the shown time, the game
// counter and the watched total; cancelling updates the time alone; a failure changes none of
// them. The last argument is ignored.
void TemplateGameManager::ShowRewardedAdvert(AdvertServedReason reason, Engine::Action<> onFinished, Engine::Action<> onCancelledOrFailed, bool) {
    const Engine::Ref<TemplateGameManager> self(this);
    ShowAdvert(
        AdType::VideoReward, reason,
        Engine::Action<>([self, onFinished] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            manager->rewardedShownTime = SecondsSinceStartup();
            // The counters are updated before onFinished, so a caller that asks about pacing from
            // inside its own action already gets the new values.
            manager->gameCountSinceAdvert = 0;
            manager->OnRewardedWatched();
            Guarded(onFinished);
            manager->RequestAdverts(false);
        }),
        Engine::Action<>([self, onCancelledOrFailed] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            // A cancelled advert still took up the player's time, so it restarts the interval. The
            // game counter stays as it is: after 2 of 3 games, a cancel leaves the count at 2.
            manager->rewardedShownTime = SecondsSinceStartup();
            Guarded(onCancelledOrFailed);
            manager->RequestAdverts(false);
        }),
        Engine::Action<>([onCancelledOrFailed] { Guarded(onCancelledOrFailed); }));
}

// An interstitial gates the flow rather than paying out, so onFinished is passed on after
// finishing, cancelling and failing alike, and a caller can put its next step there.
void TemplateGameManager::ShowInterstitialAdvert(AdvertServedReason reason, Engine::Action<> onFinished) {
    const Engine::Ref<TemplateGameManager> self(this);
    const Engine::Action<> shown([self, reason, onFinished] {
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        manager->interstitialShownTime = SecondsSinceStartup();
        manager->gameCountSinceAdvert = 0;
        manager->OnInterstitialWatched(reason);
        Guarded(onFinished);
    });
    // The same action serves finishing and cancelling, so a skipped interstitial also resets the
    // game counter and adds to the watched total. A failure leaves the pacing untouched.
    ShowAdvert(AdType::Interstitial, reason, shown, shown, Engine::Action<>([self, reason, onFinished] {
                   Guarded(onFinished);
                   if (TemplateGameManager* manager = self.TryGet()) manager->OnInterstitialFailed(reason);
               }));
}

// The two checks decide only whether an event is logged. The completion action and
// OnInterstitialFailed run in either case, in that order.
void TemplateGameManager::ShowCustomInterstitial(AdvertServedReason reason, Engine::Action<> onComplete) {
    if (CanShowInterstitialForReason(reason) && IsInterstitialApplicable(reason))
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
            analytics->LogAdvertServed(AdType::Interstitial, reason, AdvertServedStatus::Default, GetAdvertUnavailableReason(AdType::Interstitial),
                                       std::string(), std::string());
    if (onComplete) onComplete();
    OnInterstitialFailed(reason);
}

// ---- Pacing ----

bool TemplateGameManager::IsInterstitialApplicable(AdvertServedReason reason) {
    // The cap is looked up under the name of the reason, so one placement can be used up while
    // another still passes. The general timing rules apply only after that.
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    if (adverts && adverts->AdvertCapped(AdType::Interstitial, AdvertServedReasonName(reason))) return false;
    return InterstitialApplicable();
}

// Applies the experiment's pacing: a quiet time from gameStartTime that blocks everything, then an
// interval since the last advert or a number of games, either of which is enough.
bool TemplateGameManager::InterstitialApplicable() {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    if (!experiments) return false;
    std::int32_t count = VariableValue<std::int32_t>(experiments->InitialAdvertAfterGameCount(), 0);
    // The initial count holds only until one interstitial was watched. With an initial count of 5
    // and a later one of 3, the first is due after 5 games and the next ones after 3. An initial
    // count of 0 uses the later one from the start.
    if (count <= 0 || TotalInterstitialWatched() != 0) count = VariableValue<std::int32_t>(experiments->AdvertAfterGameCount(), 0);
    double block = VariableValue<double>(experiments->AdvertBlockTime(), 0.0);
    const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager();
    // The first session can only lengthen the quiet time. With 30 and 90 seconds the larger value,
    // 90, applies; with 30 and 10 it stays 30.
    if (analytics && analytics->SessionCount() == 1) block = std::max(block, VariableValue<double>(experiments->FirstSessionAdvertBlockTime(), 0.0));
    const float now = SecondsSinceStartup();
    // A value below one second switches the rule off. The end is included: with a block of 60,
    // exactly 60 seconds is still blocked and 61 is not.
    if (block >= 1.0 && now - gameStartTime <= block) return false;
    const double interval = VariableValue<double>(experiments->AdvertInterval(), 0.0);
    // Enough time allows an advert whatever the game count says. With an interval of 120 and an
    // advert shown at 100, a call at 230 passes because 130 exceeds 120.
    if (interval >= 1.0 && now - AdvertShownTime() > interval) return true;
    return count > 0 && gameCountSinceAdvert >= count;
}

// ---- Extra life ----

bool TemplateGameManager::ExtraLifeAvailable() {
    // The offer is made once for as long as seenExtraLifeAdvert stays set, and only with a
    // rewarded advert ready to show.
    if (!CanShowAdvert(AdType::VideoReward) || seenExtraLifeAdvert) return false;
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    if (!experiments) return false;
    // One is added so that the current game counts as well. With gameCount 2 and an initial value
    // of 3, n is 3 and the offer appears.
    return AtGameCount(gameCount + 1, VariableValue<std::int32_t>(experiments->InitialExtraLifeAtGameCount(), 0),
                       VariableValue<std::int32_t>(experiments->ExtraLifeAtGameCount(), 0));
}

void TemplateGameManager::ShowExtraLifeAdvert() {
    // Marked before the advert runs, so a cancelled or failed advert also uses up the offer. The
    // life itself is added only in the finished action.
    seenExtraLifeAdvert = true;
    const Engine::Ref<TemplateGameManager> self(this);
    ShowRewardedAdvert(AdvertServedReason::ExtraLife, Engine::Action<>([self] {
                           if (TemplateGameManager* manager = self.TryGet()) manager->AddExtraLife();
                       }),
                       nullptr, false);
}

bool TemplateGameManager::RecoverLifeAvailable() {
    return CanShowInterstitialForReason(AdvertServedReason::RecoverLife) && IsInterstitialApplicable(AdvertServedReason::RecoverLife) &&
           CanShowAdvert(AdType::Interstitial);
}

// ---- Banners ----

void TemplateGameManager::SetBannerPosition(BannerState state) {
    // Each screen state has its own configured position. An unknown state throws instead of
    // silently falling back to the bottom.
    BannerPosition position = BannerPosition::Bottom;
    switch (state) {
    case BannerState::Launch: position = LaunchBannerPosition(); break;
    case BannerState::Menu: position = MenuBannerPosition(); break;
    case BannerState::Game: position = GameBannerPosition(); break;
    case BannerState::Continue: position = ContinueBannerPosition(); break;
    default: throw Engine::NotImplementedException("Unknown banner state");
    }
    // Leaves the advert manager alone when two states share a position, so moving between such
    // screens causes no banner update.
    if (position == currentBannerPosition) return;
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager()) adverts->SetBannerPosition(position);
    currentBannerPosition = position;
}

void TemplateGameManager::HideBannerAdvert(bool) {
    if (const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager()) adverts->HideBannerAdvert(true);
}

void TemplateGameManager::InitialiseAdverts() {
    // The launch position is applied only after the advert manager reports that it was
    // initialised.
    if (InitialiseAdvertManager(nullptr, nullptr)) SetBannerPosition(BannerState::Launch);
}

// ---- Bonus offer ----

bool TemplateGameManager::AllowBonus() const {
    const Engine::Ref<Template::RuntimeConfiguration> configuration = RuntimeConfiguration();
    const Engine::Ref<TemplateAdvertManager> adverts = AdvertManager();
    return configuration && configuration->gameSettings && configuration->gameSettings->allowBonus && adverts && adverts->Available();
}

void TemplateGameManager::ShowBonus(Engine::Action<> onSuccess, Engine::Action<> onFailure, const std::string& bonusDescription) {
    // Both preconditions are tested before the offer is logged, so a call that throws leaves no
    // trace in analytics. Callers should ask AllowBonus first.
    if (!AllowBonus()) throw Engine::InvalidOperationException("'Allow Bonus' must be set in the runtime configuration");
    if (!bonusPanel) throw Engine::InvalidOperationException("The bonus panel has not loaded");
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogBonusOffered(bonusDescription);
    const Engine::Ref<TemplateGameManager> self(this);
    bonusPanel->Show(Engine::Action<>([self, bonusDescription, onSuccess] {
                         if (TemplateGameManager* manager = self.TryGet())
                             if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                                 analytics->LogBonusAccepted(bonusDescription);
                         Guarded(onSuccess);
                     }),
                     std::move(onFailure), bonusDescription);
}

// Calls ShowAdvert directly and not ShowRewardedAdvert, so a bonus advert leaves the shown time,
// the game counter and the rewarded total as they were.
void TemplateGameManager::BeginUnlockBonusProcess(Engine::Action<> onSuccess, Engine::Action<> onFail) {
    const Engine::Ref<TemplateGameManager> self(this);
    ShowAdvert(
        AdType::VideoReward, AdvertServedReason::Bonus, Engine::Action<>([self, onSuccess] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager()) analytics->LogBonusAccepted("Bonus");
            Guarded(onSuccess);
            manager->RequestAdverts(false);
        }),
        Engine::Action<>([self, onFail] {
            Guarded(onFail);
            // The manager is looked up after onFail has run, since that action may have ended it.
            // The failure action further down requests nothing, as ShowAdvert already did so at
            // its start.
            if (TemplateGameManager* manager = self.TryGet()) manager->RequestAdverts(false);
        }),
        Engine::Action<>([onFail] { Guarded(onFail); }));
}

bool TemplateGameManager::HasBonusUnlockContent() { return CanShowAdvert(AdType::VideoReward); }

void TemplateGameManager::ShowBonusOffer(const std::string& placementTag) {
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogBonusOffered(placementTag);
}

// ---- Continue offer's variables ----

TemplateGameManager::ContinueLayout TemplateGameManager::ContinueUiLayout() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    // Without experiments or without the variable the first layout is used, so the continue screen
    // has a valid layout in any case.
    return experiments && experiments->ContinueLayout() ? experiments->ContinueLayout()->Value() : ContinueLayout::Layout01;
}

float TemplateGameManager::ContinueCountdownDuration() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    // Zero stands for a missing experiment manager as well as a missing variable, so callers
    // cannot tell either from a configured duration of 0.
    return experiments ? static_cast<float>(VariableValue<double>(experiments->ContinueCountdownDuration(), 0.0)) : 0.0f;
}

float TemplateGameManager::ContinueRejectDelay() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    return experiments ? static_cast<float>(VariableValue<double>(experiments->ContinueRejectDelay(), 0.0)) : 0.0f;
}

} // namespace Template
