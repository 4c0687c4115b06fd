// The continue offer through the level test game: when it is made, its panel "uiscene_continue",
// accepted (a rewarded advert, the same game resumes), declined, and the advert failing.

#include <gtest/gtest.h>

#include <algorithm>

#include "LevelGameFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace LevelTesting;
using State = Manager::State;
using Button = Manager::ContinueButton;
using StopReason = Manager::StopGameReason;

// Adds to the shared fixture the two steps most of these tests begin with: a game with an advert
// and a high score, then a failure at a chosen score.
class LevelContinue : public LevelGameFixture {
protected:
    /// A game with adverts, a rewarded advert loaded and a high score of 100 to beat.
    LevelTestGame& Ready() {
        // Has to be set before StartToScene, because SetUp leaves the service off and Start hands
        // the script to the SDK.
        script->serviceAvailable = true;
        LevelTestGame& game = StartToScene();
        // The advert loads over several frames after the scene is up. StepUntil gives up silently
        // after 120 frames, two seconds, so the next line checks the result.
        StepUntil([&game] { return game.CanShowAdvert(Manager::AdType::VideoReward); }, 120);
        EXPECT_TRUE(game.CanShowAdvert(Manager::AdType::VideoReward)) << "a rewarded advert is ready";
        // Written before a game starts, so the next game measures its score against 100. Without a
        // previous high score the share counts as zero percent.
        Save().SetInt(Manager::HighScoreKey, 100);
        return game;
    }
    /// Fails a game at `score` and steps until the offer's panel is open (or two frames).
    static void FailAt(LevelTestGame& game, int score) {
        // Starts a new game first, since StopGame throws in the Reset state. With an offer the
        // stop leaves the game Stopped; without one it goes straight to Reset.
        PlayTo(game, score);
        game.StopGame(StopReason::Failed, "fell");
        Frames(2);
    }
    // Matches whole entries over the log since SetUp emptied it, start-up included.
    static int Count(const std::string& entry) { return static_cast<int>(std::count(Play::log.begin(), Play::log.end(), entry)); }
};

TEST_F(LevelContinue, AcceptingWatchesARewardedAdvertAndResumesTheSameGame) {
    LevelTestGame& game = Ready();
    FailAt(game, 50);
    EXPECT_EQ(game.GameState(), State::Stopped);
    // The test's own shared pointer keeps the panel object alive after the press below closes it.
    const std::shared_ptr<Manager::ContinuePanel> panel = game.OpenContinue();
    ASSERT_TRUE(panel) << "50 of the previous 100 qualifies by score";
    EXPECT_EQ(panel->Name(), "uiscene_continue");
    Template::UiDataPanelContinue& nodes = *panel->PanelData;
    EXPECT_EQ(nodes.continueState->Flags(), Button::Continue);
    // 50 did not beat the stored 100, so the panel shows no record.
    EXPECT_EQ(nodes.menuSelector->CurrentState(), Manager::MenuState::NoRecord);
    EXPECT_EQ(nodes.layoutSelector->CurrentState(), Manager::ContinueLayout::Layout01);
    EXPECT_FALSE(panel->CountdownRunning()) << "no countdown by default";
    // Taken before the press, so the resumed game can be compared with it.
    const int games = game.GameCount();

    // The panel closes inside the press, with no frame stepped, but the resume has to wait for the
    // advert, hence the stepping that follows.
    nodes.continueButton->OnPressed(nullptr);
    EXPECT_FALSE(game.OpenContinue()) << "closed by the press";
    StepUntil([&game] { return game.GameState() == State::Started; }, 60);
    EXPECT_EQ(game.GameState(), State::Started);
    EXPECT_EQ(game.ContinueCount(), 1);
    EXPECT_EQ(game.GameCount(), games) << "a continuation is not a new game";
    EXPECT_EQ(game.Score(), 50) << "the same game";
    // The start hook logs its reason as a number: 0 for a new game, 1 for a continuation.
    EXPECT_EQ(Count("start 1"), 1);
    EXPECT_EQ(game.ActivePauseCount(), 0) << "the advert's pause is released";
    EXPECT_FALSE(game.Muted());
    EXPECT_EQ(game.TotalRewardedWatched(), 1);

    // Ending the game for good also clears the continue count, so the next game can be offered one
    // again.
    game.StopGame(StopReason::Failed, "fell again");
    EXPECT_EQ(game.GameState(), State::Reset) << "one continue per game: no second offer";
    EXPECT_EQ(game.ContinueCount(), 0);
}

