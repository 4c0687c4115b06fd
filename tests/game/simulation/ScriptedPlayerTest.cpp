// The scripted player: its line format (good lines read into steps, each bad line refused with its
// line number and what is wrong), and a short scripted run on the committed airport in which the
// game refuses what a player could not do and sells what it could, through the area manager and
// the economy.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/ScriptedPlayer.h"
#include "game/simulation/stations/CheckInService.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"

namespace {

using Engine::Ref;
using Game::ScriptedPlayer;
using Game::ScriptStep;

/// A step as one short text: "<seconds> <operation> [<area> [<kind>]] [<amount>] @<line>".
std::string Describe(const ScriptStep& step) {
    // The default format prints a double in its shortest form, so 30 gives "30" and 45.25 gives
    // "45.25", and the expected texts can be written the way a script writes them.
    const std::string time = fmt::format("{}", step.seconds);
    switch (step.operation) {
    case ScriptStep::Operation::Unlock: return fmt::format("{} unlock {} @{}", time, Game::ScriptAreaName(step.area), step.line);
    case ScriptStep::Operation::Upgrade:
        // Shows both the word from the script and the upgrade it was resolved to, as in
        // "rate=InputRate", so a wrong mapping shows up in the comparison.
        return fmt::format("{} upgrade {} {}={} @{}", time, Game::ScriptAreaName(step.area), step.kind, Template::ToString(step.upgrade),
                           step.line);
    case ScriptStep::Operation::LevelUp: return fmt::format("{} levelup @{}", time, step.line);
    case ScriptStep::Operation::PopUp: return fmt::format("{} popup {} @{}", time, step.kind, step.line);
    case ScriptStep::Operation::Level: return fmt::format("{} level {} @{}", time, step.amount, step.line);
    // The angle brackets mark where the path starts and ends, so a space left at either end would
    // be visible.
    case ScriptStep::Operation::Tap: return fmt::format("{} tap <{}> @{}", time, step.path, step.line);
    // Currency is handled here. An operation added without its own case would be printed as
    // currency too, so give it a case above.
    default: return fmt::format("{} currency {} @{}", time, step.amount, step.line);
    }
}

// Turns the whole script into texts in step order, so one vector comparison checks the number of
// steps, their order and their contents.
std::vector<std::string> Describe(const ScriptedPlayer& player) {
    std::vector<std::string> texts;
    for (const ScriptStep& step : player.Steps()) texts.push_back(Describe(step));
    return texts;
}

struct GoodRow {
    const char* name;
    const char* text;
    std::vector<std::string> steps;
};

const GoodRow kGood[] = {
    {"CommentsBlankLinesSpacesAndWindowsEnds", "# the second lanes\r\n\r\n  30   unlock  PASSPORT2  \r\n\t# later\n45.25 upgrade BAGGAGE rate",
     {"30 unlock PASSPORT2 @3", "45.25 upgrade BAGGAGE rate=DeliveryRate @5"}},
    {"EqualTimesKeepFileOrder", "10 currency 1\n10 currency 2.5\n10 levelup", {"10 currency 1 @1", "10 currency 2.5 @2", "10 levelup @3"}},
    {"EmptyScript", "", {}},
    {"TapPaths", "5 tap Airport/TabCanvas/SecurityTab\n  6.5\ttap   Airport/Pop Up  Canvas/DestinationRow[12]/Unlock  \r\n7 tap Solo\n8 tap A/B[x",
     {"5 tap <Airport/TabCanvas/SecurityTab> @1", "6.5 tap <Airport/Pop Up  Canvas/DestinationRow[12]/Unlock> @2", "7 tap <Solo> @3",
      "8 tap <A/B[x> @4"}},
};

TEST(ScriptedPlayer, ReadsGoodLinesIntoSteps) {
    for (const GoodRow& row : kGood) {
        SCOPED_TRACE(row.name);
        // The second argument is the script's name, which the refusal messages put before the line
        // number. No file of that name is opened here.
        const ScriptedPlayer player = ScriptedPlayer::Parse(row.text, "s.script");
        EXPECT_EQ(Describe(player), row.steps);
        // Reading a script runs nothing, so no step is done yet.
        EXPECT_EQ(player.Done(), 0u);
    }
}

// The same word buys a different upgrade by area: "rate" is InputRate for a security lane but
// Delivery2Rate for a bus, and "capacity" is OutputCapacity1 for a passport lane but
// DeliveryCapacity1 for the carousel.
TEST(ScriptedPlayer, MapsEachAreaAndKindToTheUpgradeTheMenusBuy) {
    const ScriptedPlayer player = ScriptedPlayer::Parse(
        "60 unlock SECURITY2\n120 upgrade SECURITY2 rate\n125 upgrade PASSPORT3 capacity\n130 upgrade BUS2 product\n"
        "131 upgrade BUS1 rate\n132 upgrade BUS3 capacity\n140 upgrade BAGGAGE capacity\n150 levelup\n190.5 currency 5000\n"
        "200 popup left\n201 popup bus\n202 level 8",
        "s.script");
    EXPECT_EQ(Describe(player), (std::vector<std::string>{"60 unlock SECURITY2 @1", "120 upgrade SECURITY2 rate=InputRate @2",
                                                          "125 upgrade PASSPORT3 capacity=OutputCapacity1 @3",
                                                          "130 upgrade BUS2 product=ProductBus @4", "131 upgrade BUS1 rate=Delivery2Rate @5",
                                                          "132 upgrade BUS3 capacity=Delivery2Capacity1 @6",
                                                          "140 upgrade BAGGAGE capacity=DeliveryCapacity1 @7", "150 levelup @8",
                                                          "190.5 currency 5000 @9", "200 popup left @10", "201 popup bus @11", "202 level 8 @12"}));
}

// One script that must be refused, with the full message expected, including the script name and
// the number of the bad line.
struct BadRow {
    const char* name;
    const char* text;
    const char* message;
};

const BadRow kBad[] = {
    {"TimeNotANumber", "soon unlock SECURITY2", "s.script:1: 'soon' is not a time in seconds (digits and a decimal point)"},
    {"NegativeTime", "-5 unlock SECURITY2", "s.script:1: '-5' is not a time in seconds (digits and a decimal point)"},
    {"TimeWithExponent", "1e3 unlock SECURITY2", "s.script:1: '1e3' is not a time in seconds (digits and a decimal point)"},
    {"TimeGoesBack", "60 unlock SECURITY2\n\n30 unlock PASSPORT2", "s.script:3: 30 s is before the previous step's 60 s (times never go back)"},
    {"TimeAlone", "# c\n60", "s.script:2: the time has no operation (unlock, upgrade, levelup, currency, level, popup or tap)"},
    {"UnknownOperation", "60 buy SECURITY2", "s.script:1: 'buy' is not an operation (unlock, upgrade, levelup, currency, level, popup or tap)"},
    {"OperationIsCaseSensitive", "60 Unlock SECURITY2", "s.script:1: 'Unlock' is not an operation (unlock, upgrade, levelup, currency, level, popup or tap)"},
    {"UnlockWithoutLane", "60 unlock", "s.script:1: unlock takes one lane (e.g. 60 unlock SECURITY2)"},
    {"UnlockTwoLanes", "60 unlock SECURITY2 PASSPORT2", "s.script:1: unlock takes one lane (e.g. 60 unlock SECURITY2)"},
    {"UnlockTheCarousel", "60 unlock BAGGAGE",
     "s.script:1: 'BAGGAGE' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)"},
    {"UnlockFourthLane", "60 unlock SECURITY4",
     "s.script:1: 'SECURITY4' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)"},
    {"UnlockNone", "60 unlock NONE", "s.script:1: 'NONE' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)"},
    {"LowerCaseLane", "60 unlock security2",
     "s.script:1: 'security2' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)"},
    {"UpgradeWithoutKind", "60 upgrade SECURITY2", "s.script:1: upgrade takes an area and a kind (e.g. 120 upgrade SECURITY2 rate)"},
    {"UpgradeUnknownArea", "60 upgrade GATE rate", "s.script:1: 'GATE' is not an area (a lane or BAGGAGE)"},
    {"UpgradeUnknownKind", "60 upgrade SECURITY2 speed", "s.script:1: 'speed' is not an upgrade of SECURITY2 (rate or capacity)"},
    {"ProductOnlyForBuses", "60 upgrade PASSPORT1 product", "s.script:1: 'product' is not an upgrade of PASSPORT1 (rate or capacity)"},
    {"BusKindsListed", "60 upgrade BUS1 seats", "s.script:1: 'seats' is not an upgrade of BUS1 (rate, capacity or product)"},
    {"CarouselKindsListed", "60 upgrade BAGGAGE product", "s.script:1: 'product' is not an upgrade of BAGGAGE (rate or capacity)"},
    {"LevelUpWithArgument", "60 levelup 3", "s.script:1: levelup takes no arguments"},
    {"CurrencyWithoutAmount", "60 currency", "s.script:1: currency takes one amount (e.g. 90 currency 5000)"},
    {"NegativeCurrency", "60 currency -5000", "s.script:1: '-5000' is not an amount of currency (digits and a decimal point)"},
    {"CurrencyWithSeparator", "60 currency 5,000", "s.script:1: '5,000' is not an amount of currency (digits and a decimal point)"},
    {"LevelZero", "60 level 0", "s.script:1: '0' is not a level (a whole number from 1)"},
    {"LevelNotWhole", "60 level 2.5", "s.script:1: '2.5' is not a level (a whole number from 1)"},
    {"LevelWithoutNumber", "60 level", "s.script:1: level takes one level (e.g. 600 level 8)"},
    {"PopUpWithoutSide", "60 popup", "s.script:1: popup takes left or bus (e.g. 300 popup left)"},
    {"PopUpUnknownSide", "60 popup right", "s.script:1: popup takes left or bus (e.g. 300 popup left)"},
    {"TapWithoutPath", "60 tap  ", "s.script:1: tap takes a scene path (e.g. 30 tap Airport/TabCanvas/SecurityTab)"},
    {"TapEmptyName", "60 tap Airport//SecurityTab",
     "s.script:1: 'Airport//SecurityTab' is not a scene path (names joined by '/', e.g. Airport/TabCanvas/SecurityTab)"},
    {"TapLeadingSlash", "60 tap /Airport", "s.script:1: '/Airport' is not a scene path (names joined by '/', e.g. Airport/TabCanvas/SecurityTab)"},
    {"TapTrailingSlash", "60 tap Airport/", "s.script:1: 'Airport/' is not a scene path (names joined by '/', e.g. Airport/TabCanvas/SecurityTab)"},
    {"TapIndexZero", "60 tap Airport/Row[0]",
     "s.script:1: 'Row[0]' in 'Airport/Row[0]' has a bad index (a whole number from 1 in brackets, e.g. DestinationRow[2])"},
    {"TapIndexNotANumber", "60 tap Airport/Row[two]/Cost",
     "s.script:1: 'Row[two]' in 'Airport/Row[two]/Cost' has a bad index (a whole number from 1 in brackets, e.g. DestinationRow[2])"},
    {"TapIndexSigned", "60 tap Row[+2]", "s.script:1: 'Row[+2]' in 'Row[+2]' has a bad index (a whole number from 1 in brackets, e.g. DestinationRow[2])"},
    {"TapIndexWithoutName", "60 tap Airport/[2]",
     "s.script:1: '[2]' in 'Airport/[2]' has a bad index (a whole number from 1 in brackets, e.g. DestinationRow[2])"},
    {"FirstBadLineAfterGoodOnes", "10 levelup\n20 unlock PASSPORT2\n30 upgrade PASSPORT2 rate\n40 unlock X\n50 unlock Y",
     "s.script:4: 'X' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)"},
};

TEST(ScriptedPlayer, RefusesABadLineWithItsNumberAndWhatIsWrong) {
    for (const BadRow& row : kBad) {
        SCOPED_TRACE(row.name);
        // Parse's result is dropped on purpose: the row passes by the exception's type and
        // message.
        TestSupport::ExpectThrows<Engine::FormatException>([&] { ScriptedPlayer::Parse(row.text, "s.script"); }, row.message);
    }
}

TEST(ScriptedPlayer, LoadNamesAFileThatCannotBeRead) {
    const TestSupport::TemporaryFolder folder;
    // Load takes the path to open and, separately, the name to show. The temporary folder's path
    // therefore stays out of the message, which ends with the system's own text for a missing
    // file.
    TestSupport::ExpectThrows<Engine::FormatException>([&] { ScriptedPlayer::Load(folder.Path() / "missing.script", "missing.script"); },
                                                       "missing.script: the file cannot be read: No such file or directory");
    std::ofstream(folder.Path() / "bad.script") << "60 unlock SECURITY2\n70 upgrade SECURITY2\n";
    TestSupport::ExpectThrows<Engine::FormatException>([&] { ScriptedPlayer::Load(folder.Path() / "bad.script", "bad.script"); },
                                                       "bad.script:2: upgrade takes an area and a kind (e.g. 120 upgrade SECURITY2 rate)");
}

TEST(ScriptedPlayer, RefusesEveryStepBeforeTheAirportRuns) {
    // An engine with no scene loaded: the steps are valid as text but have no airport to act on,
    // and each is answered with a refusal line instead of an exception.
    Engine::TestEngine engine;
    ScriptedPlayer player = ScriptedPlayer::Parse("0 unlock SECURITY2\n0 levelup\n0 currency 10\n5 upgrade BAGGAGE rate", "s.script");
    // At 1.0 the three steps set for 0 s are due and the one for 5 s is not. Each line gives the
    // step's own time, 0 s, not the time at which it was applied.
    EXPECT_EQ(player.Apply(1.0), (std::vector<std::string>{"script: 0 s: refused: unlock SECURITY2: the airport is not running",
                                                           "script: 0 s: refused: levelup: the airport is not running",
                                                           "script: 0 s: refused: currency: the airport is not running"}));
    // Refused steps count as done, so they are not tried again on a later call.
    EXPECT_EQ(player.Done(), 3u);
    EXPECT_TRUE(player.Apply(4.9).empty());
    // A step is due once the time reaches its own exactly: nothing at 4.9, the upgrade at 5.0.
    EXPECT_EQ(player.Apply(5.0), (std::vector<std::string>{"script: 5 s: refused: upgrade BAGGAGE rate: the airport is not running"}));
    EXPECT_TRUE(player.Apply(100.0).empty()) << "a step runs once";
}

class ScriptedPlayerAirport : public AirportSceneTesting::AirportGameFixture {
protected:
    /// Steps 1/30 s frames, applying the player's due steps after each, until game time `until`.
    std::vector<std::string> Play(ScriptedPlayer& player, double until) {
        std::vector<std::string> lines;
        // The time is tested before each frame, so the last frame may end slightly past the limit,
        // and a limit already passed plays nothing. Callers choose limits half a second after a
        // whole second, well clear of the neighbouring steps.
        while (Engine::Time::timeAsDouble() < until) {
            Engine::Application::Step(1.0 / 30.0);
            // Apply is called after the frame with the time that frame reached, so a step runs at
            // the end of the first frame at or past its time.
            for (std::string& line : player.Apply(Engine::Time::timeAsDouble())) lines.push_back(std::move(line));
        }
        return lines;
    }
};

TEST_F(ScriptedPlayerAirport, BuysTheSecondSecurityLaneThroughTheAreaManagerAndTheEconomy) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Ref<Game::CS_Gamemanager> director;
    // The scene loads over several frames, so the director is looked up again after each one. The
    // limit of 600 frames is 20 s of game time; if it runs out, the assertion below fails and the
    // test does not hang.
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = Game::CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->isActiveAndEnabled());
    const Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    ASSERT_TRUE(economy && areas);
    // Stored levels start at 0 while the script's messages count from 1, which is why the refusals
    // below speak of level 1.
    ASSERT_EQ(economy->Level(), 0);
    // The index counts from 0, so 1 is the second security lane. The checks pin its starting
    // state: locked, with one check-in path open.
    const Ref<Game::CS_TapAreas> second = areas->GetCheckIn(1);
    ASSERT_TRUE(second && second->GetArea() == Game::Area::SECURITY2 && !second->IsUnlocked());
    ASSERT_EQ(director->iCheckInPathsAvailable, 1);

    // A whole second at least one second ahead: at 12.4 s this gives 13 + 1 = 14. Whole numbers
    // also let the same value be used in the script and in the expected messages.
    const int t = static_cast<int>(std::ceil(Engine::Time::timeAsDouble())) + 1;
    // Five steps share time t and the currency comes a second later, so the refusals can be
    // checked before any money is added.
    ScriptedPlayer player = ScriptedPlayer::Parse(fmt::format("{0} unlock SECURITY1\n{0} unlock SECURITY2\n{0} upgrade SECURITY3 rate\n"
                                                              "{0} levelup\n{0} popup left\n{1} currency 100000\n",
                                                              t, t + 1),
                                                  "s.script");
    // Stops between t and t + 1: the five steps have run and the currency step is still waiting in
    // the same player.
    const std::vector<std::string> first = Play(player, t + 0.5);
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first[0], fmt::format("script: {} s: refused: unlock SECURITY1: already unlocked", t));
    EXPECT_EQ(first[1], fmt::format("script: {} s: refused: unlock SECURITY2: needs level 3 (the airport is at level 1)", t));
    EXPECT_EQ(first[2], fmt::format("script: {} s: refused: upgrade SECURITY3 rate: the lane is locked", t));
    const std::string notFull = fmt::format("script: {} s: refused: levelup: the experience bar is not full (", t);
    // Compares the start of the line up to the opening bracket; what follows in the brackets is
    // left unchecked. The search is limited to position 0, so a result of 0 means the line begins
    // with this text.
    EXPECT_EQ(first[3].rfind(notFull, 0), 0u) << first[3];
    // The field holds a stored level, counted from 0, so one is added to get the level the message
    // shows.
    EXPECT_EQ(first[4], fmt::format("script: {} s: refused: popup left: the pop-up shows at level {} (the airport is at level 1)", t,
                                    director->iMinUnlockLeftLevel + 1));
    EXPECT_FALSE(second->IsUnlocked());
    // Read after the refusals and before the currency step, as the base for the balance expected
    // in that step's message.
    const double before = economy->Currency();
    const std::vector<std::string> seeded = Play(player, t + 1.5);
    ASSERT_EQ(seeded.size(), 1u);
    EXPECT_EQ(seeded[0], fmt::format("script: {} s: added $100K of currency, balance ${}", t + 1,
                                     Game::CS_Gamemanager::ShortValue(before + 100000.0)));

    // The debug level setter stands in for the level-ups of a longer run; it fills the bar, so the
    // script's level-up is available too.
    economy->SetLevel(3);
    // Both prices are read before the buying script runs, so its messages are checked against what
    // the game quoted beforehand. The lane index 1 is again the second lane.
    const double price = areas->GetUnlockCost(Game::Zone::INPUT, 1);
    const double rate = economy->GetUpgradeCost(Template::IdleUpgrade::InputRate, economy->World(), economy->Zone(),
                                                Template::PartialZone::INPUT, second->GetZoneNum());
    // With a price of zero the unlock would say nothing about paying for it.
    ASSERT_GT(price, 0.0);
    // The first script was played to about t + 1.5, so t + 3 is still ahead when the second one
    // starts.
    const int u = t + 3;
    // The two unlocks share a time and run in file order: the first buys the lane and the second
    // finds it already unlocked. The rate upgrade follows a second later, because a locked lane
    // refuses upgrades.
    ScriptedPlayer buyer = ScriptedPlayer::Parse(
        fmt::format("{0} unlock SECURITY2\n{0} unlock SECURITY2\n{1} upgrade SECURITY2 rate\n{1} levelup\n", u, u + 1), "s.script");
    const std::vector<std::string> bought = Play(buyer, u + 1.5);
    EXPECT_EQ(bought, (std::vector<std::string>{
                          fmt::format("script: {} s: unlocked SECURITY2 for ${}", u, Game::CS_Gamemanager::ShortValue(price)),
                          fmt::format("script: {} s: refused: unlock SECURITY2: already unlocked", u),
                          fmt::format("script: {} s: upgraded SECURITY2 rate to level 1 for ${}", u + 1, Game::CS_Gamemanager::ShortValue(rate)),
                          fmt::format("script: {} s: levelled up to level 4", u + 1)}));
    EXPECT_TRUE(second->IsUnlocked());
    // The purchase has to reach the director as well as the lane: the count was 1 before the
    // script and is 2 now.
    EXPECT_EQ(director->iCheckInPathsAvailable, 2);
    // Asks the economy itself, so the upgrade is confirmed by its stored level and not just by the
    // script's message.
    EXPECT_EQ(economy->GetUpgradeLevel(Template::IdleUpgrade::InputRate, economy->World(), economy->Zone(), Template::PartialZone::INPUT,
                                       second->GetZoneNum()),
              1);
    // The second lane takes passengers.
    std::size_t mostQueued = 0;
    // Runs up to 90 s of game time in 2700 frames and keeps the longest queue seen, because the
    // queue may be empty again by the last frame. The check-in is tested on each frame before its
    // queue is read.
    for (int frame = 0; frame < 90 * 30; ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        if (second->checkIn) mostQueued = std::max(mostQueued, second->checkIn->Queue.size());
    }
    EXPECT_GT(mostQueued, 0u);
}

