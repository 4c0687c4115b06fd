// Experience and levels of the idle economy: the bar filling to its cap, the level-up's deferred
// reward and its events and reports in order, the save keys across a restart, every level-up path
// (plain, dialog-less, placement, gems) with its refusals before any change, the debug level, the
// clamped level read, and the bank collection.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "LevelsFixture.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "support/ExpectThrow.h"
#include "template/idle/economy/MetaDataStorageIdleGlobals.h"

namespace {

using LevelsTesting::LevelsEconomyManager;
using LevelsTesting::LevelsFixture;
using Template::IdleTemplateGameManager;
using Change = IdleTemplateGameManager::DeferredChangePointer;

const std::string kDeferredKey = IdleTemplateGameManager::DeferredSoftCurrencyKey + "_0";

/// The experience, level, world and currency events in the order raised.
class LevelEvents {
public:
    explicit LevelEvents(IdleTemplateGameManager& manager) {
        manager.PlayerHasGainedXp().Add([this](std::int32_t from, std::int32_t to) {
            entries.push_back("Xp " + std::to_string(from) + ">" + std::to_string(to));
        });
        manager.PlayerHasLevelledUp().Add([this](std::int32_t level) { entries.push_back("Level " + std::to_string(level)); });
        manager.WorldHasBecomeAvailable().Add([this](std::int32_t world) { entries.push_back("World " + std::to_string(world)); });
        manager.CurrencyHasChanged().Add([this](double from, double to) {
            entries.push_back("Currency " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
        manager.HardCurrencyHasChanged().Add([this](double from, double to) {
            entries.push_back("Gems " + Engine::Text::ToString(from) + ">" + Engine::Text::ToString(to));
        });
    }
    std::vector<std::string> entries;
};

class Levels : public LevelsFixture {
protected:
    /// Level `level` with its bar full.
    void ReadyAt(std::int32_t level) {
        Save().SetInt(IdleTemplateGameManager::LevelKey, level);
        economy->SetXp(economy->LevelUpXp());
        ASSERT_TRUE(economy->LevelUpAvailable());
        Reports();
    }
};

// ---- Experience ----

TEST_F(Levels, ExperienceFillsTheBarToItsCapAndAnnouncesOnlyGrowth) {
    LevelEvents events(*economy);
    EXPECT_EQ(economy->LevelUpXp(), 100);
    EXPECT_FALSE(economy->LevelUpAvailable());
    economy->SetXp(25);
    EXPECT_FLOAT_EQ(economy->LevelUpProgress(), 0.25f);
    economy->SetXp(150);
    EXPECT_EQ(economy->Xp(), 100);
    EXPECT_EQ(Save().GetInt(IdleTemplateGameManager::XpKey, -1), 100);
    EXPECT_FLOAT_EQ(economy->LevelUpProgress(), 1.0f);
    EXPECT_TRUE(economy->LevelUpAvailable());
    economy->SetXp(170);
    economy->SetXp(10);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Xp 0>25", "Xp 25>100"}));
    // Without a bank the full bar waits for the dialog.
    economy->SetXp(100);
    EXPECT_EQ(economy->Level(), 0);
}

TEST_F(Levels, StoredLevelIsReadWithinTheTable) {
    struct Row {
        std::int32_t stored;
        std::int32_t level;
        std::int32_t levelUpXp;
    };
    const Row rows[] = {{0, 0, 100}, {3, 3, 70}, {5, 5, 90}, {9, 5, 90}, {-1, 0, 100}, {std::numeric_limits<std::int32_t>::min(), 0, 100}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        Save().SetInt(IdleTemplateGameManager::LevelKey, row.stored);
        EXPECT_EQ(economy->Level(), row.level);
        EXPECT_EQ(economy->SetLevel(), row.level + 1);
        EXPECT_EQ(economy->LevelUpXp(), row.levelUpXp);
    }
    // At the top the bar fills to its cap and no level-up is offered.
    Save().SetInt(IdleTemplateGameManager::LevelKey, 5);
    economy->SetXp(1000);
    EXPECT_EQ(economy->Xp(), 90);
    EXPECT_FALSE(economy->LevelUpAvailable());
}

TEST_F(Levels, DebugLevelIsCountedFromOneAndFillsTheNewBar) {
    LevelEvents events(*economy);
    economy->SetXp(40);
    events.entries.clear();
    economy->SetLevel(5);
    EXPECT_EQ(economy->Level(), 4);
    EXPECT_EQ(economy->SetLevel(), 5);
    EXPECT_EQ(economy->Xp(), 80);
    EXPECT_TRUE(economy->LevelUpAvailable());
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Xp 0>80"}));
    economy->SetLevel(99);
    EXPECT_EQ(Save().GetInt(IdleTemplateGameManager::LevelKey, -1), 5);
    economy->SetLevel(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(Save().GetInt(IdleTemplateGameManager::LevelKey, -1), 0);
}

// ---- Rewards ----

TEST_F(Levels, RewardIsTwiceTheLevelsRewardOrTwiceTheYieldOverTheValueTime) {
    EXPECT_DOUBLE_EQ(economy->LevelUpReward(), 400);
    Save().SetInt(IdleTemplateGameManager::LevelKey, 1);
    const double yield = economy->Yield();
    ASSERT_GT(yield, 0);
    EXPECT_DOUBLE_EQ(economy->LevelUpReward(), yield * 60 * 2);
}

// ---- The level-up ----

TEST_F(Levels, LevelUpWritesEverythingThenReportsAndAnnouncesInOrder) {
    ReadyAt(3);
    LevelEvents events(*economy);
    std::vector<std::string> seen;
    economy->PlayerHasLevelledUp().Add([&](std::int32_t) {
        seen.push_back("level " + std::to_string(economy->Level()) + " xp " + std::to_string(economy->Xp()) + " deferred " +
                       Engine::Text::ToString(economy->DeferredCurrency()));
    });
    const Change change = economy->LevelUp(500);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->Amount(), 500);
    EXPECT_EQ(economy->Level(), 4);
    EXPECT_EQ(economy->Xp(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"level 4 xp 0 deferred 500"}));
    // World 0 shares the unlock level but is always available; worlds 1 and 3 open at 4, world 2 at 5.
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Level 4", "World 1", "World 3"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Design 0=LevelUp 1=5 Value=500", "Design 0=LevelUpSoft 1=5 Value=1000",
                                                   "Design 0=LevelUpHard 1=5 Value=25",
                                                   "Resource Amount=500 Currency=SoftCurrency FlowType=Source ItemID=5 ItemType=LevelUp",
                                                   "Design 0=World 1=2", "Design 0=World 1=4"}));
    // Granted but not paid until released, once.
    EXPECT_EQ(economy->Currency(), 1000);
    EXPECT_EQ(Save().GetDouble(kDeferredKey, -1), 500);
    change->Release();
    change->Release();
    EXPECT_EQ(economy->Currency(), 1500);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(Levels, ThrowingListenerLeavesTheLevelUpWholeAndTheOthersHearOfIt) {
    ReadyAt(3);
    std::vector<std::int32_t> worlds;
    economy->PlayerHasLevelledUp().Add([](std::int32_t) { throw std::runtime_error("listener"); });
    economy->WorldHasBecomeAvailable().Add([&](std::int32_t world) { worlds.push_back(world); });
    EXPECT_THROW(economy->LevelUp(500), std::runtime_error);
    EXPECT_EQ(economy->Level(), 4);
    EXPECT_EQ(economy->DeferredCurrency(), 500);
    EXPECT_EQ(worlds, (std::vector<std::int32_t>{1, 3}));
}

TEST_F(Levels, LevelAndBarAndUnreleasedRewardSurviveARestart) {
    ReadyAt(0);
    economy->LevelUp(400);
    economy->SetXp(30);
    Restart();
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(economy->Xp(), 30);
    // The reward nobody released is paid when the economy starts again.
    EXPECT_EQ(economy->Currency(), 1400);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(Levels, EveryLevelUpIsRefusedBeforeAnyChangeWhenNotAvailable) {
    struct Row {
        const char* name;
        std::int32_t level;
        std::int32_t xp;
    };
    // The top level with a full bar, and a level whose bar is one short.
    const Row states[] = {{"top", 5, 90}, {"short", 2, 59}};
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"LevelUp", [&] { economy->LevelUp(10); }},
        {"LevelUpSkipped", [&] { economy->LevelUpSkipped(); }},
        {"LevelUpMultiplied", [&] { economy->LevelUpMultiplied(3); }},
        {"LevelUp(completion)", [&] { economy->LevelUp(Engine::Action<>([] {})); }},
        {"LevelUpAdvert", [&] { economy->LevelUpAdvert({}); }},
        {"LevelUpHardCurrency", [&] { economy->LevelUpHardCurrency({}); }},
    };
    for (const Row& state : states) {
        Save().SetInt(IdleTemplateGameManager::LevelKey, state.level);
        Save().SetInt(IdleTemplateGameManager::XpKey, state.xp);
        EXPECT_FALSE(economy->LevelUpAvailable());
        Reports();
        for (const auto& [name, call] : calls) {
            SCOPED_TRACE(std::string(state.name) + " " + name);
            TestSupport::ExpectThrows<Engine::InvalidOperationException>(call, "Level up is not available");
            EXPECT_EQ(economy->Level(), state.level);
            EXPECT_EQ(economy->Xp(), state.xp);
            EXPECT_EQ(economy->DeferredCurrency(), 0);
            EXPECT_EQ(economy->HardCurrency(), 25);
            EXPECT_TRUE(Reports().empty());
        }
    }
    Frame();
    EXPECT_EQ(economy->Level(), 2);
}