TEST_F(LevelContinue, DecliningEndsTheGameAndBringsTheMenuBack) {
    LevelTestGame& game = Ready();
    FailAt(game, 50);
    ASSERT_TRUE(game.OpenContinue());
    // Declining resets the game within the press itself; the menu needs the two frames stepped
    // later.
    game.OpenContinue()->PanelData->noThanksButton->OnPressed(nullptr);
    EXPECT_EQ(game.GameState(), State::Reset);
    // The reason given to the original stop, Failed, logged as 0, survives the time the offer was
    // open.
    EXPECT_EQ(Count("reset 0"), 1);
    EXPECT_EQ(game.TotalGamesPlayed(), 1);
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu());
}

TEST_F(LevelContinue, AFailedAdvertEndsTheGameOnceHoweverManyRoadsReachTheEnd) {
    LevelTestGame& game = Ready();
    FailAt(game, 50);
    ASSERT_TRUE(game.OpenContinue());
    // Fetched before the press, because OpenContinue returns nothing once the panel has closed and
    // the late calls below still need the data.
    const std::shared_ptr<Manager::ContinuePanelData> data = game.OpenContinue()->ContinueData();
    // Start passed the script on before this change, so it is passed again ahead of the press that
    // shows the advert.
    script->displayOutcome = Engine::MediationDisplayOutcome::Fails;
    Engine::MediationSdk::SetScript(*script);
    game.OpenContinue()->PanelData->continueButton->OnPressed(nullptr);
    StepUntil([&game] { return game.GameState() == State::Reset; }, 60);
    EXPECT_EQ(game.GameState(), State::Reset);
    EXPECT_EQ(game.ActivePauseCount(), 0) << "the advert's pause is released on failure";
    EXPECT_EQ(game.InactivePauseCount(), 0);
    // The offer's decline arriving late (a countdown, a second press) ends nothing more.
    data->Bypass();
    EXPECT_EQ(Count("reset 0"), 1);
    EXPECT_EQ(game.TotalGamesPlayed(), 1);
    // Accepting late is refused as well: a continuation cannot start from Reset, and the message
    // names that state.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { data->Continue(); }, "Game cannot be started from the: Reset: state");
}

TEST_F(LevelContinue, WithoutARewardedAdvertOrShareButtonNoOfferIsMade) {
    // Ready is not used here, so the advert service stays off and the default Continue button has
    // no advert behind it.
    LevelTestGame& game = StartToScene();
    // Makes 50 qualify by score, so the missing offer can only come from the missing advert.
    Save().SetInt(Manager::HighScoreKey, 100);
    FailAt(game, 50);
    EXPECT_FALSE(game.OpenContinue());
    EXPECT_EQ(game.GameState(), State::Reset) << "the game ends at once";
}

TEST_F(LevelContinue, AShareButtonMakesTheOfferWithoutAnAdvertAndDropsTheAdvertButtons) {
    // Three flags are asked for, but with no advert to show, Continue and Skip are taken out and
    // Share alone reaches the panel.
    Play::buttons = Button::Share | Button::Continue | Button::Skip;
    LevelTestGame& game = StartToScene();
    Save().SetInt(Manager::HighScoreKey, 100);
    FailAt(game, 50);
    ASSERT_TRUE(game.OpenContinue());
    EXPECT_EQ(game.OpenContinue()->PanelData->continueState->Flags(), Button::Share);
    game.OpenContinue()->Share();
    EXPECT_TRUE(game.OpenContinue()) << "sharing leaves the offer open";
}

