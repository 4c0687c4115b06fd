// Experience, levels, level-ups and the bank collection. A level-up writes everything it changes
// (the deferred reward, the level, the empty bar) before it reports and raises anything, so a
// throwing listener cannot leave half a level-up behind; the remaining events are still raised and
// the first exception is passed on afterwards.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleLevelUp.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace Template {

namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
const char* const kLevelUpNotAvailable = "Level up is not available";
const char* const kBankCollectNotAvailable = "Bank collect is not available";

/// A product of amounts that stays finite; NaN is left for the balance to refuse.
double CappedProduct(double a, double b) {
    const double product = a * b;
    // An infinite product compares greater than the largest double and is cut to it: 1e200 times
    // 1e200 gives about 1.8e308. Both comparisons are false for NaN, so NaN falls through to the
    // caller.
    if (product > kLargest) return kLargest;
    if (product < -kLargest) return -kLargest;
    return product;
}

/// Runs each step; a throwing step does not stop the later ones, and the first exception is
/// passed on once all have run.
template <typename... Steps>
void RunAll(Steps&&... steps) {
    std::exception_ptr first;
    // The comma fold below calls this for the steps in argument order, one after the other.
    const auto run = [&first](auto& step) {
        try {
            step();
        } catch (...) {
            // Exceptions after the first are dropped.
            if (!first) first = std::current_exception();
        }
    };
    (run(steps), ...);
    if (first) std::rethrow_exception(first);
}

} // namespace

// ---- Experience and level ----

std::int32_t IdleTemplateGameManager::Xp() const { return SaveGame().GetInt(XpKey, 0); }

// Stores at most what the current level needs, so surplus experience is lost: with 100 needed,
// going from 90 to 120 stores 100 and raises (90, 100). A value that does not grow is stored
// without an event.
void IdleTemplateGameManager::SetXp(std::int32_t value) {
    const std::int32_t old = Xp();
    value = std::min(value, LevelUpXp());
    SaveGame().SetInt(XpKey, value);
    if (old < value) playerHasGainedXp.Raise(old, value);
    // With a bank, a full bar levels up by itself with a reward of 0. The pending check matters
    // because LevelUp throws while a level-up is waiting for an advert.
    if (SupportsBank() && value >= LevelUpXp() && LevelUpAvailable() && !levelUpPending) LevelUp(0.0);
}

void IdleTemplateGameManager::AddXp(std::int64_t amount) {
    // Added in 64 bits and clamped before narrowing: 2,147,483,600 plus 100 becomes 2,147,483,647
    // instead of wrapping to a negative number. SetXp then cuts it to the level's need.
    const std::int64_t sum = static_cast<std::int64_t>(Xp()) + amount;
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    SetXp(static_cast<std::int32_t>(std::clamp(sum, low, high)));
}

std::int32_t IdleTemplateGameManager::Level() const {
    const std::int32_t saved = SaveGame().GetInt(LevelKey, 0);
    // The saved level counts from 0 and is limited on every read, so a save above the present
    // maximum still yields a usable level. The inner max keeps the upper bound from falling below
    // 0, which std::clamp does not allow.
    return std::clamp(saved, 0, std::max(MaximumLevel(), 0));
}

void IdleTemplateGameManager::WriteLevel(std::int32_t value) { SaveGame().SetInt(LevelKey, value); }

std::int32_t IdleTemplateGameManager::SetLevel() const { return Level() + 1; }

// Takes the level counted from 1, as the getter returns it: SetLevel(1) writes 0. Worlds are not
// announced for the levels jumped over, because only LevelUp raises that event.
void IdleTemplateGameManager::SetLevel(std::int32_t value) {
    // Widened first, since subtracting 1 from the smallest int32 would overflow.
    const std::int64_t level = static_cast<std::int64_t>(value) - 1;
    WriteLevel(static_cast<std::int32_t>(std::clamp<std::int64_t>(level, 0, std::max(MaximumLevel(), 0))));
    // Emptying the bar first makes the fill below count as a gain from 0, so playerHasGainedXp is
    // raised whenever the level needs more than 0, whatever the bar held before.
    SetXp(0);
    SetXp(LevelUpXp());
}

