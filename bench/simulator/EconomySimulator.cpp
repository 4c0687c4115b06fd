// The economy simulator: plays the idle economy headless on the committed economy data for a number of
// game hours and prints when each level and each world is reached.
//
//     economy_simulator [hours] [play-minutes] [away-minutes]
//
// Every production cycle (the data's cycleTime) the processing volume of passengers is credited at
// the current destination's product value through the economy's own production credit, so experience
// and the product batch follow as in the game. The player then buys while the money lasts: the
// upgrade with the best gain in yield per cycle per cost (the cheaper one on a tie), waiting when it is
// not yet affordable; a level-up is taken (with its bank reward) as soon as it is available. After
// every `play-minutes` of play the game is closed for `away-minutes` on the device's clock and the
// offline reward is collected on return. A world is reported when the player's level unlocks it and
// when the balance first covers its price; the simulated player stays in the first world.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "EconomyHarness.h"
#include "engine/runtime/DeviceClock.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"
#include "template/idle/economy/MetaDataStorageIdleModifier.h"

namespace {

using Template::IdleUpgrade;

// Cuts fractions of a second off and pads the hours to three places, so 45296.7 seconds prints as
// " 12:34:56" and the report lines stay aligned for runs of up to 999 hours.
std::string Clock(double seconds) {
    const auto total = static_cast<long long>(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%3lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// The fallback stands in only for a missing argument. One that is present but malformed throws,
// which main turns into a message and exit code 1.
double Argument(int argc, char** argv, int index, double fallback) {
    if (argc <= index) return fallback;
    char* end = nullptr;
    const double value = std::strtod(argv[index], &end);
    // strtod stops at the first character it cannot use, so "90min" is caught by the check on *end
    // and an empty argument by end == argv[index]. It also parses "inf" and "nan", which is why
    // the value must be finite as well.
    if (end == argv[index] || *end != '\0' || !std::isfinite(value) || value < 0)
        throw std::invalid_argument(std::string("not a non-negative number: ") + argv[index]);
    return value;
}

/// An upgrade as the player buys it: the destination's ticket price for Product, the plane's seats for
/// ProcessingCapacity1, the plain level for the others.
struct Target {
    // The form picks which overload or argument list of the economy is used. For Destination and
    // Plane, index is the destination or plane number; for Plain it is ignored.
    enum class Form { Plain, Destination, Plane };
    IdleUpgrade upgrade = IdleUpgrade::Product;
    Form form = Form::Plain;
    std::int32_t index = 0;
};

// The outcome of one search over the targets. When found is false no target qualified, and the
// other fields hold only their defaults.
struct Choice {
    Target target;
    double cost = 0;
    double gain = 0;
    bool found = false;
};

// Each cycle runs a frame, credits production, takes level-ups, buys and reports worlds, in that
// order, all against one economy session. The upgrade levels live in the session's save; this
// class keeps only the clock, the totals and the flags for what has been reported.
class Simulation {
public:
    // Both durations are in seconds. If either is 0 the game is never closed, and the player plays
    // straight through.
    Simulation(double playSeconds, double awaySeconds) : play(playSeconds), away(awaySeconds) {}

    void Run(double hours) {
        Template::IdleTemplateGameManager& economy = *session.economy;
        // The destination and plane are read once, here, and stay fixed in the targets for the
        // whole run, while world and zone are asked for again on every call.
        for (const IdleUpgrade upgrade : EconomyHarness::TabledUpgrades(economy)) {
            if (upgrade == IdleUpgrade::Product)
                targets.push_back({upgrade, Target::Form::Destination, economy.Country()});
            else if (upgrade == IdleUpgrade::ProcessingCapacity1)
                targets.push_back({upgrade, Target::Form::Plane, economy.Plane()});
            else
                targets.push_back({upgrade});
        }
        // The cycle must be positive, because it is what moves gameTime towards the end of the
        // run.
        const double cycle = economy.Globals()->cycleTime > 0 ? economy.Globals()->cycleTime : 3.0;
        std::printf("economy simulator: %.2f game hours, cycles of %.1f s, closed for %.0f min after every %.0f min of play\n", hours,
                    cycle, away / 60, play / 60);
        std::printf("start: level %d, currency %.0f, yield %.2f per cycle, %zu upgrade kinds\n", economy.Level(), economy.Currency(),
                    economy.Yield(), targets.size());
        // Both lists need one entry per world before the first ReportWorlds, which takes its loop
        // bounds from them.
        worldSeen.assign(economy.WorldList().size(), false);
        worldPaid.assign(economy.WorldList().size(), false);
        ReportWorlds();

        const double end = hours * 3600;
        double sincePause = 0;
        // With the default arguments and a 3 s cycle, 2400 cycles make up 120 minutes of play and
        // the absence adds 60, so 12 hours hold four such rounds. An absence is added whole, so
        // the run can end later than the hours asked for.
        while (gameTime < end) {
            EconomyHarness::Session::Frame(cycle);
            gameTime += cycle;
            sincePause += cycle;
            Credit();
            // Level-ups come before buying, so that the new level and its reward already count for
            // this cycle's purchases.
            TakeLevelUps();
            Buy();
            ReportWorlds();
            // The last test avoids closing the game once the run's time is used up.
            if (away > 0 && play > 0 && sincePause >= play && gameTime < end) {
                CloseAndReturn();
                sincePause = 0;
            }
            // Checked on every cycle, so the run stops at the first engine error instead of
            // printing figures computed after it.
            if (const auto& errors = Engine::Application::Errors(); !errors.empty())
                throw std::runtime_error("engine error: " + errors.front().step + ": " + errors.front().message);
        }
        std::printf("end %s: level %d, currency %.4g, yield %.4g per cycle, %lld purchases, offline paid %.4g over %d absences\n",
                    Clock(gameTime).c_str(), economy.Level(), economy.Currency(), economy.Yield(), purchases, offlinePaid, absences);
        std::printf("levels bought (level/maximum):");
        for (const Target& target : targets)
            if (Level(target) > 0) std::printf(" %s=%d/%d", Name(target).c_str(), Level(target), economy.GetMaximumUpgradeLevel(target.upgrade));
        std::printf("\nno yield gain, never bought:");
        for (const Target& target : targets)
            if (Level(target) == 0) std::printf(" %s", Name(target).c_str());
        std::printf("\n");
    }

private:
    // The saved level of the target in the current world and zone. In the Plane form the 0 fills
    // the destination parameter that precedes the plane; the other calls below follow the same
    // pattern.
    std::int32_t Level(const Target& t) const {
        const auto& e = *session.economy;
        switch (t.form) {
            case Target::Form::Destination: return e.GetUpgradeLevel(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plane: return e.GetUpgradeLevel(t.upgrade, e.World(), e.Zone(), 0, t.index);
            case Target::Form::Plain: break;
        }
        return e.GetUpgradeLevel(t.upgrade, e.World(), e.Zone());
    }
    // The save key of the level that Level reads. The two must address the same entry for the same
    // target, because Gain writes through this key and restores the value it got from Level.
    std::string Key(const Target& t) const {
        const auto& e = *session.economy;
        switch (t.form) {
            case Target::Form::Destination: return e.DestinationUpgradeLevelKey(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plane: return e.PlaneUpgradeLevelKey(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plain: break;
        }
        return e.UpgradeLevelKey(t.upgrade, e.World(), e.Zone());
    }
    double Cost(const Target& t) {
        auto& e = *session.economy;
        switch (t.form) {
            case Target::Form::Destination: return e.GetUpgradeCost(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plane: return e.GetUpgradeCost(t.upgrade, e.World(), e.Zone(), 0, t.index);
            case Target::Form::Plain: break;
        }
        return e.GetUpgradeCost(t.upgrade, e.World(), e.Zone());
    }
    // Asks the economy whether the purchase is possible now. Best does not check this, so its
    // choice may still be out of reach.
    bool CanBuy(const Target& t) {
        auto& e = *session.economy;
        switch (t.form) {
            case Target::Form::Destination: return e.CanUpgrade(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plane: return e.CanUpgrade(t.upgrade, e.World(), e.Zone(), 0, t.index);
            case Target::Form::Plain: break;
        }
        return e.CanUpgrade(t.upgrade, e.World(), e.Zone());
    }
    void BuyOne(const Target& t) {
        auto& e = *session.economy;
        switch (t.form) {
            case Target::Form::Destination: return e.Upgrade(t.upgrade, e.World(), e.Zone(), t.index);
            case Target::Form::Plane: return e.Upgrade(t.upgrade, e.World(), e.Zone(), 0, t.index);
            case Target::Form::Plain: break;
        }
        e.Upgrade(t.upgrade, e.World(), e.Zone());
    }
    std::string Name(const Target& t) const {
        const std::string name = Template::ToString(t.upgrade);
        switch (t.form) {
            case Target::Form::Destination: return name + "[destination " + std::to_string(t.index) + "]";
            case Target::Form::Plane: return name + "[plane " + std::to_string(t.index) + "]";
            case Target::Form::Plain: break;
        }
        return name;
    }

    // Credits one cycle's volume in whole passengers: 2.7 counts as 2, and a volume below 1
    // credits nothing.
    void Credit() {
        Template::IdleTemplateGameManager& economy = *session.economy;
        const double volume = economy.ProcessingVolume();
        // The cap of 1e9 keeps the conversion within std::int32_t, whose maximum is 2147483647.
        const auto passengers = static_cast<std::int32_t>(std::min(volume, 1e9));
        if (passengers > 0) economy.ProcessProduct(passengers, Engine::Value(), economy.Zone(), economy.Country());
    }

    void TakeLevelUps() {
        Template::IdleTemplateGameManager& economy = *session.economy;
        // Loops because a single credit can bring enough experience for several levels.
        while (economy.LevelUpAvailable() && economy.Level() < economy.MaximumLevel()) {
            const std::int32_t before = economy.Level();
            const Template::IdleTemplateGameManager::DeferredChangePointer reward = economy.LevelUp(economy.LevelUpReward());
            // LevelUp hands back its reward as a deferred change, possibly null, and it is
            // released here at once.
            if (reward) reward->Release();
            // If the level did not rise although one was available, the loop would repeat forever
            // without this exit.
            if (economy.Level() == before) break;
            std::printf("%s  level %2d  (currency %.4g, yield %.4g per cycle)\n", Clock(gameTime).c_str(), economy.Level(),
                        economy.Currency(), economy.Yield());
        }
    }

    /// The yield gained by one more level of the upgrade, read by raising the saved level and putting it back.
    double Gain(const Target& target, double yield) {
        Template::IdleTemplateGameManager& economy = *session.economy;
        const std::string key = Key(target);
        const std::int32_t level = Level(target);
        // Relies on Yield taking levels from the save when called. The old level must be written
        // back before anything else reads the economy, or the player would own a level that was
        // never paid for.
        session.Save().SetInt(key, level + 1);
        const double after = economy.Yield();
        session.Save().SetInt(key, level);
        return after - yield;
    }

    // Searches all targets without regard to the balance, so that Buy can save up for the best
    // one. The current yield is read once, since Gain leaves the levels as it found them.
    Choice Best() {
        Template::IdleTemplateGameManager& economy = *session.economy;
        const double yield = economy.Yield();
        Choice best;
        for (const Target& target : targets) {
            if (Level(target) >= economy.GetMaximumUpgradeLevel(target.upgrade)) continue;
            const double cost = Cost(target);
            const double gain = Gain(target, yield);
            // Written as negated comparisons so that a NaN gain or cost is skipped too. It also
            // keeps the division below from meeting a zero cost.
            if (!(gain > 0) || !(cost > 0)) continue;
            const double ratio = gain / cost;
            const double bestRatio = best.found ? best.gain / best.cost : -1;
            // Gain 2 for cost 10 and gain 1 for cost 5 both give 0.2, and the one costing 5 wins.
            // If the costs are equal too, the target listed first stays.
            if (!best.found || ratio > bestRatio || (ratio == bestRatio && cost < best.cost)) best = {target, cost, gain, true};
        }
        return best;
    }

    // Chooses afresh after every purchase, because each one changes the yield and the costs.
    void Buy() {
        // Bounds the purchases of one cycle to 1000; whatever money is left is spent in the
        // following cycles.
        for (int guard = 0; guard < 1000; ++guard) {
            const Choice choice = Best();
            // When the best upgrade is too expensive, nothing else is bought in its place; the
            // money is kept for a later cycle.
            if (!choice.found || !CanBuy(choice.target)) return;
            BuyOne(choice.target);
            ++purchases;
            ++bought[Name(choice.target)];
        }
    }

    void CloseAndReturn() {
        Template::IdleTemplateGameManager& economy = *session.economy;
        const double before = economy.Currency();
        // Emptied first, so that the offers released below are only those made on this return.
        session.economy->menu->offers.clear();
        Engine::Application::Pause(true);
        // The device clock has to move between the two Pause calls, so that the time counts as
        // spent away.
        Engine::DeviceClock::Advance(away);
        Engine::Application::Pause(false);
        EconomyHarness::Session::Frame();
        for (const auto& offer : session.economy->menu->offers)
            if (offer.second) offer.second->Release();
        // Measured as the change in balance across the whole absence, not read from the offer
        // itself.
        const double paid = economy.Currency() - before;
        offlinePaid += paid;
        ++absences;
        gameTime += away;
        std::printf("%s  closed %.0f min, offline earnings %.4g\n", Clock(gameTime).c_str(), away / 60, paid);
    }

    // Prints each world's two events at most once. It runs after Buy, so a price counts as covered
    // only by the money left after shopping.
    void ReportWorlds() {
        Template::IdleTemplateGameManager& economy = *session.economy;
        for (std::size_t world = 0; world < worldPaid.size(); ++world) {
            // This loop comes before the one that sets worldSeen, so a world unlocked in this call
            // is tested for its price in the next one, and "unlocked" is printed before
            // "affordable".
            if (worldPaid[world] || !worldSeen[world]) continue;
            const auto node = economy.GetWorld(static_cast<std::int32_t>(world));
            // A world without a price never gets an "affordable" line.
            if (node->cost <= 0 || economy.Currency() < node->cost) continue;
            worldPaid[world] = true;
            std::printf("%s  world %zu \"%s\" affordable (level %d; costs %.4g)\n", Clock(gameTime).c_str(), world, node->world.c_str(),
                        economy.Level(), node->cost);
        }
        for (std::size_t world = 0; world < worldSeen.size(); ++world) {
            if (worldSeen[world] || !economy.GetWorldUnlocked(static_cast<std::int32_t>(world))) continue;
            worldSeen[world] = true;
            const auto node = economy.GetWorld(static_cast<std::int32_t>(world));
            std::printf("%s  world %zu \"%s\" unlocked (level %d; costs %.4g, currency %.4g)\n", Clock(gameTime).c_str(), world,
                        node->world.c_str(), economy.Level(), node->cost, economy.Currency());
        }
    }

    EconomyHarness::Session session;
    double play;
    double away;
    // Simulated seconds, including the time the game was closed.
    double gameTime = 0;
    long long purchases = 0;
    double offlinePaid = 0;
    int absences = 0;
    std::vector<Target> targets;
    std::map<std::string, long long> bought;
    std::vector<bool> worldSeen;
    std::vector<bool> worldPaid;
};

} // namespace

int main(int argc, char** argv) {
    try {
        const double hours = Argument(argc, argv, 1, 12);
        const double playMinutes = Argument(argc, argv, 2, 120);
        const double awayMinutes = Argument(argc, argv, 3, 60);
        // The arguments are in minutes, the simulation works in seconds.
        Simulation simulation(playMinutes * 60, awayMinutes * 60);
        simulation.Run(hours);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "economy_simulator: %s\n", error.what());
        return 1;
    }
}
