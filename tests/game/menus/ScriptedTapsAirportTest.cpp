// The scripted player's taps over the committed airport: a tap finds its object by scene path and
// lands on its screen point through the real event path (the side tab opens the security menu, a
// purchase button refuses a short balance and sells once it is not, a lane cell unlocks the second
// lane, a destination row unlocks its country), each tap's outcome tells what the economy spent, and
// the purchase tally counts the levels bought and the currency spent.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Time.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/menus/MuliCell.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TabCell.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/ScriptedPlayer.h"

namespace {

using Engine::Ref;
using Game::ScriptedPlayer;
using Template::IdleUpgrade;

constexpr const char* kSecurityMenu = "Airport/PopUpCanvas/PopUpMenuParent/SecurityMenu";

class ScriptedTapsAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    /// Plays frames until game time `until`, applying the player's due steps after each.
    static std::vector<std::string> Run(ScriptedPlayer& player, double until) {
        std::vector<std::string> lines;
        while (Engine::Time::timeAsDouble() < until) {
            Engine::Application::Step(AirportMenusTesting::kFrame);
            for (std::string& line : player.Apply(Engine::Time::timeAsDouble())) lines.push_back(std::move(line));
        }
        return lines;
    }
    /// A whole second a little after now, for the script's first step.
    static int Soon() { return static_cast<int>(std::ceil(Engine::Time::timeAsDouble())) + 1; }
    static std::string At(Engine::Vector2 point) {
        return fmt::format("({}, {})", Engine::Text::ToString(std::round(point.x)), Engine::Text::ToString(std::round(point.y)));
    }
    /// What a tap's outcome line says was spent: its text after the last comma ("spent $40").
    static std::string Spent(const std::string& line) {
        const std::size_t comma = line.rfind(", ");
        return comma == std::string::npos ? line : line.substr(comma + 2);
    }
    Ref<Game::PopUpMenu> Security() const { return menus->GetMenu(Game::Zone::INPUT); }
};

TEST_F(ScriptedTapsAirportTest, ATapFindsItsObjectOrSaysWhyNotAndTheSideTabOpensTheSecurityMenu) {
    ASSERT_TRUE(Security());
    ASSERT_FALSE(Shown(Security()->sceneObject()));
    const Ref<Engine::SceneObject> far = Engine::SceneObject::Create("FarAway");
    far->transform()->SetPosition(Engine::Vector3(0, 0, -10000.0f));
    const Engine::Vector2 tab = CentreOf(menus->SecurityTab->sceneObject());

    const int t = Soon();
    ScriptedPlayer player = ScriptedPlayer::Parse(
        fmt::format("{0} tap Airport/TabCanvas/Nope\n{0} tap Nowhere/TabCanvas\n{0} tap {1}/CloseButton\n{0} tap FarAway\n"
                    "{0} tap Airport/TabCanvas/SecurityTab\n{0} tap Airport/TabCanvas/SecurityTab\n{2} tap {1}/CloseButton\n",
                    t, kSecurityMenu, t + 2),
        "s.script");
    const std::vector<std::string> first = Run(player, t + 0.5);
    ASSERT_EQ(first.size(), 6u);
    EXPECT_EQ(first[0], fmt::format("script: {} s: refused: tap Airport/TabCanvas/Nope: Airport/TabCanvas has no child 'Nope'", t));
    EXPECT_EQ(first[1], fmt::format("script: {} s: refused: tap Nowhere/TabCanvas: no loaded scene has the root object 'Nowhere'", t));
    EXPECT_EQ(first[2], fmt::format("script: {} s: refused: tap {}/CloseButton: the object is inactive", t, kSecurityMenu));
    EXPECT_EQ(first[3].rfind(fmt::format("script: {} s: refused: tap FarAway: off screen at (", t), 0), 0u) << first[3];
    EXPECT_NE(first[3].find(fmt::format(" (the screen is {}x{})", Engine::Screen::width(), Engine::Screen::height())), std::string::npos)
        << first[3];
    EXPECT_EQ(first[4], fmt::format("script: {} s: tapped Airport/TabCanvas/SecurityTab at {}, nothing spent", t, At(tab)));
    EXPECT_EQ(first[5], fmt::format("script: {} s: tapped Airport/TabCanvas/SecurityTab at {}, nothing spent", t, At(tab)))
        << "the open menu's own tab does nothing";
    EXPECT_TRUE(Shown(Security()->sceneObject()));
    EXPECT_EQ(menus->currentMenu, Security());
    EXPECT_EQ(DesignEvents("SECURITY Tab Clicked").size(), 1u) << "the first tap reached the tab through the input module; the open menu hides it";

    // Its close control, now shown, closes it.
    const std::vector<std::string> closed = Run(player, t + 3.0);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].rfind(fmt::format("script: {} s: tapped {}/CloseButton at (", t + 2, kSecurityMenu), 0), 0u) << closed[0];
    EXPECT_FALSE(menus->bActiveMenu);
    EXPECT_FALSE(Shown(Security()->sceneObject()));
}

