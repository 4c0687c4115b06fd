#include "game/simulation/ScriptedPlayer.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

using Template::IdleUpgrade;
using Template::PartialZone;

struct UpgradeWord {
    const char* word;
    IdleUpgrade upgrade;
};

/// The station kind of an area and its position in the area manager's list of that kind.
Zone ZoneOf(Area area) {
    switch (area) {
    case Area::PASSPORT1:
    case Area::PASSPORT2:
    case Area::PASSPORT3: return Zone::OUTPUT;
    case Area::SECURITY1:
    case Area::SECURITY2:
    case Area::SECURITY3: return Zone::INPUT;
    case Area::BUS1:
    case Area::BUS2:
    case Area::BUS3: return Zone::BUS;
    default: return Zone::NONE;
    }
}

/// The upgrades an area sells, by their script words, in the order the message lists them.
std::vector<UpgradeWord> UpgradesOf(Zone zone) {
    switch (zone) {
    case Zone::INPUT: return {{"rate", IdleUpgrade::InputRate}, {"capacity", IdleUpgrade::InputCapacity1}};
    case Zone::OUTPUT: return {{"rate", IdleUpgrade::OutputRate}, {"capacity", IdleUpgrade::OutputCapacity1}};
    case Zone::BUS:
        return {{"rate", IdleUpgrade::Delivery2Rate}, {"capacity", IdleUpgrade::Delivery2Capacity1}, {"product", IdleUpgrade::ProductBus}};
    default: return {{"rate", IdleUpgrade::DeliveryRate}, {"capacity", IdleUpgrade::DeliveryCapacity1}};
    }
}

std::string Words(const std::vector<UpgradeWord>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i].word;
    }
    return text;
}

bool ParseArea(const std::string& word, bool laneOnly, Area& area) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Area::NONE); ++i) {
        const Area candidate = static_cast<Area>(i);
        if (laneOnly && candidate == Area::BAGGAGE) continue;
        if (ScriptAreaName(candidate) == word) {
            area = candidate;
            return true;
        }
    }
    return false;
}

std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(line)};
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

std::string Money(double value) { return "$" + CS_Gamemanager::ShortValue(value); }

/// The area's index in the area manager's list of its kind; -1 when the scene has none.
std::int32_t IndexOf(const CS_AreaManager& manager, Area area) {
    const std::vector<Engine::Ref<CS_TapAreas>>* list = nullptr;
    switch (ZoneOf(area)) {
    case Zone::INPUT: list = &manager.CheckIns; break;
    case Zone::OUTPUT: list = &manager.Passport; break;
    case Zone::BUS: list = &manager.Buses; break;
    default: list = &manager.Baggage; break;
    }
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && (*list)[i]->GetArea() == area) return static_cast<std::int32_t>(i);
    return -1;
}

PartialZone StationOf(Zone zone) {
    switch (zone) {
    case Zone::INPUT: return PartialZone::INPUT;
    case Zone::OUTPUT: return PartialZone::OUTPUT;
    default: return PartialZone::BUS;
    }
}

} // namespace

std::string ScriptAreaName(Area area) { return ToString(area); }

ScriptedPlayer ScriptedPlayer::Parse(std::string_view text, const std::string& file) {
    ScriptedPlayer player;
    std::int32_t number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string> tokens = Tokens(line);
        if (tokens.empty() || tokens[0][0] == '#') continue;
        const auto fail = [&](const std::string& what) { throw Engine::FormatException(fmt::format("{}:{}: {}", file, number, what)); };

        ScriptStep step;
        step.line = number;
        if (!Engine::Text::TryParseDouble(tokens[0], Engine::Text::NumberStyles::AllowDecimalPoint, step.seconds) ||
            !std::isfinite(step.seconds))
            fail("'" + tokens[0] + "' is not a time in seconds (digits and a decimal point)");
        if (!player.steps_.empty() && step.seconds < player.steps_.back().seconds)
            fail(fmt::format("{} s is before the previous step's {} s (times never go back)", Engine::Text::ToString(step.seconds),
                             Engine::Text::ToString(player.steps_.back().seconds)));
        if (tokens.size() < 2) fail("the time has no operation (unlock, upgrade, levelup or currency)");
        const std::string& operation = tokens[1];
        const std::size_t arguments = tokens.size() - 2;
        if (operation == "unlock") {
            step.operation = ScriptStep::Operation::Unlock;
            if (arguments != 1) fail("unlock takes one lane (e.g. 60 unlock SECURITY2)");
            if (!ParseArea(tokens[2], true, step.area))
                fail("'" + tokens[2] + "' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)");
        } else if (operation == "upgrade") {
            step.operation = ScriptStep::Operation::Upgrade;
            if (arguments != 2) fail("upgrade takes an area and a kind (e.g. 120 upgrade SECURITY2 rate)");
            if (!ParseArea(tokens[2], false, step.area))
                fail("'" + tokens[2] + "' is not an area (a lane or BAGGAGE)");
            const std::vector<UpgradeWord> words = UpgradesOf(ZoneOf(step.area));
            bool found = false;
            for (const UpgradeWord& word : words)
                if (tokens[3] == word.word) {
                    step.upgrade = word.upgrade;
                    step.kind = word.word;
                    found = true;
                }
            if (!found) fail("'" + tokens[3] + "' is not an upgrade of " + tokens[2] + " (" + Words(words) + ")");
        } else if (operation == "levelup") {
            step.operation = ScriptStep::Operation::LevelUp;
            if (arguments != 0) fail("levelup takes no arguments");
        } else if (operation == "currency") {
            step.operation = ScriptStep::Operation::Currency;
            if (arguments != 1) fail("currency takes one amount (e.g. 90 currency 5000)");
            if (!Engine::Text::TryParseDouble(tokens[2], Engine::Text::NumberStyles::AllowDecimalPoint, step.amount) ||
                !std::isfinite(step.amount))
                fail("'" + tokens[2] + "' is not an amount of currency (digits and a decimal point)");
        } else {
            fail("'" + operation + "' is not an operation (unlock, upgrade, levelup or currency)");
        }
        player.steps_.push_back(step);
    }
    return player;
}