TEST_F(Levels, RewardThatIsNotANumberIsRefusedBeforeAnyChange) {
    ReadyAt(0);
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->LevelUp(std::nan("")); }, "The value is not a number: amount");
    EXPECT_EQ(economy->Level(), 0);
    EXPECT_EQ(economy->Xp(), 100);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    // Paid with gems: refused before the gems are taken.
    economy->Globals()->levelUpHardCurrencyMultiplier = std::nan("");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { economy->LevelUpHardCurrency({}); }, "The level-up reward is not a number");
    EXPECT_EQ(economy->HardCurrency(), 25);
    EXPECT_EQ(economy->Level(), 0);
    // Nothing is left pending by a refusal.
    economy->Globals()->levelUpHardCurrencyMultiplier = 2.0;
    economy->LevelUpHardCurrency({});
    EXPECT_EQ(economy->Level(), 1);
}

TEST_F(Levels, LevelUpWithoutADialogPaysAtOnceThenCompletes) {
    ReadyAt(0);
    std::vector<std::string> order;
    economy->CurrencyHasChanged().Add([&](double, double to) { order.push_back("currency " + Engine::Text::ToString(to)); });
    economy->LevelUp(Engine::Action<>([&] { order.push_back("completed at level " + std::to_string(economy->Level())); }));
    EXPECT_EQ(order, (std::vector<std::string>{"currency 1400", "completed at level 1"}));
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(Levels, LevelUpThroughThePlacementPaysTheMultipliedRewardOnTheNextFrame) {
    ReadyAt(0);
    std::vector<std::string> answers;
    Change handed;
    economy->LevelUpAdvert([&](bool watched, const Change& change) {
        answers.push_back(watched ? "watched" : "skipped");
        handed = change;
    });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(economy->Level(), 0);
    // A second tap in the same frame is refused instead of failing inside the placement's answer.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->LevelUpAdvert({}); }, "Level up is not available");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->LevelUp(1); }, "Level up is not available");
    Frame();
    Frame();
    ASSERT_EQ(answers, (std::vector<std::string>{"watched"}));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Amount(), 1200);
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(economy->DeferredCurrency(), 1200);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Design 0=LevelUp 1=2 Value=1200", "Design 0=LevelUpSoft 1=2 Value=1000",
                                                   "Design 0=LevelUpHard 1=2 Value=25",
                                                   "Resource Amount=1200 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=LevelUp",
                                                   "Resource Amount=1200 Currency=SoftCurrency FlowType=Source ItemID=3 ItemType=LevelUpBonus"}));
    // The dialog releases it.
    handed->Release();
    EXPECT_EQ(economy->Currency(), 2200);
}