std::int32_t IdleTemplateGameManager::LevelUpXp() const {
    const auto& list = LevelUpList();
    if (list.empty()) return 0;
    // The level is used directly as the index and may equal MaximumLevel(), so the list must have
    // an entry for that level too.
    return list[static_cast<std::size_t>(Level())]->xp;
}

bool IdleTemplateGameManager::LevelUpAvailable() const {
    const auto& list = LevelUpList();
    if (list.empty()) return false;
    const std::int32_t level = Level();
    // At the maximum level this stays false even with a full bar.
    return level < MaximumLevel() && Xp() >= list[static_cast<std::size_t>(level)]->xp;
}

float IdleTemplateGameManager::LevelUpProgress() const {
    const std::int32_t needed = LevelUpXp();
    // Covers an empty list as well as a level that needs nothing, and keeps the division below
    // from dividing by 0.
    if (needed == 0) return 0.0f;
    // The division is done in double, so 150 of 200 gives 0.75. The clamp keeps saved experience
    // outside the current need within 0 to 1.
    return static_cast<float>(std::clamp(static_cast<double>(Xp()) / needed, 0.0, 1.0));
}

// Describes the level about to be left, so callers must ask before LevelUp moves the level on. A
// fixed reward in the table wins over one derived from the yield, and either is doubled: 500 pays
// 1000.
double IdleTemplateGameManager::LevelUpReward() {
    const auto& list = LevelUpList();
    if (list.empty()) return 0;
    const MetaDataStorageIdleLevelUp& node = *list[static_cast<std::size_t>(Level())];
    // The yield is only asked for when the level pays it.
    const double reward = node.reward > 0 ? node.reward : node.RewardFor(Yield(), Globals()->levelUpValueTime);
    return CappedProduct(reward, 2.0);
}

// ---- Level-ups ----

IdleTemplateGameManager::DeferredChangePointer IdleTemplateGameManager::LevelUp(double reward) {
    // The flows that wait for an advert set levelUpPending, and must clear it before they get here
    // or this throws.
    if (!LevelUpAvailable() || levelUpPending) throw Engine::InvalidOperationException(kLevelUpNotAvailable);
    // The change refuses a reward that is not a number before it adds anything.
    DeferredChangePointer change = std::make_shared<DeferredCurrencyChange>(*this, reward);
    // The steps below report this number rather than reading Level() again, so a listener that
    // changes the level does not alter what the later steps announce.
    const std::int32_t level = Level() + 1;
    WriteLevel(level);
    SetXp(0);

    const double amount = change->Amount();
    RunAll(
        [&] {
            // Analytics gets the level counted from 0, the currency source below the one counted
            // from 1: the first level-up logs 1 here and "2" there.
            if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager())
                analytics->LogIdleLevelUp(level, amount, Currency(), HardCurrency());
        },
        [&] { LogCurrencySource("LevelUp", Engine::Text::ToString(static_cast<std::int64_t>(level) + 1), amount); },
        [&] { playerHasLevelledUp.Raise(level); },
        [&] {
            // World 0 is always available.
            const auto& worlds = WorldList();
            // Exceptions are collected per world as well, so a listener that throws for one world
            // does not keep the next world unlocked at this level from being announced.
            std::exception_ptr first;
            for (std::size_t world = 1; world < worlds.size(); ++world) {
                // Only an exact match counts, so a world is announced by the level-up that reaches
                // its unlock level and not again by later ones. Several worlds may share a level.
                if (worlds[world]->unlockLevel != level) continue;
                const auto index = static_cast<std::int32_t>(world);
                try {
                    worldHasBecomeAvailable.Raise(index);
                } catch (...) {
                    if (!first) first = std::current_exception();
                }
                if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) analytics->LogIdleWorldAvailable(index);
            }
            // Passed on to RunAll, which keeps it only if no earlier step has thrown.
            if (first) std::rethrow_exception(first);
        });
    return change;
}

// The argument is evaluated before the call, so the reward is that of the level being left.
IdleTemplateGameManager::DeferredChangePointer IdleTemplateGameManager::LevelUpSkipped() { return LevelUp(LevelUpReward()); }

