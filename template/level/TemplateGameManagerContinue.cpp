// The level-based game manager's continue offer: its conditions, the offer and its roads.

#include <limits>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/runtime/Time.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "services/configuration/RuntimeConfiguration.h"
#include "services/experiments/TemplateExperimentManager.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateGameManagerPanels.h"

namespace Template {

namespace {

// A missing experiment variable reads as 0. The conditions below take 0 as "not set": no interval,
// no upper percentage, no minimum score.
std::int32_t IntegerOf(const std::shared_ptr<BaseTemplateExperimentManager::IVariable<std::int32_t>>& variable) {
    return variable ? variable->Value() : 0;
}

// The names are indexed by the state's numeric value, so their order and number must follow the
// enum.
const std::string& StateText(TemplateGameManager::State state) {
    static const std::string names[] = {"Reset", "Started", "Stopped"};
    return names[static_cast<int>(state)];
}

} // namespace

// With an initial count of 3 and an interval of 5 this holds at games 3, 8 and 13. With 3 and no
// interval it holds at game 3 alone, and with no initial count and an interval of 5 at games 5, 10
// and 15.
bool TemplateGameManager::ContinueGameRegularInterval() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    if (!experiments) return false;
    const std::int32_t initial = IntegerOf(experiments->InitialRewardAfterGameCount());
    const std::int32_t every = IntegerOf(experiments->RewardAfterGameCount());
    if (initial > 0) {
        // Needed before the remainder: with initial 7 and interval 5, game 2 gives -5 % 5 == 0 and
        // would pass as a hit.
        if (gameCount < initial) return false;
        if (every <= 0) return gameCount == initial;
        return (gameCount - initial) % every == 0;
    }
    return every > 0 && gameCount % every == 0;
}

// Holds when the score lies in a percentage window around the previous high score. A score of 150
// against 200 is 75 percent, which fits a window of 70 to 90. Fractions are cut off, and with no
// previous high score the percentage is 0.
bool TemplateGameManager::ContinueGameScoreValid() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    if (!experiments) return false;
    // In 64 bits: a high score near the integer limit would overflow the product.
    const std::int64_t percent = previousHighScore == 0 ? 0 : static_cast<std::int64_t>(currentScore) * 100 / previousHighScore;
    const std::int32_t low = IntegerOf(experiments->RewardScorePercentageLow());
    const std::int32_t high = IntegerOf(experiments->RewardScorePercentageHigh());
    // A high bound of 0 means no upper limit: with low 80 and high 0, a score of 250 percent still
    // passes.
    return percent >= low && (high == 0 || percent <= high);
}

// The minimum score is compulsory; beyond it, either the interval or the score window is enough.
bool TemplateGameManager::ContinueGameConditionsMet() const {
    const Engine::Ref<Template::TemplateExperimentManager> experiments = LevelExperimentManager();
    if (!experiments) return false;
    return currentScore >= IntegerOf(experiments->RewardScoreMinimum()) && (ContinueGameRegularInterval() || ContinueGameScoreValid());
}

bool TemplateGameManager::ContinueGameAvailable() {
    const std::int32_t maximum = MaximumContinueCount();
    // A maximum of 0 means unlimited. With a maximum of 2, counts 0 and 1 pass and count 2 is
    // refused.
    if (maximum != 0 && continueCount >= maximum) return false;
    // Without the Share button the offer rests on a rewarded video, so one must be ready to show.
    if (!HasFlag(ContinueButtonsState(), ContinueButton::Share) && !CanShowAdvert(AdType::VideoReward)) return false;
    return ContinueGameConditionsMet() && ContinueGameAllowed();
}

// Evaluates both conditions afresh and throws when neither holds. Call it only while the game
// count and scores that passed ContinueGameConditionsMet are unchanged.
void TemplateGameManager::StoreContinueReason() {
    const bool interval = ContinueGameRegularInterval();
    const bool score = ContinueGameScoreValid();
    using Reason = TemplateAnalyticsManager::ContinueReason;
    if (interval && score) continueReason = static_cast<std::int32_t>(Reason::IntervalAndScore);
    else if (interval) continueReason = static_cast<std::int32_t>(Reason::Interval);
    else if (score) continueReason = static_cast<std::int32_t>(Reason::Score);
    else throw Engine::InvalidOperationException("There was no reason for the continue");
}

void TemplateGameManager::OfferContinue(const std::string& reasonDescription) {
    if (!ContinueBannerVisible()) HideBannerAdvert(true);
    SetBannerPosition(BannerState::Continue);
    // Must come before LoadContinue, whose first callback logs continueReason.
    StoreContinueReason();
    ContinueButton buttons = ContinueButtonsState();
    // Continue and Skip both lead to a rewarded advert, so both are removed when no video can be
    // shown; the other buttons stay.
    if (!CanShowAdvert(AdType::VideoReward)) buttons = buttons & ~(ContinueButton::Skip | ContinueButton::Continue);
    // HighScore() above the earlier value means this game raised it: 500 before and 520 now is a
    // new record, 500 and 500 is not.
    const MenuState state = previousHighScore >= HighScore() ? MenuState::NoRecord : MenuState::NewRecord;
    const Engine::Ref<TemplateGameManager> self(this);
    // Checked at the press and not at the offer, since the state may have changed while the panel
    // was open.
    const auto checkStopped = [](TemplateGameManager& manager) {
        if (manager.gameState != State::Stopped)
            throw Engine::InvalidOperationException("Game cannot be started from the: " + StateText(manager.gameState) + ": state");
    };
    LoadContinue(
        state, buttons, Engine::Action<>([self] {
            if (TemplateGameManager* manager = self.TryGet())
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
                    analytics->LogContinue(TemplateAnalyticsManager::ContinueState::Offered,
                                           static_cast<TemplateAnalyticsManager::ContinueReason>(manager->continueReason));
        }),
        Engine::Action<>([self, reasonDescription, checkStopped] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            checkStopped(*manager);
            manager->HandleContinueGameAdvert(reasonDescription, StartGameReason::Continuation, AdvertServedReason::Continue);
        }),
        Engine::Action<SkipType>([self, reasonDescription, checkStopped](SkipType type) {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            checkStopped(*manager);
            if (type == SkipType::Default) manager->HandleContinueGameSkip(reasonDescription);
        }),
        Engine::Action<>([self, reasonDescription] {
            if (TemplateGameManager* manager = self.TryGet()) manager->HandleStopGame(StopGameReason::Failed, reasonDescription, true);
        }),
        std::nullopt);
}

void TemplateGameManager::HandleContinueGameAdvert(const std::string& reasonDescription, StartGameReason startGameReason, AdvertServedReason adReason) {
    const Engine::Ref<TemplateGameManager> self(this);
    ShowRewardedAdvert(
        adReason, Engine::Action<>([self, startGameReason] {
            TemplateGameManager* manager = self.TryGet();
            if (!manager) return;
            // Counted only on the road that resumes the game, so an advert that ends in the other
            // callback uses up none of the maximum.
            ++manager->continueCount;
            manager->HandleStartGame(startGameReason);
        }),
        Engine::Action<>([self, reasonDescription] {
            if (TemplateGameManager* manager = self.TryGet()) manager->HandleStopGame(StopGameReason::Failed, reasonDescription, false);
        }),
        false);
}

// A skip also costs a rewarded advert and raises continueCount; only the reasons passed on differ
// from a continue.
void TemplateGameManager::HandleContinueGameSkip(const std::string& reasonDescription) {
    HandleContinueGameAdvert(reasonDescription, StartGameReason::Skip, AdvertServedReason::Skip);
}

} // namespace Template
