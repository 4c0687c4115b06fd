// Production credit: the one road by which the simulation earns. Each credit goes to the bank or the
// currency, grants experience and joins the product batch, which is reported as one source when the
// game pauses and before each soft-currency sink instead of once per passenger.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/lang/Exception.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace Template {

namespace {

// Works out what a delivery is worth and passes it to CreditProduct, which updates the balance,
// then experience, then the pending batch; the processed event follows last, so listeners see the
// finished state. ProcessGem takes its own route to the hard currency and does not touch the
// batch. Amounts are capped along the way so that an overflow becomes the largest double instead
// of infinity.
constexpr double kLargest = std::numeric_limits<double>::max();

// NaN is passed through rather than turned into a number, so the checks further on can still
// refuse it.
double Capped(double value) { return std::isnan(value) ? value : std::clamp(value, -kLargest, kLargest); }

void RequireCount(std::int32_t count) {
    if (count < 0) throw Engine::ArgumentOutOfRangeException("count", "The count is negative: " + std::to_string(count));
}

} // namespace

// Without an opportunity manager the factor is 1, so earnings stay at their base value.
double IdleTemplateGameManager::OpportunityProductMultiplier() {
    IdleTemplateOpportunityManager* opportunities = opportunityManager.TryGet();
    return opportunities != nullptr ? opportunities->ProductMultiplier() : 1.0;
}

std::int32_t IdleTemplateGameManager::OpportunityXpMultiplier() {
    IdleTemplateOpportunityManager* opportunities = opportunityManager.TryGet();
    return opportunities != nullptr ? opportunities->XpMultiplier() : 1;
}

void IdleTemplateGameManager::CreditProduct(std::int32_t count, double amount) {
    // The balance's setter refuses a NaN before anything is written.
    if (SupportsBank())
        SetBankCurrency(Capped(amount + BankCurrency()));
    else
        SetCurrency(Capped(amount + Currency()));
    // Widened before multiplying: a count of 2,000,000,000 at a multiplier of 3 would not fit in
    // 32 bits.
    AddXp(static_cast<std::int64_t>(count) * OpportunityXpMultiplier());
    AccumulateProduct(count, amount);
}

void IdleTemplateGameManager::ProcessProduct(std::int32_t count, const Engine::Value& reference, std::int32_t zoneIndex, std::int32_t countryIndex) {
    RequireCount(count);
    // Capped before the count is applied, because infinity times a count of 0 would be NaN, while
    // the largest double times 0 is 0.
    const double value = Capped(GetProductValue(zoneIndex, countryIndex) * OpportunityProductMultiplier());
    CreditProduct(count, Capped(value * count));
    // The event carries the value of one product, not the total: at 2.5 with a multiplier of 2 and
    // a count of 4, 20 is credited and 5 is reported.
    productHasProcessed.Raise(count, value, reference);
}

void IdleTemplateGameManager::ProcessBusProduct(std::int32_t busZoneIndex, std::int32_t count, const Engine::Value& reference,
                                                std::int32_t zoneIndex) {
    RequireCount(count);
    const double value = Capped(GetBusProductValue(zoneIndex, busZoneIndex) * OpportunityProductMultiplier());
    CreditProduct(count, Capped(value * count));
    productHasProcessed.Raise(count, value, reference);
}

// Takes a finished amount as one product. The opportunity product multiplier is not applied here,
// but the experience multiplier still is.
void IdleTemplateGameManager::ProcessProduct(double value, const Engine::Value& reference) {
    const double amount = Capped(value);
    CreditProduct(1, amount);
    productHasProcessed.Raise(1, amount, reference);
}

void IdleTemplateGameManager::ProcessGem(std::int32_t count, const Engine::Value& reference) {
    RequireCount(count);
    const double amount = count;
    SetHardCurrency(Capped(HardCurrency() + amount));
    LogHardCurrencySource("Earn", "ProcessGem", amount);
    // Opportunities raise only the experience from gems; the gem amount itself is the plain count.
    AddXp(static_cast<std::int64_t>(count) * OpportunityXpMultiplier());
    gemHasProcessed.Raise(count, amount, reference);
}

void IdleTemplateGameManager::AccumulateProduct(std::int32_t count, double amount) {
    // A NaN let in here would stay, since every later sum with it is NaN too.
    if (std::isnan(amount)) throw Engine::ArgumentException("The amount is not a number", "amount");
    // Summed in 64 bits and then limited, so a full batch stops at 2,147,483,647 instead of
    // wrapping to a negative count.
    const std::int64_t products = static_cast<std::int64_t>(accumulatedProduct) + count;
    accumulatedProduct = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(products, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    accumulatedCurrency = Capped(accumulatedCurrency + amount);
}

void IdleTemplateGameManager::CompleteCycle() {}

} // namespace Template