IdleTemplateGameManager::DeferredChangePointer IdleTemplateGameManager::LevelUpMultiplied(double multiplier) {
    // The multiplier applies to the already doubled reward: a table reward of 500 with a
    // multiplier of 3 pays 3000.
    DeferredChangePointer change = LevelUp(CappedProduct(LevelUpReward(), multiplier));
    LogCurrencySource("LevelUpBonus", Engine::Text::ToString(multiplier), change->Amount());
    return change;
}

// Pays the plain reward after an interstitial. The same step runs when the advert closes, when it
// fails and when none is shown, so a missing advert does not cost the player the level-up.
void IdleTemplateGameManager::LevelUp(Engine::Action<> completion) {
    if (!LevelUpAvailable() || levelUpPending) throw Engine::InvalidOperationException(kLevelUpNotAvailable);
    const Engine::Ref<IdleTemplateGameManager> self(this);
    const auto step = [self, completion] {
        IdleTemplateGameManager* manager = self.TryGet();
        // The manager may be gone by the time the advert answers; then nothing is paid and
        // completion is not called.
        if (manager == nullptr) return;
        manager->levelUpPending = false;
        // Checked again because the experience or level may have changed during the advert.
        // Completion runs either way.
        if (manager->LevelUpAvailable()) manager->LevelUpSkipped()->Release();
        if (completion) completion();
    };
    // Set before the advert is requested, so a callback that runs inside the call clears it for
    // good instead of having it set again afterwards.
    levelUpPending = true;
    if (!ShowInterstitial(AdvertServedReason::LevelUp, Engine::Action<>(step), Engine::Action<std::string>([step](const std::string&) { step(); })))
        step();
}

void IdleTemplateGameManager::LevelUpAdvert(Engine::Action<bool, DeferredChangePointer> onComplete) {
    if (!LevelUpAvailable() || levelUpPending) throw Engine::InvalidOperationException(kLevelUpNotAvailable);
    const Engine::Ref<IdleTemplateGameManager> self(this);
    // The placement may answer frames later; by then the level-up must still be there to pay.
    const auto finish = [self, onComplete](bool watched) {
        IdleTemplateGameManager* manager = self.TryGet();
        if (manager == nullptr) return;
        manager->levelUpPending = false;
        if (!manager->LevelUpAvailable()) {
            // Receivers must accept a null change: it means that no level-up was left to pay, even
            // if the video was watched.
            if (onComplete) onComplete(false, nullptr);
            return;
        }
        DeferredChangePointer change =
            watched ? manager->LevelUpMultiplied(manager->LevelUpAdvertMultiplier()) : manager->LevelUpSkipped();
        if (onComplete) onComplete(watched, change);
    };
    levelUpPending = true;
    bool shown = false;
    try {
        shown = ShowVideoReward(AdvertServedReason::LevelUp, Engine::Action<>([finish] { finish(true); }), Engine::Action<>([finish] { finish(false); }),
                                Engine::Action<std::string>([finish](const std::string&) { finish(false); }), "level_up");
    } catch (...) {
        // A flag left set would make every later level-up throw and stop the automatic one in
        // SetXp.
        levelUpPending = false;
        throw;
    }
    // Without a video the level-up still happens, at the plain reward.
    if (!shown) finish(false);
}

void IdleTemplateGameManager::LevelUpHardCurrency(Engine::Action<DeferredChangePointer> onComplete) {
    if (!LevelUpAvailable() || levelUpPending || HardCurrency() < LevelUpHardCurrencyCost())
        throw Engine::InvalidOperationException(kLevelUpNotAvailable);
    // The reward is worked out before the gems are taken, so a reward that cannot be paid costs nothing.
    if (std::isnan(CappedProduct(LevelUpReward(), LevelUpHardCurrencyMultiplier())))
        throw Engine::ArgumentException("The level-up reward is not a number", "reward");
    const Engine::Ref<IdleTemplateGameManager> self(this);
    const auto step = [self, onComplete] {
        IdleTemplateGameManager* manager = self.TryGet();
        if (manager == nullptr) return;
        manager->levelUpPending = false;
        const double cost = manager->LevelUpHardCurrencyCost();
        const double multiplier = manager->LevelUpHardCurrencyMultiplier();
        // Worked out before LevelUp, which would otherwise leave the next level's reward to be
        // read.
        const double reward = CappedProduct(manager->LevelUpReward(), multiplier);
        // Checked again, since an interstitial may have run in between: nothing is taken then.
        if (!manager->LevelUpAvailable() || manager->HardCurrency() < cost || std::isnan(reward)) {
            // A null change tells the receiver that no gems were taken and no level was gained.
            if (onComplete) onComplete(nullptr);
            return;
        }
        manager->SetHardCurrency(manager->HardCurrency() - cost);
        DeferredChangePointer change = manager->LevelUp(reward);
        manager->LogCurrencySource("LevelUpBonus", Engine::Text::ToString(multiplier), change->Amount());
        manager->LogHardCurrencySink("LevelUp", Engine::Text::ToString(multiplier), cost);
        if (onComplete) onComplete(change);
    };
    levelUpPending = true;
    if (!ShowInterstitial(AdvertServedReason::LevelUp, Engine::Action<>(step), Engine::Action<std::string>([step](const std::string&) { step(); })))
        step();
}