TEST_F(ScriptedTapsAirportTest, TapsBuyAnUpgradeALaneAndADestinationAndTheTallyCountsThem) {
    Game::PurchaseTally tally;
    ASSERT_TRUE(tally.Watch());
    const Ref<Game::CS_AreaManager> areas = Game::CS_AreaManager::Instance();
    ASSERT_TRUE(areas);
    const Ref<Game::CS_TapAreas> second = areas->GetCheckIn(1);
    ASSERT_TRUE(second && !second->IsUnlocked());
    const Ref<Game::CS_Button> spain = menus->CountryButtons.at(1);
    ASSERT_FALSE(spain->Unlocked());
    const std::string row = spain->sceneObject()->name();

    const double rate = economy->GetUpgradeCost(IdleUpgrade::InputRate, economy->World(), economy->Zone(), Template::PartialZone::INPUT, 0);
    const double lane = areas->GetUnlockCost(Game::Zone::INPUT, 1);
    const double country = economy->GetInitialCost(1);

    // Level 3 through the level-up, as a player reaches it: the menus open on what it offers.
    const int t = Soon();
    const std::string cell1 = std::string(kSecurityMenu) + "/Cell1/Upgrade1/Content";
    const std::string destinations = "Airport/PopUpCanvas/PopUpMenuParent/DestinationsMenu/DestinationRows/" + row + "[2]/UnlockButton";
    // The unlock button follows the balance when its menu opens, so the menu is closed (which plays
    // the upgrade's effect on the station) and opened again before the lane is bought.
    ScriptedPlayer player = ScriptedPlayer::Parse(
        fmt::format("{0} level 2\n{0} levelup\n{1} tap Airport/TabCanvas/SecurityTab\n{2} tap {3}\n{2} currency {4}\n{2} tap {3}\n"
                    "{5} tap {6}/CloseButton\n{7} tap Airport/TabCanvas/SecurityTab\n{8} tap {6}/Cell2/UnlockButton\n"
                    "{8} tap Airport/TabCanvas/CountryTab\n{9} tap {10}\n",
                    t, t + 1, t + 2, cell1, Engine::Text::ToString(rate + lane + country), t + 3, kSecurityMenu, t + 4, t + 5, t + 6,
                    destinations),
        "s.script");
    ASSERT_EQ(Run(player, t + 0.5), (std::vector<std::string>{fmt::format("script: {} s: set to level 2", t),
                                                             fmt::format("script: {} s: levelled up to level 3", t)}));
    // Short of the upgrade's price by one.
    economy->SetCurrency(rate - 1.0);
    const double start = economy->Currency();
    const double spentBefore = tally.Spent();

    std::vector<std::string> lines = Run(player, t + 2.5);
    EXPECT_EQ(menus->AreasUpgraded, std::vector<Game::Area>{Game::Area::SECURITY1}) << "the effect waits for the menu's close";
    for (std::string& line : Run(player, t + 4.5)) lines.push_back(std::move(line));
    EXPECT_TRUE(menus->AreasUpgraded.empty()) << "played at the close";
    for (std::string& line : Run(player, t + 7.0)) lines.push_back(std::move(line));
    lines.insert(lines.begin(), 2, std::string());
    ASSERT_EQ(lines.size(), 11u) << testing::PrintToString(lines);
    EXPECT_EQ(lines[2].rfind(fmt::format("script: {} s: tapped Airport/TabCanvas/SecurityTab at (", t + 1), 0), 0u) << lines[2];
    EXPECT_EQ(Spent(lines[3]), "nothing spent") << "the short balance: " << lines[3];
    EXPECT_EQ(lines[3].rfind(fmt::format("script: {} s: tapped {} at (", t + 2, cell1), 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind(fmt::format("script: {} s: added $", t + 2), 0), 0u) << lines[4];
    EXPECT_EQ(Spent(lines[5]), "spent $" + Game::CS_Gamemanager::ShortValue(rate)) << lines[5];
    EXPECT_EQ(lines[6].rfind(fmt::format("script: {} s: tapped {}/CloseButton at (", t + 3, kSecurityMenu), 0), 0u) << lines[6];
    EXPECT_EQ(Spent(lines[8]), "spent $" + Game::CS_Gamemanager::ShortValue(lane)) << lines[8];
    EXPECT_EQ(Spent(lines[9]), "nothing spent") << lines[9];
    EXPECT_EQ(Spent(lines[10]), "spent $" + Game::CS_Gamemanager::ShortValue(country)) << lines[10];

    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate, economy->World(), economy->Zone(), Template::PartialZone::INPUT, 0), 1);
    EXPECT_TRUE(second->IsUnlocked());
    EXPECT_EQ(director->iCheckInPathsAvailable, 2);
    EXPECT_TRUE(spain->Unlocked());
    EXPECT_TRUE(economy->IsUnlocked("Spain"));

    const Game::PurchaseTally::Counts bought = tally.Read();
    EXPECT_EQ(bought.upgradeLevels, 1);
    EXPECT_EQ(bought.lanes, 1);
    EXPECT_EQ(bought.destinations, 1);
    EXPECT_EQ(bought.planes, 0);
    EXPECT_DOUBLE_EQ(bought.spent - spentBefore, rate + lane + country);
    EXPECT_GE(economy->Currency(), start) << "what was spent came out of the seed";
}

} // namespace
