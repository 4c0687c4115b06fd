// Offline earnings of the idle economy manager: what the airport earned while the game was paused
// or closed, paid once per absence when it comes back online.
//
// The absence is measured on the device's UTC clock, which the player can set: a clock set back
// gives no absence (never a negative amount), a clock set far forward is capped at the maximum
// counted absence, and the subtraction is done in 64 bits so no saved value can wrap it. Each absence
// is paid once: the time of the last coming online is remembered, and a saved offline time older than
// it has been paid already.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"

namespace Template {

namespace {

constexpr const char* kLogCategory = "Template.IdleTemplateGameManager";
constexpr double kLargest = std::numeric_limits<double>::max();

double Capped(double value) {
    if (value > kLargest) return kLargest;
    if (value < -kLargest) return -kLargest;
    return value;
}

/// The cycles of `yield` in `duration` seconds: duration / cycle in single precision, times the
/// yield. A cycle time that cannot divide (0, negative, not a number) makes the term 0; the data is
/// reported when the term would have paid anything.
double CycleTerm(double yield, std::int32_t duration, float cycle, const char* name, const Engine::Reflected* context) {
    if (yield == 0.0) return 0.0;
    if (!(cycle > 0.0f) || !std::isfinite(cycle)) {
        Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory,
                                      std::string("The economy's ") + name + " is not positive (" + Engine::Text::ToString(static_cast<double>(cycle)) +
                                          "): its offline earnings count as 0",
                                      context);
        return 0.0;
    }
    const float cycles = static_cast<float>(duration) / cycle;
    return Capped(yield * static_cast<double>(cycles));
}

} // namespace

std::int32_t IdleTemplateGameManager::OfflineTime() const { return SaveGame().GetInt(OfflineTimeKey, EpochSeconds()); }

float IdleTemplateGameManager::CycleTime() const { return Globals()->cycleTime; }
float IdleTemplateGameManager::BusCycleTime() const { return Globals()->cycleBusTime; }
std::int32_t IdleTemplateGameManager::MaximumOfflineTime() const { return MaximumManagedOfflineTime(); }
std::int32_t IdleTemplateGameManager::MaximumManagedOfflineTime() const { return Globals()->maximumManagedOfflineTime; }
double IdleTemplateGameManager::OfflineAdvertMultiplier() const { return Globals()->offlineAdvertMultiplier; }
double IdleTemplateGameManager::OfflineHardCurrencyMultiplier() const { return Globals()->offlineHardCurrencyMultiplier; }
double IdleTemplateGameManager::OfflineHardCurrencyCost() const { return Globals()->offlineHardCurrencyCost; }

std::int32_t IdleTemplateGameManager::OfflineDuration(std::int32_t now) const {
    const std::int32_t offline = OfflineTime();
    if (offlinePaidUntil && offline < *offlinePaidUntil) return 0;
    const std::int64_t away = static_cast<std::int64_t>(now) - offline;
    if (away <= 0) return 0;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(away, 0, std::max(MaximumOfflineTime(), 0)));
}

double IdleTemplateGameManager::OfflineReward(std::int32_t duration) { return GetOfflineReward(duration); }

double IdleTemplateGameManager::GetOfflineReward(std::int32_t duration) {
    if (duration <= 0) return 0.0;
    const Engine::Ref<MetaDataStorageIdleGlobals> globals = Globals();
    double yield = 0;
    double busYield = 0;
    try {
        yield = Yield();
        busYield = BusYield();
    } catch (const Engine::Exception& error) {
        // Tables that cannot give a yield (no product levels or destinations) earn nothing while away;
        // coming online must still succeed.
        Engine::Logger::Default().Log(Engine::LogType::Error, kLogCategory,
                                      std::string("The economy has no yield for offline earnings: ") + error.what(), this);
        return 0.0;
    }
    const double earned =
        Capped(CycleTerm(yield, duration, globals->cycleTime, "cycleTime", this) + CycleTerm(busYield, duration, globals->cycleBusTime, "cycleBusTime", this));
    double multiplier = opportunityManager ? opportunityManager->GetOfflineProductMultiplier(OfflineTime(), duration) : 1.0;
    if (std::isnan(multiplier)) multiplier = 1.0;
    const double reward = Capped(earned * multiplier);
    return std::isnan(reward) || reward < 0.0 ? 0.0 : reward;
}

