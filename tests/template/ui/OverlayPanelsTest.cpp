// The live game manager's busy overlay, sound mute, overlay message box and changelog, through the
// real panel scenes "uiscene_busy" and "uiscene_overlay" loaded with the game scene's assets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../gamemanager/GameManagerFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "framework/services/application/ApplicationHelper.h"
#include "support/ExpectThrow.h"
#include "template/idle/BasicTemplateGameManagerPanels.h"

namespace {

using namespace GameManagerTesting;
using Template::BasicTemplateGameManager;
using Version = Kestrune::VersionNumber;

// Checks read two layers. The panel data changes inside the manager's call and can be read at
// once, while the scene objects follow it only after a frame. A check on activeSelf() therefore
// needs a Frame() first, and a check on a data value does not.
class OverlayPanelsTest : public GameManagerFixture {
protected:
    // Steps the game until both panels are loaded, so a test can use the helpers below on them
    // straight away. The checks are EXPECT because ASSERT macros work only in functions that
    // return void. A failed start is therefore recorded, and the game is still returned.
    TestGameManager& Ready() {
        EXPECT_TRUE(StartToFirstPlayableFrame());
        TestGameManager& game = *initialiser->Game();
        EXPECT_TRUE(game.LoadedBusyPanel()) << "uiscene_busy loaded";
        EXPECT_TRUE(game.LoadedOverlayPanel()) << "uiscene_overlay loaded";
        return game;
    }
    static void Frame() { Engine::Application::Step(1.0 / 60.0); }
    /// The named object of a panel's scene, searched from its roots.
    static Engine::Ref<Engine::SceneObject> Find(const Kestrune::Ui::UiManager::Panel& panel, const std::string& name) {
        // Walks the hierarchy with an explicit stack instead of recursion. It never looks at the
        // active state, so a hidden object is found too, which the tests need when they check that
        // something is hidden. When no name matches, the result is an empty Ref.
        std::vector<Engine::Ref<Engine::SceneObject>> open = panel.Scene->RootSceneObjectList();
        while (!open.empty()) {
            const Engine::Ref<Engine::SceneObject> object = open.back();
            open.pop_back();
            if (object->name() == name) return object;
            const Engine::Ref<Engine::Transform> transform = object->transform();
            // Children are pushed in index order and popped from the back, so the last child is
            // visited first. If two objects shared a name, the one returned would follow this
            // order and not the order in the scene.
            for (std::int32_t index = 0; index < transform->childCount(); ++index) open.push_back(transform->GetChild(index)->sceneObject());
        }
        return {};
    }
    // Dereferences the loaded panel without a check, so this and the helpers built on it may be
    // called only once the panel has arrived.
    static const Template::UiDataPanelBusy& Busy(TestGameManager& game) { return *game.LoadedBusyPanel()->PanelData; }
    static const Template::UiDataPanelOverlay& Overlay(TestGameManager& game) { return *game.LoadedOverlayPanel()->PanelData; }
    static bool BusyCanvasDisabled(TestGameManager& game) { return Busy(game).rootCanvas->disabled.Value(); }
    static float BusyAlpha(TestGameManager& game) { return Busy(game).backgroundImage->colour.Value().a; }
    static bool MessageShown(TestGameManager& game) { return Overlay(game).messageEnable->enabledSelf.Value(); }
    /// A press of the message box's button, in a frame of its own.
    static void PressMessageButton(TestGameManager& game) {
        Frame();
        Overlay(game).messageButton->OnPressed(nullptr);
    }
};

// Takes an opaque and a half-transparent token and releases them in the order they were taken.
// That leaves the weaker token as the last holder, the case in which opacity could wrongly drop.
TEST_F(OverlayPanelsTest, TheBusyOverlayShowsFromTheFirstTokenToTheLastAndStaysSolidOnceSolid) {
    TestGameManager& game = Ready();
    EXPECT_TRUE(BusyCanvasDisabled(game)) << "hidden when set up";
    // Half-transparent is the starting look. An opaque token raises it, and Solid() reports that
    // below.
    EXPECT_FLOAT_EQ(BusyAlpha(game), 0.5f);

    const Engine::Ref<Engine::SceneObject> canvas = Find(*game.LoadedBusyPanel(), "Canvas");
    ASSERT_TRUE(canvas);
    // The overlay's data is already hidden here, but the canvas object takes over that state only
    // during a step.
    Frame();
    EXPECT_FALSE(canvas->activeSelf()) << "the view follows the hidden overlay";

    // The opaque token comes first, so the lighter one taken next has the chance to undo both the
    // opacity and the message. It must change neither: Solid() stays true and the text stays
    // "Saving".
    const auto solid = game.SetBusy(true, "Saving");
    const auto light = game.SetBusy(false);
    Frame();
    EXPECT_TRUE(canvas->activeSelf()) << "and shows it again";
    EXPECT_TRUE(game.Busy());
    EXPECT_FALSE(BusyCanvasDisabled(game));
    EXPECT_TRUE(game.LoadedBusyPanel()->Solid()) << "a later half-transparent token keeps it opaque";
    EXPECT_EQ(Busy(game).messageText->AssignedText(), "Saving") << "a text without translation shows as it is";

    // The token that asked for opacity is gone after this, yet the overlay stays opaque. Opacity
    // is reset only when the last token goes, so the background does not change under a player who
    // is still waiting.
    solid->Dispose();
    EXPECT_FALSE(BusyCanvasDisabled(game)) << "one token is still held";
    EXPECT_TRUE(game.LoadedBusyPanel()->Solid());
    light->Dispose();
    EXPECT_FALSE(game.Busy());
    EXPECT_TRUE(BusyCanvasDisabled(game));
    EXPECT_FALSE(game.LoadedBusyPanel()->Solid());
    EXPECT_EQ(Busy(game).messageText->AssignedText(), "") << "the message is cleared";

    // A second dispose only re-applies the hidden state; a dropped token disposes itself.
    light->Dispose();
    // Were a repeated dispose counted as one more release, the scoped token taken next could fail
    // to show the overlay. That token is never disposed by hand, so leaving its block is what has
    // to hide the overlay again.
    EXPECT_TRUE(BusyCanvasDisabled(game));
    { const auto scoped = game.SetBusy(false); EXPECT_FALSE(BusyCanvasDisabled(game)); }
    EXPECT_TRUE(BusyCanvasDisabled(game));
}

// Covers the gap between the manager's start and the arrival of its panels. A token taken in that
// gap has no view to change, so its state has to be kept and applied on load.
TEST_F(OverlayPanelsTest, ABusyTokenTakenBeforeThePanelLoadedShowsWhenItLoads) {
    // Start() is used instead of Ready() because Ready() would step until the panels are there,
    // and the early token could no longer be taken.
    TestGameManager& game = Start();
    ASSERT_FALSE(game.LoadedBusyPanel()) << "taken before the scene's assets";
    const auto token = game.SetBusy(true, "Saving");
    // The token stays held across the whole load. The overlay must come up visible, opaque and
    // with its message, although SetBusy is not called again.
    StepUntil([&game] { return game.LoadCompleted(); });
    ASSERT_TRUE(game.LoadedBusyPanel());
    EXPECT_FALSE(BusyCanvasDisabled(game));
    EXPECT_TRUE(game.LoadedBusyPanel()->Solid());
    EXPECT_EQ(Busy(game).messageText->AssignedText(), "Saving");
    token->Dispose();
    EXPECT_TRUE(BusyCanvasDisabled(game));
}

// Keeps the wanted volume and the audible volume apart. The wanted one goes 0.8, then 0.3, while
// the audible one goes 0.8, 0, 0, 0.3. Ending the mute restores the latest wanted value and not
// the one from before the mute.
TEST_F(OverlayPanelsTest, TheListenerIsSilentWhileAMuteTokenIsHeldAndThenTakesTheLatestVolume) {
    TestGameManager& game = Ready();
    game.SetSoundVolume(0.8f);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.8f);
    const auto first = game.MuteSound();
    const auto second = game.MuteSound();
    EXPECT_TRUE(game.SoundMuted());
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.0f);
    game.SetSoundVolume(0.3f);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.0f) << "nothing audible changes while muted";
    first->Dispose();
    // The second dispose of the same token must not release the hold of the other one, or the
    // sound would come back while "second" is still muting.
    first->Dispose();
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.0f) << "one token is still held";
    second->Dispose();
    EXPECT_FALSE(game.SoundMuted());
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.3f);
    // A refused value must leave the state alone, so the volume set before, 0.3, is read back
    // after the exception.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { game.SetSoundVolume(-1.0f); },
                                                                   "The sound volume is a finite number, 0 or more.");
    EXPECT_FLOAT_EQ(game.SoundVolume(), 0.3f);

    // A manager that shuts down while muted gives the volume back.
    const auto held = game.MuteSound();
    // The token is still held here. The listener's volume does not belong to the manager, so a
    // zero left behind would silence whatever runs after it.
    game.Shutdown();
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 0.3f);
}