// The placement name must stay the same as the one LevelUpAdvert passes, or this answers for a
// different video.
bool IdleTemplateGameManager::LevelUpAdvertAvailable() { return CanShowVideoReward("level_up"); }
double IdleTemplateGameManager::LevelUpAdvertMultiplier() const { return Globals()->levelUpAdvertMultiplier; }
double IdleTemplateGameManager::LevelUpHardCurrencyMultiplier() const { return Globals()->levelUpHardCurrencyMultiplier; }
double IdleTemplateGameManager::LevelUpHardCurrencyCost() const { return Globals()->levelUpHardCurrencyCost; }

// ---- Bank ----

bool IdleTemplateGameManager::BankCollectAvailable() { return SupportsBank() && BankCurrency() > 0; }

// The change is built from the balance before the bank is emptied; in the other order it would
// hold 0. A bank of 400 with a multiplier of 2 gives a change of 800. There is no availability
// check here, so an empty bank gives a change of 0.
IdleTemplateGameManager::DeferredChangePointer IdleTemplateGameManager::BankCollect(double multiplier) {
    DeferredChangePointer change = std::make_shared<DeferredCurrencyChange>(*this, CappedProduct(BankCurrency(), multiplier));
    SetBankCurrency(0);
    LogCurrencySource("BankCollect", Engine::Text::ToString(multiplier), change->Amount());
    return change;
}

void IdleTemplateGameManager::BankCollect(Engine::Action<DeferredChangePointer> completion) {
    const Engine::Ref<IdleTemplateGameManager> self(this);
    const auto step = [self, completion] {
        IdleTemplateGameManager* manager = self.TryGet();
        // The bank is read when the advert answers, so currency added meanwhile is included.
        // Without a completion nobody could receive the change, so the bank is left as it is.
        if (manager != nullptr && completion) completion(manager->BankCollect(1.0));
    };
    if (!ShowInterstitial(AdvertServedReason::LevelUp, Engine::Action<>(step), Engine::Action<std::string>([step](const std::string&) { step(); })))
        step();
}

void IdleTemplateGameManager::BankCollectAdvert(Engine::Action<bool, DeferredChangePointer> onComplete) {
    if (!BankCollectAvailable()) throw Engine::InvalidOperationException(kBankCollectNotAvailable);
    const Engine::Ref<IdleTemplateGameManager> self(this);
    const auto finish = [self, onComplete](bool watched) {
        IdleTemplateGameManager* manager = self.TryGet();
        if (manager == nullptr) return;
        // The bank is collected whether or not the video was watched; only the multiplier differs.
        DeferredChangePointer change = manager->BankCollect(watched ? manager->BankCollectAdvertMultiplier() : 1.0);
        if (onComplete) onComplete(watched, change);
    };
    if (!ShowVideoReward(AdvertServedReason::Collect, Engine::Action<>([finish] { finish(true); }), Engine::Action<>([finish] { finish(false); }),
                         Engine::Action<std::string>([finish](const std::string&) { finish(false); }), "bank_collect"))
        finish(false);
}

// Uses the same placement name as BankCollectAdvert, and says nothing about whether the bank holds
// anything.
bool IdleTemplateGameManager::BankCollectAdvertAvailable() { return CanShowVideoReward("bank_collect"); }
double IdleTemplateGameManager::BankCollectAdvertMultiplier() const { return Globals()->bankCollectAdvertMultiplier; }

} // namespace Template
