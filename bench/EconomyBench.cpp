// The idle economy on the committed economy data: the per-frame pass of a running economy, and one
// purchase of every upgrade kind at level 50 and at level 500. The tables end below level 120, so the
// purchase runs over a copy whose every level table is continued to level 501 (502 nodes, so level 500 can still be bought) at its last cost growth;
// the counter "growth" of the level-500 run is its time per purchase over the level-50 run's.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "EconomyHarness.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace {

using Template::IdleUpgrade;

/// The committed data with every upgrade level table continued to `levels` nodes.
std::string ExtendedEconomyText(std::size_t levels) {
    nlohmann::json data = nlohmann::json::parse(EconomyHarness::CommittedEconomyText());
    for (nlohmann::json& entry : data["fields"]["mapEntryList"]) {
        const std::string key = entry["key"].get<std::string>();
        nlohmann::json& nodes = entry["value"];
        if (key.rfind("MetaDataStorageIdle", 0) != 0 || !nodes.is_array() || nodes.size() < 2) continue;
        if (!nodes.back()["fields"].contains("cost") || !nodes.back()["fields"].contains("display")) continue;
        const double last = nodes[nodes.size() - 1]["fields"]["cost"].get<double>();
        const double before = nodes[nodes.size() - 2]["fields"]["cost"].get<double>();
        const double growth = before > 0 ? std::clamp(last / before, 1.0, 1.15) : 1.15;
        while (nodes.size() < levels) {
            nlohmann::json next = nodes.back();
            next["fields"]["cost"] = next["fields"]["cost"].get<double>() * growth;
            next["fields"]["display"] = next["fields"]["display"].get<double>() + 1;
            nodes.push_back(std::move(next));
        }
    }
    return data.dump();
}

void EconomyFramePass(benchmark::State& state) {
    EconomyHarness::Session session;
    for (auto _ : state) EconomyHarness::Session::Frame();
    state.SetLabel("one frame of the running economy");
}
BENCHMARK(EconomyFramePass)->Name("EconomyFrame");

/// The upgrades with a level above `level`, and their level keys in the current world and zone.
struct PurchaseSet {
    std::vector<IdleUpgrade> upgrades;
    std::vector<std::string> keys;
};

PurchaseSet UpgradesAbove(EconomyHarness::Session& session, std::int32_t level) {
    Template::IdleTemplateGameManager& economy = *session.economy;
    PurchaseSet set;
    for (const IdleUpgrade upgrade : EconomyHarness::TabledUpgrades(economy))
        if (economy.GetMaximumUpgradeLevel(upgrade) > level) {
            set.upgrades.push_back(upgrade);
            set.keys.push_back(economy.UpgradeLevelKey(upgrade, economy.World(), economy.Zone()));
        }
    return set;
}

/// Every kind of the set at `level`, with money for all of them.
bool SetLevels(EconomyHarness::Session& session, const PurchaseSet& set, std::int32_t level) {
    for (const std::string& key : set.keys) session.Save().SetInt(key, level);
    session.economy->SetCurrency(1e300);
    for (const IdleUpgrade upgrade : set.upgrades)
        if (session.economy->GetUpgradeLevel(upgrade, session.economy->World(), session.economy->Zone()) != level) return false;
    return true;
}

void BuyAll(EconomyHarness::Session& session, const PurchaseSet& set) {
    for (const IdleUpgrade upgrade : set.upgrades) session.economy->Upgrade(upgrade, session.economy->World(), session.economy->Zone());
}

/// Each iteration buys every upgrade kind once from the level of the argument; the levels are put
/// back outside the timing.
void PurchaseFrom(benchmark::State& state, const std::string& economyText) {
    const auto level = static_cast<std::int32_t>(state.range(0));
    EconomyHarness::Session session(economyText);
    const PurchaseSet set = UpgradesAbove(session, level);
    if (!SetLevels(session, set, level)) state.SkipWithError("a level did not read back");
    for (auto _ : state) {
        BuyAll(session, set);
        state.PauseTiming();
        SetLevels(session, set, level);
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(session.economy->Currency());
    state.counters["kinds"] = static_cast<double>(set.upgrades.size());
}
void EconomyPurchase(benchmark::State& state) { PurchaseFrom(state, ExtendedEconomyText(502)); }
BENCHMARK(EconomyPurchase)->Name("EconomyPurchase")->Arg(50)->Arg(500);

/// The same on the committed tables themselves, from level 10: what the longer tables add.
void EconomyPurchaseCommittedTables(benchmark::State& state) { PurchaseFrom(state, EconomyHarness::CommittedEconomyText()); }
BENCHMARK(EconomyPurchaseCommittedTables)->Name("EconomyPurchaseCommittedTables")->Arg(10);

/// The same purchases at level 50 and at level 500 in turn, timed apart: "growth" is the time at
/// level 500 over the time at level 50 (1.0: a purchase costs the same however high the level).
void EconomyPurchaseGrowth(benchmark::State& state) {
    EconomyHarness::Session session(ExtendedEconomyText(502));
    const PurchaseSet set = UpgradesAbove(session, 500);
    using Clock = std::chrono::steady_clock;
    Clock::duration at50{};
    Clock::duration at500{};
    for (auto _ : state) {
        for (const std::int32_t level : {50, 500}) {
            SetLevels(session, set, level);
            const Clock::time_point start = Clock::now();
            BuyAll(session, set);
            (level == 50 ? at50 : at500) += Clock::now() - start;
        }
    }
    benchmark::DoNotOptimize(session.economy->Currency());
    const double seconds50 = std::chrono::duration<double>(at50).count();
    const double seconds500 = std::chrono::duration<double>(at500).count();
    state.counters["growth"] = seconds50 > 0 ? seconds500 / seconds50 : 0.0;
    state.counters["kinds"] = static_cast<double>(set.upgrades.size());
}
BENCHMARK(EconomyPurchaseGrowth)->Name("EconomyPurchaseGrowth");

} // namespace