TEST_F(Levels, LevelUpThatWentAwayBeforeThePlacementAnswersHandsNothing) {
    ReadyAt(4);
    std::vector<std::string> answers;
    economy->LevelUpAdvert([&](bool watched, const Change& change) {
        answers.push_back(std::string(watched ? "watched" : "skipped") + (change ? " change" : " none"));
    });
    economy->SetLevel(6);
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"skipped none"}));
    EXPECT_EQ(economy->Level(), 5);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
}

TEST_F(Levels, LevelUpPaidWithGemsTakesTheCostAndPaysTheMultipliedReward) {
    ReadyAt(0);
    LevelEvents events(*economy);
    Change handed;
    economy->LevelUpHardCurrency([&](const Change& change) { handed = change; });
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->Amount(), 800);
    EXPECT_EQ(economy->HardCurrency(), 15);
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Gems 25>15", "Level 1"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Design 0=LevelUp 1=2 Value=800", "Design 0=LevelUpSoft 1=2 Value=1000",
                                                   "Design 0=LevelUpHard 1=2 Value=15",
                                                   "Resource Amount=800 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=LevelUp",
                                                   "Resource Amount=800 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=LevelUpBonus",
                                                   "Resource Amount=10 Currency=HardCurrency FlowType=Sink ItemID=2 ItemType=LevelUp"}));
}