ScriptedPlayer ScriptedPlayer::Load(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Engine::FormatException(file + ": the file cannot be read: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw Engine::FormatException(file + ": the file cannot be read: " + std::strerror(errno));
    return Parse(text.str(), file);
}

std::vector<std::string> ScriptedPlayer::Apply(double seconds) {
    std::vector<std::string> lines;
    while (next_ < steps_.size() && steps_[next_].seconds <= seconds) {
        const ScriptStep& step = steps_[next_++];
        lines.push_back(fmt::format("script: {} s: {}", Engine::Text::ToString(step.seconds), Run(step)));
    }
    return lines;
}

std::string ScriptedPlayer::Run(const ScriptStep& step) const {
    const std::string name = ScriptAreaName(step.area);
    const std::string what = step.operation == ScriptStep::Operation::Unlock    ? "unlock " + name
                             : step.operation == ScriptStep::Operation::Upgrade ? "upgrade " + name + " " + step.kind
                             : step.operation == ScriptStep::Operation::LevelUp ? std::string("levelup")
                                                                                : std::string("currency");
    const auto refused = [&what](const std::string& why) { return "refused: " + what + ": " + why; };

    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    if (!economy) return refused("the airport is not running");
    if (step.operation == ScriptStep::Operation::Currency) {
        const double balance = economy->Currency() + step.amount;
        economy->SetCurrency(balance);
        return fmt::format("added {} of currency, balance {}", Money(step.amount), Money(economy->Currency()));
    }
    if (step.operation == ScriptStep::Operation::LevelUp) {
        if (!economy->LevelUpAvailable())
            return refused(fmt::format("the experience bar is not full ({} of {} at level {})", economy->Xp(), economy->LevelUpXp(),
                                       economy->Level() + 1));
        const std::int32_t before = economy->Level();
        try {
            economy->LevelUp(Engine::Action<>());
        } catch (const Engine::Exception& e) {
            return refused(e.what());
        }
        // An interstitial may hold the level-up for a few frames; the outcome says where it stands now.
        return economy->Level() > before ? fmt::format("levelled up to level {}", economy->Level() + 1)
                                         : fmt::format("level-up to level {} asked", before + 2);
    }
    const Engine::Ref<CS_AreaManager> manager = CS_AreaManager::Instance();
    const std::int32_t index = manager ? IndexOf(*manager, step.area) : -1;
    if (index < 0) return refused("the airport has no such area");
    const Zone zone = ZoneOf(step.area);

    if (step.operation == ScriptStep::Operation::Unlock) {
        if (manager->IsZoneUnlocked(zone, index)) return refused("already unlocked");
        if (!manager->IsZoneUnlockalbe(zone, index)) {
            if (zone == Zone::BUS && !director->UsingBusSection()) return refused("the bus section is not open");
            return refused(fmt::format("needs level {} (the airport is at level {})", manager->GetUnlockLevel(zone, index), economy->Level() + 1));
        }
        const double cost = manager->GetUnlockCost(zone, index);
        const double have = economy->Currency();
        if (have < cost) return refused(fmt::format("costs {}, the balance is {}", Money(cost), Money(have)));
        if (!manager->BuyZone(zone, index)) return refused("the area manager did not sell it");
        return fmt::format("unlocked {} for {}", name, Money(have - economy->Currency()));
    }

    Engine::Ref<CS_TapAreas> area;
    switch (zone) {
    case Zone::INPUT: area = manager->GetCheckIn(index); break;
    case Zone::OUTPUT: area = manager->GetPassport(index); break;
    case Zone::BUS: area = manager->GetBus(index); break;
    default: area = manager->GetBaggage(); break;
    }
    if (!area->IsUnlocked()) return refused("the lane is locked");
    const std::int32_t world = economy->World();
    const std::int32_t economyZone = economy->Zone();
    const auto level = [&] {
        return zone == Zone::NONE ? economy->GetUpgradeLevel(step.upgrade, world, economyZone)
                                  : economy->GetUpgradeLevel(step.upgrade, world, economyZone, StationOf(zone), area->GetZoneNum());
    };
    const std::int32_t before = level();
    const double have = economy->Currency();
    try {
        switch (zone) {
        case Zone::INPUT: manager->UpgradeCheckIn(index, step.upgrade); break;
        case Zone::OUTPUT: manager->UpgradePassport(index, step.upgrade); break;
        case Zone::BUS: manager->UpgradeBus(index, step.upgrade); break;
        default: manager->UpgradeBaggage(step.upgrade); break;
        }
    } catch (const Engine::Exception& e) {
        return refused(e.what());
    }
    const std::int32_t after = level();
    if (after == before) return refused("the station did not take it");
    return fmt::format("upgraded {} {} to level {} for {}", name, step.kind, after, Money(have - economy->Currency()));
}

} // namespace Game