TEST_F(LevelContinue, ACountdownDeclinesTheOfferWhenItRunsOut) {
    LevelTestGame& game = Ready();
    // Set after Ready, as the experiments belong to the running initialiser, and before the
    // failure that opens the offer. Half a second is about 30 frames, well inside the limit of
    // 120.
    Remote(Experiments().ContinueCountdownDuration(), "0.5");
    FailAt(game, 50);
    ASSERT_TRUE(game.OpenContinue());
    EXPECT_TRUE(game.OpenContinue()->CountdownRunning());
    StepUntil([&game] { return game.GameState() == State::Reset; }, 120);
    EXPECT_EQ(game.GameState(), State::Reset);
    EXPECT_FALSE(game.OpenContinue());
    EXPECT_EQ(Count("reset 0"), 1);
}

// ---- Conditions ----

TEST_F(LevelContinue, TheThirdGameQualifiesByIntervalTheFourthDoesNotTheSixthDoes) {
    // With no offer, each stop resets the game at once and the loop can start the next one.
    Play::allowContinue = false;
    LevelTestGame& game = StartToScene();
    std::vector<bool> interval;
    for (int index = 0; index < 7; ++index) {
        PlayTo(game, 1);
        // Asked while the game is running, when its own start has already been counted: indexes 2
        // and 5 are games three and six.
        interval.push_back(game.ContinueGameRegularInterval());
        game.StopGame(StopReason::Failed, "fell");
    }
    EXPECT_EQ(interval, (std::vector<bool>{false, false, true, false, false, true, false}));
}

// The limits are percentages held as text because they are fed in as remote values. A high limit
// of "0" means no upper limit: 25 percent passes with it.
struct ScoreRow {
    const char* name;
    int previousHighScore, score;
    const char* low;
    const char* high;
    bool valid;
};

class ContinueScore : public LevelContinue, public ::testing::WithParamInterface<ScoreRow> {};

TEST_P(ContinueScore, FollowsTheShareOfThePreviousHighScore) {
    const ScoreRow& row = GetParam();
    LevelTestGame& game = StartToScene();
    Remote(Experiments().RewardScorePercentageLow(), row.low);
    Remote(Experiments().RewardScorePercentageHigh(), row.high);
    // Stored before PlayTo, so the row's score is compared with this value and not with itself.
    Save().SetInt(Manager::HighScoreKey, row.previousHighScore);
    PlayTo(game, row.score);
    EXPECT_EQ(game.ContinueGameScoreValid(), row.valid);
}

// Both limits are inclusive: 25 and 90 pass, 24 and 91 do not. In the last row the share is 75
// percent, yet 1,500,000,000 times 100 would not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Rows, ContinueScore,
                         ::testing::Values(ScoreRow{"QuarterOfTheHighScore", 100, 25, "25", "0", true},
                                           ScoreRow{"BelowAQuarter", 100, 24, "25", "0", false},
                                           ScoreRow{"NoPreviousHighScoreIsZeroPercent", 0, 50, "25", "0", false},
                                           ScoreRow{"AboveTheHighLimit", 100, 91, "25", "90", false},
                                           ScoreRow{"AtTheHighLimit", 100, 90, "25", "90", true},
                                           ScoreRow{"HugeHighScoreDoesNotOverflow", 2000000000, 1500000000, "25", "0", true}),
                         [](const ::testing::TestParamInfo<ScoreRow>& info) { return std::string(info.param.name); });

TEST_F(LevelContinue, AContinueWithoutAReasonIsRefused) {
    Play::allowContinue = false;
    LevelTestGame& game = StartToScene();
    Save().SetInt(Manager::HighScoreKey, 100);
    // A first game is not a third one, and 1 out of 100 is too small a share, so neither condition
    // supplies a reason.
    PlayTo(game, 1);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.StoreContinueReason(); }, "There was no reason for the continue");
}

} // namespace