// Two messages are shown before any press. The box displays the later one, but the completion of
// the replaced one is kept, so no caller is left waiting for a message the player never closed.
TEST_F(OverlayPanelsTest, TheMessageBoxRunsEveryWaitingCompletionOnceAndKeepsAFollowUpShownFromOne) {
    TestGameManager& game = Ready();
    BasicTemplateGameManager::OverlayPanel& overlay = *game.LoadedOverlayPanel();
    EXPECT_TRUE(Overlay(game).bannerBackgroundImage->disabled.Value()) << "the banner background starts hidden";
    std::vector<std::string> log;
    overlay.ShowMessage("loc_first_title", "First body", "loc_ok", Engine::Action<>([&log] { log.push_back("first"); }));
    // This completion opens another message while the press is still being handled. It captures
    // the overlay by reference, which holds because the panel outlives every press in the test.
    overlay.ShowMessage("loc_second_title", "Second body", "loc_ok", Engine::Action<>([&log, &overlay] {
                            log.push_back("second");
                            overlay.ShowMessage("loc_follow_title", "Follow-up", "loc_ok", Engine::Action<>([&log] { log.push_back("follow-up"); }));
                        }));
    EXPECT_TRUE(MessageShown(game));
    Frame();
    EXPECT_TRUE(Find(overlay, "Message")->activeSelf()) << "the message box object shows";
    EXPECT_EQ(Overlay(game).messageTitleText->AssignedText(), "loc_second_title");
    EXPECT_EQ(Overlay(game).messageBodyText->AssignedText(), "Second body");

    // The order matters inside this press. If the box were hidden after the completions had run,
    // the follow-up shown by the second one would vanish at once and its own completion would
    // never be reached.
    PressMessageButton(game);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"})) << "both completions at the one press";
    EXPECT_TRUE(MessageShown(game)) << "the follow-up message is up";
    EXPECT_EQ(Overlay(game).messageBodyText->AssignedText(), "Follow-up");

    PressMessageButton(game);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "follow-up"}));
    EXPECT_FALSE(MessageShown(game));
    // No completion is waiting any more, so this press must add nothing: the log stays at three
    // entries.
    PressMessageButton(game);
    EXPECT_EQ(log.size(), 3u) << "each completion runs once";

    game.DebugShowTestMessage(true);
    EXPECT_TRUE(MessageShown(game));
    EXPECT_EQ(Overlay(game).messageTitleText->AssignedText(), "Test Message");
    EXPECT_EQ(Overlay(game).messageBodyText->AssignedText(), "This is a debug test message");
    game.DebugHideTestMessage(true);
    EXPECT_FALSE(MessageShown(game));
}

