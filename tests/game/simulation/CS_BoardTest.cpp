// The flight boards over the committed airport scene: a freshly set-up board draws its top flight's
// seats (from the economy data, before any plane button refreshed them) and shows "?" below; moving
// up copies each row from the one below; names are title-cased.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/text/Text.h"
#include "framework/services/locale/Locale.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/data/PlanesData.h"
#include "game/simulation/stations/CS_Board.h"
#include "game/simulation/stations/CS_Row.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "game/simulation/AirportGameFixture.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace {

using Engine::Ref;

// Covers the text a row shows and the way a board fills and shifts its rows. The casing check is a
// plain table, while the board check loads the Game scene, steps it until the director and its
// economy are ready, and then works on the departure board. The order there matters: the board is
// set up first, the texts of the second row are saved, and only then do the rows move, so the
// saved texts can be compared with the new top row.
TEST(CS_Row, TitleCasesEveryWord) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Capitals inside a word are lowered, an empty text stays empty, and white space is kept as it
    // is: the double space and the tab in the last case both survive and both start a new word.
    const Case cases[] = {{"new york", "New York"}, {"SAO PAULO", "Sao Paulo"}, {"", ""}, {"a", "A"}, {"rio  de\tjaneiro", "Rio  De\tJaneiro"}};
    for (const Case& c : cases) EXPECT_EQ(Game::CS_Row::SetToTitleCase(c.text), c.shown) << c.text;
}

class CS_BoardTest : public AirportSceneTesting::AirportGameFixture {
protected:
    static std::string SeatsOf(const Ref<Game::CS_Board>& board, std::size_t row) { return board->Rows[row]->SeatsText->text(); }
};

TEST_F(CS_BoardTest, TheTopFlightHasItsSeatsFromTheDataAndTheRowsMoveUp) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Ref<Game::CS_Gamemanager> director;
    // Loading runs over several frames, so the director is looked up again after every step. The
    // limit of 600 steps of 1/30 s gives the scene 20 simulated seconds, and the assertion below
    // catches a scene that was not ready by then.
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled() && director->GetIdleManager()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = Game::CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->GetIdleManager());
    const Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const Ref<Game::CS_Board> board = director->DepartureBoard;
    ASSERT_TRUE(board);
    ASSERT_GE(board->Rows.size(), 3u);

    // Nothing has refreshed the plane buttons: the seats come from the plane's node and its seat level.
    for (const auto& plane : economy->planesDatas) plane->iCurrentSeats = 0;
    board->SetUpBoard();
    // The front entry is plane 0, the same index that is passed as the last argument when its
    // upgrade level is read.
    const Ref<::PlanesData> first = economy->planesDatas.front();
    const double display = economy->GetUpgradeLevelDisplay(Template::IdleUpgrade::ProcessingCapacity1, economy->World(), economy->Zone(),
                                                           economy->GetUpgradeLevel(Template::IdleUpgrade::ProcessingCapacity1, economy->World(),
                                                                                    economy->Zone(), economy->Country(), 0));
    // The base seats are rounded down before the upgrade's display value is added, the sum is cut
    // to a whole number, and the result is at least 1. Base seats of 4.7 with a display value of 2
    // would give 4 + 2 = 6.
    const int expected = std::max(1, static_cast<int>(std::floor(first->seats) + display));
    EXPECT_EQ(board->GetCurrentSeats(), expected) << "only the first plane is bought";
    EXPECT_GE(board->GetCurrentSeats(), 1);
    EXPECT_EQ(SeatsOf(board, 0), std::to_string(expected));
    EXPECT_EQ(SeatsOf(board, 1), "?");
    EXPECT_EQ(SeatsOf(board, 2), "?");
    for (std::size_t row = 1; row < board->Rows.size(); ++row)
        EXPECT_EQ(board->Rows[row]->GetCountry(), board->GetCurrentCountry()) << "one bought country: every row shows it";

    board->SetTo(Game::STATUS::Boarding);
    // Both texts are copied before the move, because moving up rewrites the rows they come from.
    const std::string secondCountry = board->Rows[1]->CountryText->text();
    const std::string waiting = board->Rows[1]->StatusText->text();
    board->MoveUpRows();
    EXPECT_EQ(board->Rows[0]->CountryText->text(), secondCountry);
    EXPECT_EQ(board->Rows[0]->StatusText->text(), waiting) << "the new top flight is waiting";
    EXPECT_EQ(SeatsOf(board, 0), std::to_string(expected)) << "its seats drawn as it reaches the top";
    EXPECT_EQ(SeatsOf(board, 1), "?");
    EXPECT_EQ(board->GetCurrentFlag(), board->Rows[0]->GetFlag());
}

} // namespace