TEST_F(Levels, LevelUpPaidWithGemsIsRefusedWhenTheGemsFallShort) {
    ReadyAt(0);
    economy->SetHardCurrency(9.5);
    Reports();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->LevelUpHardCurrency({}); }, "Level up is not available");
    EXPECT_EQ(economy->HardCurrency(), 9.5);
    EXPECT_EQ(economy->Level(), 0);
    EXPECT_TRUE(Reports().empty());
    economy->SetHardCurrency(10);
    economy->LevelUpHardCurrency({});
    EXPECT_EQ(economy->HardCurrency(), 0);
}

// ---- The bank ----

TEST_F(Levels, WithoutABankNothingIsCollected) {
    EXPECT_FALSE(economy->BankCollectAvailable());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->BankCollectAdvert({}); }, "Bank collect is not available");
}

class LevelsWithBank : public LevelsFixture {
protected:
    void SetUp() override {
        LevelsEconomyManager::nextBank = true;
        LevelsFixture::SetUp();
    }
};

TEST_F(LevelsWithBank, CollectEmptiesTheBankIntoADeferredChange) {
    EXPECT_FALSE(economy->BankCollectAvailable());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { economy->BankCollectAdvert({}); }, "Bank collect is not available");
    economy->SetBankCurrency(250);
    EXPECT_TRUE(economy->BankCollectAvailable());
    Reports();
    const Change change = economy->BankCollect(2.0);
    EXPECT_EQ(change->Amount(), 500);
    EXPECT_EQ(economy->BankCurrency(), 0);
    EXPECT_EQ(economy->DeferredCurrency(), 500);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Resource Amount=500 Currency=SoftCurrency FlowType=Source ItemID=2 ItemType=BankCollect"}));
    change->Release();
    EXPECT_EQ(economy->Currency(), 1500);
}

TEST_F(LevelsWithBank, CollectThroughThePlacementAndWithoutADialog) {
    economy->SetBankCurrency(100);
    std::vector<std::string> answers;
    economy->BankCollectAdvert([&](bool watched, const Change& change) {
        answers.push_back(std::string(watched ? "watched " : "skipped ") + Engine::Text::ToString(change->Amount()));
    });
    Frame();
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"watched 300"}));
    economy->SetBankCurrency(40);
    economy->BankCollect(
        Engine::Action<Change>([&](const Change& change) { answers.push_back("collected " + Engine::Text::ToString(change->Amount())); }));
    EXPECT_EQ(answers.back(), "collected 40");
    EXPECT_EQ(economy->BankCurrency(), 0);
    // Without a completion nothing is taken from the bank.
    economy->SetBankCurrency(70);
    economy->BankCollect(Engine::Action<Change>());
    EXPECT_EQ(economy->BankCurrency(), 70);
}

TEST_F(LevelsWithBank, FullBarLevelsUpAtOnceWithoutAReward) {
    LevelEvents events(*economy);
    economy->SetXp(120);
    EXPECT_EQ(economy->Level(), 1);
    EXPECT_EQ(economy->Xp(), 0);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"Xp 0>100", "Level 1"}));
}

} // namespace