// The range leaves out the previous version and includes the current one. From 0.0.8 to 0.0.9 only
// the 0.0.9 entry is listed, and from 0.0.8 to 0.1.0 both later entries are, with 0.1.0 first.
TEST_F(OverlayPanelsTest, TheChangelogFormatsTheEntriesAfterTheStoredVersionNewestFirst) {
    TestGameManager& game = Ready();
    const BasicTemplateGameManager::OverlayPanel& overlay = *game.LoadedOverlayPanel();
    ASSERT_TRUE(overlay.Changelog) << "metadata_changelog reached the overlay";
    // The expected strings fix the exact markup: a smaller, faded version line, the full alpha
    // restored before the body, one break between the lines of an entry and two after it. The
    // entry for 0.0.9 has two lines and so shows the single break between them.
    const std::string v010 = "<size=75%><alpha=#7f>v0.1.0<alpha=#ff></size><br>Buses, new destinations and planes, gem upgrades and a second "
                             "world to build.<br><br>";
    const std::string v009 = "<size=75%><alpha=#7f>v0.0.9<alpha=#ff></size><br>Passport control, the baggage carousel and arrivals "
                             "boards.<br>Earnings while you are away.<br><br>";
    const std::string v008 = "<size=75%><alpha=#7f>v0.0.8<alpha=#ff></size><br>Security lanes and the departure gate open for the first "
                             "passengers.<br><br>";
    struct Row {
        const char* previous;
        const char* current;
        // An empty text stands for "nothing new". Both FormatChangelog and ChangelogAvailable must
        // then return false.
        std::string text;
    };
    // The last row has a newer current version but no entry above 0.1.0. A version change alone
    // therefore does not make a changelog available.
    const std::vector<Row> rows = {
        {"0", "1.0.1", v010 + v009 + v008},
        {"0.0.8", "0.1.0", v010 + v009},
        {"0.0.8", "0.0.9", v009},
        {"0.1.0", "1.0.1", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.previous) + " to " + row.current);
        // The output starts with other content, so the comparison below also proves that it is
        // replaced, and emptied when there is nothing to list.
        std::string text = "left over";
        EXPECT_EQ(overlay.FormatChangelog(Version(row.previous), Version(row.current), text), !row.text.empty());
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(overlay.ChangelogAvailable(Version(row.previous), Version(row.current)), !row.text.empty());
    }
}