bool IdleTemplateGameManager::GetManagedOfflineReward(double& reward) {
    const std::int32_t duration = OfflineDuration(EpochSeconds());
    reward = duration > 0 ? GetOfflineReward(duration) : 0.0;
    return duration > 0;
}

double IdleTemplateGameManager::MaximumOfflineReward() { return GetOfflineReward(Globals()->maximumOfflineTime); }
double IdleTemplateGameManager::MaximumManagedOfflineReward() { return GetOfflineReward(Globals()->maximumManagedOfflineTime); }

void IdleTemplateGameManager::Online() {
    const std::int32_t now = EpochSeconds();
    onlineTime = now;
    // Without economy data there is nothing that could have earned.
    const std::int32_t duration = MetaDataStorage() ? OfflineDuration(now) : 0;
    offlinePaidUntil = now;
    if (duration <= 0) return;
    const DeferredChangePointer change = UpdateOfflineEarnings(duration);
    if (!change) return;
    // The amount is taken before a release empties the change.
    const double amount = change->LinkedAmount();
    if (duration < Globals()->minimumOfflineTime)
        change->Release();
    else
        offlineHasEnded.Raise(duration, change);
    LogCurrencySource("Offline", Engine::Text::ToString(duration), amount);
}

void IdleTemplateGameManager::OfflineRewardAdvert(const DeferredChangePointer& reward, Engine::Action<bool, DeferredChangePointer> onComplete) {
    if (!reward) throw Engine::ArgumentNullException("reward");
    const Engine::Ref<IdleTemplateGameManager> self(this);
    // The placement answers once; a refusal that also reports a failure must not hand the reward twice.
    const auto answered = std::make_shared<bool>(false);
    const auto finish = [self, reward, onComplete, answered](bool watched) {
        if (*answered) return;
        *answered = true;
        IdleTemplateGameManager* manager = self.TryGet();
        if (manager == nullptr) return;
        if (!watched) {
            if (onComplete) onComplete(false, reward);
            return;
        }
        const double multiplier = manager->OfflineAdvertMultiplier();
        const double amount = Capped(reward->Amount() * multiplier - reward->Amount());
        DeferredChangePointer bonus = std::make_shared<DeferredCurrencyChange>(reward, amount);
        manager->LogCurrencySource("OfflineBonus", Engine::Text::ToString(multiplier), amount);
        if (onComplete) onComplete(true, bonus);
    };
    const bool shown = ShowVideoReward(AdvertServedReason::Offline, Engine::Action<>([finish] { finish(true); }), Engine::Action<>([finish] { finish(false); }),
                                       Engine::Action<std::string>([finish](const std::string&) { finish(false); }), "offline_earnings");
    if (!shown) finish(false);
}

void IdleTemplateGameManager::OfflineRewardHardCurrency(const DeferredChangePointer& reward, Engine::Action<DeferredChangePointer> onSuccess) {
    if (!reward) throw Engine::ArgumentNullException("reward");
    const double cost = OfflineHardCurrencyCost();
    if (std::isnan(cost) || HardCurrency() < cost) throw Engine::InvalidOperationException("Not enough hard currency");
    // A released reward has handed its amount over: multiplying it would take the gems for nothing.
    if (!(reward->Amount() > 0.0)) throw Engine::InvalidOperationException("The offline reward has already been released");
    const double multiplier = OfflineHardCurrencyMultiplier();
    const double amount = Capped(reward->Amount() * multiplier - reward->Amount());
    if (std::isnan(amount)) throw Engine::ArgumentException("The offline bonus is not a number", "multiplier");
    ShowInterstitial(AdvertServedReason::Offline, {}, {});
    SetHardCurrency(HardCurrency() - cost);
    DeferredChangePointer bonus = std::make_shared<DeferredCurrencyChange>(reward, amount);
    const std::string id = Engine::Text::ToString(multiplier);
    LogCurrencySource("OfflineHardCurrency", id, amount);
    LogHardCurrencySink("Offline", id, cost);
    if (onSuccess) onSuccess(bonus);
}

} // namespace Template