TEST_F(ScriptedPlayerAirport, ClosingTheLeftPopUpMovesTheCameraAndOpensTheArrivals) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Ref<Game::CS_Gamemanager> director;
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = Game::CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->isActiveAndEnabled());
    const Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    ASSERT_TRUE(economy);
    // The section has to start closed, or its opening below would prove nothing.
    ASSERT_FALSE(director->LeftSectionUnlocked());

    const int t = static_cast<int>(std::ceil(Engine::Time::timeAsDouble())) + 1;
    // The level as messages show it, one above the stored field: the lowest level at which the
    // pop-up can be used.
    const int level = director->iMinUnlockLeftLevel + 1;
    // Three steps run at t. The fourth waits until t + 40, beyond the 30 s allowed for the camera
    // below, so the section should be open by then.
    ScriptedPlayer player = ScriptedPlayer::Parse(
        fmt::format("{0} level {1}\n{0} level {1}\n{0} popup left\n{2} popup left\n", t, level, t + 40), "s.script");
    // Setting the level a second time is refused because the airport already has it. The pop-up
    // step is accepted after the level has been set, so the order of the lines matters.
    EXPECT_EQ(Play(player, t + 0.5), (std::vector<std::string>{
                                         fmt::format("script: {} s: set to level {}", t, level),
                                         fmt::format("script: {} s: refused: level: the airport is at level {} already", t, level),
                                         fmt::format("script: {} s: closed the pop-up: the camera moves to the arrivals", t)}));
    // Closing the pop-up starts the camera move but does not open the section itself, so frames
    // are stepped for up to 900, or 30 s, until it opens. Apply is not called here, which leaves
    // the fourth step waiting.
    for (int frame = 0; frame < 30 * 30 && !director->LeftSectionUnlocked(); ++frame) Engine::Application::Step(1.0 / 30.0);
    EXPECT_TRUE(director->LeftSectionUnlocked()) << "the camera's arrival opens the section";
    // The same player carries on with its remaining step, now refused because the section is open.
    // The one line returned also shows that the first three steps are not repeated.
    EXPECT_EQ(Play(player, t + 40.5),
              (std::vector<std::string>{fmt::format("script: {} s: refused: popup left: the section is already open", t + 40)}));
}

} // namespace