// Follows the stored version through one showing. It is "0" before, still "0" while the message is
// open, and the running version after the press. From then on the range of new entries is empty.
TEST_F(OverlayPanelsTest, TheChangelogShowsOncePerVersion) {
    TestGameManager& game = Ready();
    const Version running(Kestrune::ApplicationHelper::BundleVersion());
    EXPECT_EQ(game.ChangelogVersionNumber(), Version("0")) << "a later session without a stored version";
    ASSERT_TRUE(game.ChangelogAvailable());

    int completed = 0;
    game.ShowChangelog(Engine::Action<>([&completed] { ++completed; }));
    EXPECT_TRUE(MessageShown(game));
    EXPECT_EQ(Overlay(game).messageTitleText->AssignedText(), "What's new") << "translated title key";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(game.ChangelogVersionNumber(), Version("0")) << "stored only when the player closes it";
    // Closing the box is the one step that both runs the completion and stores the version. A
    // player who leaves with the message still open has not used up the changelog.
    PressMessageButton(game);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(game.ChangelogVersionNumber(), running);
    EXPECT_FALSE(game.ChangelogAvailable());

    // Nothing new: no message, the completion at once.
    game.ShowChangelog(Engine::Action<>([&completed] { ++completed; }));
    // The count rises from 1 to 2 without a press. A caller can continue from the completion in
    // both cases and need not ask first whether there is anything to show.
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(MessageShown(game));
}

TEST_F(OverlayPanelsTest, TheChangelogWithoutALoadedOverlayCompletesAtOnce) {
    // Only started, not stepped to the first playable frame, so the overlay panel has not arrived
    // yet.
    TestGameManager& game = Start();
    ASSERT_FALSE(game.LoadedOverlayPanel());
    int completed = 0;
    game.ShowChangelog(Engine::Action<>([&completed] { ++completed; }));
    EXPECT_EQ(completed, 1) << "no caller waits for a panel that is not there";
    EXPECT_FALSE(game.ChangelogAvailable());
    // Storing the running version here would mark the entries as seen although no message was up,
    // and they would not be offered later.
    EXPECT_EQ(game.ChangelogVersionNumber(), Version("0")) << "nothing was seen, nothing stored";
}

TEST_F(OverlayPanelsTest, AFirstSessionCountsTheRunningVersionsChangelogAsSeen) {
    // Has to happen before Ready(), because the start decides from this key whether the session is
    // the first. With the key left in place the stored version reads as "0", as in the tests
    // above.
    store.DeleteKey(Template::BaseTemplateInitialiser::LaunchedKey);
    TestGameManager& game = Ready();
    EXPECT_EQ(game.ChangelogVersionNumber(), Version(Kestrune::ApplicationHelper::BundleVersion()));
    EXPECT_FALSE(game.ChangelogAvailable());
}

} // namespace
