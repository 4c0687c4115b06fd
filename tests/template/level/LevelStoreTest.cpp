// The store panel "uiscene_store" through the level test game: its pages, the selection of owned
// products, the individual-price purchase, the random unlock on unscaled time, the rewarded-advert
// button, the way back to the main menu, and the input block released on every road.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LevelGameFixture.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "template/level/TemplateGameManagerStore.h"

namespace {

using namespace LevelTesting;
using StoreTesting::ClassSetting;
using StoreTesting::PageMode;
using StoreTesting::ProductRow;
using StoreTesting::TestStore;
using ProductClass = Template::TemplateStoreManager::ProductClass;
using ProductState = Manager::StoreProductState;
using Panel = Manager::StorePanel;
using Animate = Kestrune::Ui::UiDataStorageNodeAnimate;

// The "(unset)" result lets a comparison fail with a readable message instead of reading a text
// that was not assigned.
std::string Key(const Kestrune::Ui::UiDataStorageNodeText& text) { return text.text.Assigned() ? text.text.Value()->Key() : "(unset)"; }

// Fixture for the store tests. Ready starts the game with a store, Open brings the panel through
// its play-in, and Show then reports a page, since the page texts and the purchase button depend
// on the page shown. Store, StateOf and Press dereference what they find, so they need a started
// store and a product that has a cell.
class LevelStore : public LevelGameFixture {
protected:
    /// The game at its main menu with a store that `configure` set up.
    LevelTestGame& Ready(std::function<void(TestStore&)> configure) {
        // The switches are set before StartToScene because the store is created and configured in
        // the course of start-up.
        Play::withStore = true;
        Play::configureStore = std::move(configure);
        LevelTestGame& game = StartToScene();
        EXPECT_TRUE(game.OpenMainMenu()) << "the store opens from the main menu";
        return game;
    }
    TestStore& Store() const { return *initialiser->Store(); }
    bool Blocked() const { return Game().TemplateUiManager()->InputBlocked(); }

    /// Opens the store on the class's page and steps through its play-in.
    Panel& Open(LevelTestGame& game, ProductClass productClass) {
        // The two callbacks write to the log, where Count later shows how often a visit was loaded
        // or closed.
        game.LoadStore(productClass, Engine::Action<>([] { Play::log.push_back("store loaded"); }),
                       Engine::Action<>([] { Play::log.push_back("store closed"); }));
        Frames(2);
        EXPECT_TRUE(game.OpenStore()) << "the store is open";
        Panel& panel = *game.OpenStore();
        // The lengths have to be in place before stepping: input stays blocked until the play-in
        // has run its time, and no view supplies that time here. At 0.25 s the animation needs
        // about 15 frames, well inside the limit of 60.
        GiveLengths(panel);
        StepUntil([this] { return !Blocked(); }, 60);
        return panel;
    }
    /// What the panel's views would tell its clocks: how long their animations are.
    static void GiveLengths(Panel& panel) {
        // Either node may be missing, hence TryGet and the null test. A recycled panel keeps the
        // lengths from an earlier visit, so those already set are skipped.
        for (Animate* animate : {panel.PanelData->rootAnimate.TryGet(), panel.PanelData->purchaseEffectAnimation.TryGet()})
            if (animate && !animate->HasHadEssentialValuesSet()) animate->SetAnimationTimeValues(0.25f);
    }
    /// The paged view reports that it shows `page`.
    static void Show(Panel& panel, int page) { panel.PanelData->productsPageSnap->RegisterInstance("pages", page, panel.PageCount(), 0); }
    ProductState StateOf(Panel& panel, const std::string& id) const { return panel.Cell(Store().Find(id))->StateSelector->CurrentState(); }
    /// A press in a frame of its own: a button takes one press a frame.
    static void Tap(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton>& button) {
        Frames(1);
        button->OnPressed(nullptr);
    }
    void Press(Panel& panel, const std::string& id) const { Tap(panel.Cell(Store().Find(id))->Button); }
    static bool PurchaseEnabled(Panel& panel) { return panel.PanelData->purchaseButton->pressEnabled.Value(); }
    /// The "Store_Opened" events so far (held or sent), as their class.
    std::vector<std::string> StoresOpened() const {
        // An event sits either in the manager's cache or among the calls already sent, so both are
        // searched. A cached event gives its class by key; for a sent call the last argument is
        // taken, once for each argument containing the event name.
        std::vector<std::string> classes;
        for (const auto& event : initialiser->AnalyticsManager()->CachedEvents())
            if (event.Name == "Store_Opened") classes.push_back(event.Data->at("Product_Class").ToString());
        for (const Engine::AnalyticsSdk::Call& call : Engine::AnalyticsSdk::Events())
            for (const std::string& argument : call.arguments)
                if (argument.find("Store_Opened") != std::string::npos) classes.push_back(call.arguments.back());
        return classes;
    }
    static int Count(const std::string& entry) { return static_cast<int>(std::count(Play::log.begin(), Play::log.end(), entry)); }
    /// Products "<prefix>1" .. "<prefix>N" of a class.
    static std::vector<ProductRow> Rows(const std::string& prefix, int count, ProductClass productClass, std::int32_t cost = 0) {
        std::vector<ProductRow> rows;
        // Numbering starts at 1, so Rows("b", 3, ...) gives b1, b2 and b3, none of them purchased.
        for (int index = 1; index <= count; ++index) rows.push_back({prefix + std::to_string(index), productClass, false, cost});
        return rows;
    }
};

// ---- Pages ----

TEST_F(LevelStore, ElevenNinePerPageProductsThenThreeFourPerPageMakeThreePagesOfOneClassEach) {
    // A class cost of 0 switches Premium to individual prices, here 50 a product. Basic keeps its
    // class price of 100 and its nine products a page, so the two pricing styles can be compared
    // in one store.
    LevelTestGame& game = Ready([](TestStore& store) {
        store.settings[ProductClass::Premium].pageMode = PageMode::Four;
        store.settings[ProductClass::Premium].cost = 0;
        store.rows = Rows("b", 11, ProductClass::Basic);
        for (ProductRow row : Rows("p", 3, ProductClass::Premium, 50)) store.rows.push_back(row);
        store.rows[0].preview = true;
    });
    Panel& panel = Open(game, ProductClass::Basic);
    ASSERT_EQ(panel.PageCount(), 3);
    // Eleven Basic products split into 9 and 2. The three Premium ones start a page of their own
    // although the second Basic page still has seven free places, because a page holds a single
    // class.
    const std::vector<std::pair<ProductClass, std::size_t>> pages{{ProductClass::Basic, 9}, {ProductClass::Basic, 2}, {ProductClass::Premium, 3}};
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(panel.PageClass(page), pages[static_cast<std::size_t>(page)].first) << "page " << page;
        EXPECT_EQ(panel.PageProducts(page).size(), pages[static_cast<std::size_t>(page)].second) << "page " << page;
    }
    EXPECT_EQ(panel.PageProducts(1).front()->Id, "b10") << "products keep their order across pages";
    EXPECT_EQ(panel.PageProducts(2).front()->Id, "p1");
    EXPECT_EQ(panel.PanelData->pageListX9->Count(), 2) << "pages are clones of their class's page archetype";
    EXPECT_EQ(panel.PanelData->pageListX4->Count(), 1);
    EXPECT_EQ(panel.Page(1)->Count(), 2) << "each page lists its cells";

    // A class price: the footer shows the name; individual prices: the price, and the name above it.
    const auto cellText = [&](int page, const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& archetype) {
        // The panel's archetype node serves as the lookup key: FindNode returns the node of this
        // cell that corresponds to it, so the text read belongs to the first cell of the page and
        // not to the archetype.
        auto* cell = dynamic_cast<Kestrune::Ui::UiDataStorageNodeCell*>(panel.Page(page)->nodeList.front().TryGet());
        return Key(*cell->FindNode<Kestrune::Ui::UiDataStorageNodeText>(archetype));
    };
    const auto headerShown = [&](int page) {
        auto* cell = dynamic_cast<Kestrune::Ui::UiDataStorageNodeCell*>(panel.Page(page)->nodeList.front().TryGet());
        return cell->FindNode<Kestrune::Ui::UiDataStorageNodeSelectorToggle>(panel.PanelData->productHeaderSelector)->CurrentBooleanState();
    };
    EXPECT_EQ(cellText(0, panel.PanelData->productFooter), "name_b1");
    EXPECT_FALSE(headerShown(0));
    EXPECT_EQ(cellText(2, panel.PanelData->productFooter), "{currency_symbol}50");
    EXPECT_EQ(cellText(2, panel.PanelData->productHeader), "name_p1");
    EXPECT_TRUE(headerShown(2));

    EXPECT_EQ(StateOf(panel, "b1"), ProductState::Unpurchased);
    // Only b1 was given a preview, and it is still unpurchased, so it shows the preview icon while
    // b2 falls back to the normal one.
    EXPECT_EQ(panel.Cell(Store().Find("b1"))->Image->sprite.Value(), Store().previewIcon) << "the preview while not purchased";
    EXPECT_EQ(panel.Cell(Store().Find("b2"))->Image->sprite.Value(), Store().icon) << "the icon when there is no preview";
    EXPECT_EQ(Count("store loaded"), 1);

    // The page texts follow the page shown.
    Show(panel, 2);
    EXPECT_EQ(Key(*panel.PanelData->purchaseText), "BUY NOW");
    EXPECT_EQ(Key(*panel.PanelData->productSelectText), "SELECT title_Premium");
    EXPECT_FALSE(panel.PanelData->costSelector->CurrentBooleanState()) << "individual prices show no class cost";
    // Going back to page 0 proves that the texts are rewritten on each page change, including the
    // class cost that the Premium page had hidden.
    panel.PanelData->productsPageSnap->RegisterInstance("pages", 0, 3, 0);
    EXPECT_EQ(Key(*panel.PanelData->purchaseText), "UNLOCK RANDOM");
    EXPECT_EQ(Key(*panel.PanelData->pageTitle), "title_Basic");
    EXPECT_EQ(Key(*panel.PanelData->pageSubtitle), "subtitle_Basic");
    EXPECT_TRUE(panel.PanelData->costSelector->CurrentBooleanState());
    EXPECT_EQ(panel.PanelData->cost->Number(), 100);
}

TEST_F(LevelStore, APageModeOutsideNineAndFourKeepsTheStoreClosed) {
    LevelTestGame& game = Ready([](TestStore& store) {
        // The cast forces a value outside the two page modes. The store must refuse before it
        // takes the menu's place or blocks input, or the player would be left with neither screen.
        store.settings[ProductClass::Basic].pageMode = static_cast<PageMode>(7);
        store.rows = {{"b1"}};
    });
    game.LoadStore(ProductClass::Basic, nullptr, nullptr);
    Frames(2);
    EXPECT_FALSE(game.OpenStore());
    EXPECT_TRUE(game.OpenMainMenu()) << "the menu stays";
    EXPECT_FALSE(Blocked());
}

TEST_F(LevelStore, ProductClassPageIsTheFirstWithAnUnpurchasedProductTheLastWhenAllAreBoughtZeroWithoutPages) {
    LevelTestGame& game = Ready([](TestStore& store) {
        store.rows = Rows("b", 11, ProductClass::Basic);
        // The first nine Basic products fill page 0 and are all owned, which leaves b10 and b11 on
        // page 1. The ten owned Environment products take pages 2 and 3, making four pages in all.
        for (int index = 0; index < 9; ++index) store.rows[static_cast<std::size_t>(index)].prePurchased = true;
        for (ProductRow row : Rows("e", 10, ProductClass::Environment)) {
            row.prePurchased = true;
            store.rows.push_back(row);
        }
    });
    Panel& panel = Open(game, ProductClass::Environment);
    ASSERT_EQ(panel.PageCount(), 4);
    EXPECT_EQ(panel.ProductClassPage(ProductClass::Basic), 1) << "page 0 is all bought";
    EXPECT_EQ(panel.ProductClassPage(ProductClass::Environment), 3) << "all bought: the class's last page";
    EXPECT_EQ(panel.ProductClassPage(ProductClass::Special), 0) << "no pages";
    EXPECT_EQ(panel.PanelData->productsPageSnap->targetPage.Value(), 3) << "opened on the requested class's page";

    Show(panel, 3);
    // Enabling needs two things: enough currency and something left to unlock. Page 3 fails the
    // second, page 1 meets both, and the bounce and the badge follow the same decision.
    EXPECT_FALSE(PurchaseEnabled(panel)) << "nothing left to unlock, though the currency covers the class";
    EXPECT_EQ(panel.PanelData->purchaseBounce->animation.Value(), Template::UiDataStorageNodeBounce::Animation::None);
    EXPECT_FALSE(panel.PanelData->purchaseBadgeSelector->CurrentBooleanState());
    panel.PanelData->productsPageSnap->RegisterInstance("pages", 1, panel.PageCount(), 0);
    EXPECT_TRUE(PurchaseEnabled(panel)) << "250 covers the class cost of 100";
    EXPECT_EQ(panel.PanelData->purchaseBounce->animation.Value(), Template::UiDataStorageNodeBounce::Animation::Attract);
    EXPECT_TRUE(panel.PanelData->purchaseBadgeSelector->CurrentBooleanState());
}

TEST_F(LevelStore, AGameWithoutAStoreRefusesToOpenOne) {
    LevelTestGame& game = StartToScene();
    // The refusal comes before any side effect, which the checks after it confirm: the menu is
    // still open and time still runs.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { game.LoadStore(ProductClass::Basic, nullptr, nullptr); },
                                                                 "The store cannot open: the game has no store manager");
    EXPECT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "no pause taken";
}

// ---- Selection and individual prices ----

TEST_F(LevelStore, PressingAnOwnedProductOfASingleClassSelectsItAndDeselectsTheOther) {
    LevelTestGame& game = Ready([](TestStore& store) { store.rows = {{"a", ProductClass::Basic, true}, {"b", ProductClass::Basic, true}, {"c"}}; });
    Panel& panel = Open(game, ProductClass::Basic);
    Show(panel, 0);
    EXPECT_EQ(StateOf(panel, "a"), ProductState::Selected) << "the store's selection pass chose the first owned";
    EXPECT_EQ(StateOf(panel, "b"), ProductState::Purchased);
    EXPECT_FALSE(panel.Changed());

    // In a class with single selection, choosing b has to deselect a in the same press, in the
    // products as well as in the cells. The change also marks the visit as changed, which decides
    // about the notification on leaving.
    Press(panel, "b");
    EXPECT_TRUE(Store().Find("b")->Selected());
    EXPECT_FALSE(Store().Find("a")->Selected());
    EXPECT_EQ(StateOf(panel, "a"), ProductState::Purchased);
    EXPECT_EQ(StateOf(panel, "b"), ProductState::Selected);
    EXPECT_TRUE(panel.Changed());
    Press(panel, "c");
    EXPECT_EQ(StateOf(panel, "c"), ProductState::Unpurchased) << "a class price is not bought by pressing a cell";
    EXPECT_FALSE(Store().Find("c")->Purchased());
}

TEST_F(LevelStore, AnIndividualPriceIsBoughtBySelectingTheProductThenBuyNow) {
    LevelTestGame& game = Ready([](TestStore& store) {
        store.settings[ProductClass::Premium].cost = 0;
        store.rows = {{"p50", ProductClass::Premium, false, 50},
                      {"p150", ProductClass::Premium, false, 150},
                      {"p300", ProductClass::Premium, false, 300}};
    });
    Panel& panel = Open(game, ProductClass::Premium);
    Show(panel, 0);
    Template::UiDataPanelStore& nodes = *panel.PanelData;
    EXPECT_FALSE(PurchaseEnabled(panel)) << "nothing chosen yet";
    EXPECT_TRUE(nodes.productSelectSelector->CurrentBooleanState());
    // The badge counts affordable prices rather than products: 50 and 150 fit within 250, 300 does
    // not.
    EXPECT_EQ(nodes.purchaseBadgeText->Number(), 2) << "two prices within 250";

    // With individual prices a press on an unowned cell only marks it as the choice. The currency
    // is untouched until the purchase button is pressed.
    Press(panel, "p150");
    EXPECT_EQ(StateOf(panel, "p150"), ProductState::Highlighted);
    EXPECT_TRUE(PurchaseEnabled(panel));
    EXPECT_FALSE(nodes.productSelectSelector->CurrentBooleanState());
    Tap(nodes.purchaseButton);
    EXPECT_TRUE(Store().Find("p150")->Purchased());
    // 250 less the price of 150. The displayed number animates between those two amounts, so its
    // start and target are checked instead of a momentary value.
    EXPECT_EQ(Store().Currency(), 100);
    EXPECT_EQ(nodes.currency->TargetValue(), 100) << "the currency counts down to what is left";
    EXPECT_EQ(nodes.currency->StartValue(), 250);
    EXPECT_EQ(StateOf(panel, "p150"), ProductState::Selected);
    // The choice is cleared after a purchase, so a further press on the button has no product left
    // to buy.
    EXPECT_FALSE(panel.PurchaseProduct());
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(panel.Changed());
    EXPECT_TRUE(nodes.purchaseEffectTransform->IsInFollowMode()) << "the effect follows the bought cell";
    EXPECT_EQ(nodes.purchaseEffectBounce->animation.Value(), Template::UiDataStorageNodeBounce::Animation::Highlight);
    // Reports the end of the bounce directly instead of stepping frames. Finishing has to detach
    // the effect from the cell and clear the animation, leaving both free for the next purchase.
    nodes.purchaseEffectBounce->OnFinished();
    EXPECT_FALSE(nodes.purchaseEffectTransform->IsInFollowMode());
    EXPECT_FALSE(nodes.purchaseEffectBounce->animation.Assigned());

    // Refused: the currency no longer covers the choice.
    Press(panel, "p300");
    EXPECT_FALSE(PurchaseEnabled(panel)) << "100 does not cover 300";
    TestSupport::RecordingLogHandler log;
    {
        const auto installed = log.Install();
        // Tap calls the button's handler even though the button is disabled, so this reaches the
        // purchase's own check of the currency. The exception ends up in the log instead of
        // reaching the test, and the block and the currency must be as before.
        Tap(nodes.purchaseButton);
    }
    EXPECT_EQ(log.Texts(Engine::LogType::Exception), (std::vector<std::string>{"InvalidOperationException: Cannot afford product"}));
    EXPECT_FALSE(Store().Find("p300")->Purchased());
    EXPECT_EQ(Store().Currency(), 100);
    EXPECT_FALSE(Blocked()) << "a refused purchase gives the input back";
    EXPECT_EQ(panel.PurchaseProduct(), Store().Find("p300")) << "the choice stays";
}

TEST_F(LevelStore, APurchaseEffectPlaysInShowsTheEffectObjectAndPlaysOutOnItsButton) {
    LevelTestGame& game = Ready([](TestStore& store) {
        store.settings[ProductClass::Premium].cost = 0;
        // With showEffect set, a purchase opens an overlay that has its own play-in and play-out,
        // in place of the bounce alone.
        store.settings[ProductClass::Premium].showEffect = true;
        store.effectObject = Engine::DataObject::CreateInstance<Engine::SceneObjectTemplate>();
        store.rows = {{"p50", ProductClass::Premium, false, 50}};
    });
    Panel& panel = Open(game, ProductClass::Premium);
    Show(panel, 0);
    Template::UiDataPanelStore& nodes = *panel.PanelData;
    Press(panel, "p50");
    Tap(nodes.purchaseButton);
    EXPECT_TRUE(nodes.purchaseEffectSelector->CurrentBooleanState());
    EXPECT_EQ(Key(*nodes.puchaseEffectProductText), "name_p50");
    EXPECT_EQ(nodes.purchaseEffectImage->sprite.Value(), Store().icon);
    // The effect object is looked for once the play-in has reached its end, since that is when the
    // overlay puts it in place.
    StepUntil([&] { return nodes.purchaseEffectAnimation->AnimateState() == Animate::State::End; }, 60);
    ASSERT_TRUE(nodes.purchaseEffectArchetype->archetype.Assigned());
    EXPECT_EQ(nodes.purchaseEffectArchetype->archetype.Value(), Store().effectObject);
    Tap(nodes.purchaseEffectButton);
    // The second press falls into the play-out started by the first and must not restart or
    // disturb it.
    Tap(nodes.purchaseEffectButton);
    StepUntil([&] { return !nodes.purchaseEffectSelector->CurrentBooleanState(); }, 60);
    EXPECT_FALSE(nodes.purchaseEffectSelector->CurrentBooleanState());
    EXPECT_FALSE(nodes.purchaseEffectArchetype->archetype.Assigned()) << "the effect object is removed";
}

// ---- Random unlock ----

struct UnlockRow {
    // The number of unowned products decides how the unlock runs. GoogleTest finds PrintTo through
    // the argument's type and prints the row's name in its messages.
    const char* name;
    int products;
    friend void PrintTo(const UnlockRow& row, std::ostream* out) { *out << row.name; }
};

class LevelStoreUnlock : public LevelStore, public ::testing::WithParamInterface<UnlockRow> {};

TEST_P(LevelStoreUnlock, RunsOnUnscaledTimeWhileTheStoreIsPausedAndBuysThePickOneSecondAfterTheRun) {
    const int products = GetParam().products;
    LevelTestGame& game = Ready([products](TestStore& store) {
        // One product more than the candidates is created and the first is owned already. For five
        // candidates that gives b1 to b6 with b1 out of the draw, so a pick of an owned product
        // would be noticed.
        store.rows = Rows("b", products + 1, ProductClass::Basic);
        store.rows.front().prePurchased = true;
        // A fixed seed makes the picks the same on every run.
        store.SeedRandom(11);
    });
    Panel& panel = Open(game, ProductClass::Basic);
    Show(panel, 0);
    // With the time scale at 0, scaled time stands still. Any progress in the loop below therefore
    // has to come from the unscaled clock.
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f) << "the store holds the menu's pause";
    ASSERT_TRUE(PurchaseEnabled(panel));
    std::vector<std::string> candidates;
    for (const auto& product : panel.PageProducts(0))
        if (!product->Purchased()) candidates.push_back(product->Id);
    const auto highlighted = [&] {
        std::vector<std::string> ids;
        for (const std::string& id : candidates)
            if (StateOf(panel, id) == ProductState::Highlighted) ids.push_back(id);
        return ids;
    };

    Tap(panel.PanelData->purchaseButton);
    EXPECT_TRUE(panel.UnlockRunning());
    EXPECT_TRUE(Blocked());
    std::vector<int> steps;
    // A candidate must be highlighted by the press itself, before any frame has passed; at(0)
    // throws if there is none.
    std::string shown = highlighted().at(0);
    int boughtAt = 0;
    // 360 frames are 6 s at 60 frames a second, one second more than the longest expected unlock,
    // so a stuck unlock ends the loop with boughtAt still 0.
    for (int frame = 1; frame <= 360 && boughtAt == 0; ++frame) {
        Frames(1);
        const std::vector<std::string> now = highlighted();
        // While the unlock runs, the highlighted cell is recorded. On the frame where it stops,
        // that cell has become Selected, so shown deliberately keeps the last highlight for
        // comparison with the product bought.
        if (panel.UnlockRunning()) {
            ASSERT_EQ(now.size(), 1u) << "one highlighted cell at frame " << frame;
            if (now[0] != shown) steps.push_back(frame);
            shown = now[0];
        } else {
            boughtAt = frame;
        }
    }
    const double seconds = boughtAt / 60.0;
    // Several candidates take 4 s of stepping plus 1 s on the final pick. A single candidate has
    // nothing to step through and needs just the 1 s. The tolerance of 0.05 s equals three frames.
    EXPECT_NEAR(seconds, products < 2 ? 1.0 : 5.0, 0.05) << "bought at frame " << boughtAt;
    EXPECT_TRUE(Store().Find(shown)->Purchased()) << "the last highlighted product is the one bought";
    EXPECT_EQ(StateOf(panel, shown), ProductState::Selected);
    EXPECT_EQ(Store().Currency(), 150);
    EXPECT_FALSE(Blocked());
    if (products < 2) {
        EXPECT_TRUE(steps.empty()) << "a single product stays highlighted";
    } else {
        ASSERT_FALSE(steps.empty());
        // 0.075 s is 4.5 frames, so the first step can fall on frame 4 or 5.
        EXPECT_GE(steps.front(), 4) << "the first step comes after 0.075 s";
        EXPECT_LE(steps.front(), 5);
        // Steps lengthen by 0.075 s per second: about 21 in 4 s, none after the run.
        EXPECT_GE(steps.size(), 18u);
        EXPECT_LE(steps.size(), 23u);
        // The run ends after 4 s, which is frame 240, with one frame of slack. During the last
        // second the pick stays put.
        EXPECT_LE(steps.back(), 241);
        // The step length grows from 0.075 s towards 0.375 s at the end of the run, so the last
        // gap in frames must exceed the first.
        EXPECT_GT(steps.back() - steps[steps.size() - 2], steps[1] - steps[0]) << "later steps are longer";
    }
}

INSTANTIATE_TEST_SUITE_P(Candidates, LevelStoreUnlock, ::testing::Values(UnlockRow{"One", 1}, UnlockRow{"Several", 5}),
                         [](const ::testing::TestParamInfo<UnlockRow>& info) { return std::string(info.param.name); });

// ---- Rewarded advert ----

TEST_F(LevelStore, AWatchedRewardedAdvertAwardsTheRewardAndAFailedOneDisablesTheButton) {
    script->serviceAvailable = true;
    LevelTestGame& game = Ready([](TestStore& store) { store.rows = Rows("b", 3, ProductClass::Basic); });
    // The advert becomes available some frames after start-up. StepUntil gives up after 120
    // frames, so the assertion that follows is what stops the test if it never does.
    StepUntil([&game] { return game.CanShowAdvert(Manager::AdType::VideoReward); }, 120);
    ASSERT_TRUE(game.CanShowAdvert(Manager::AdType::VideoReward));
    Panel& panel = Open(game, ProductClass::Basic);
    Show(panel, 0);
    Template::UiDataPanelStore& nodes = *panel.PanelData;
    EXPECT_TRUE(nodes.rewardAvailableSelector->CurrentBooleanState());
    EXPECT_TRUE(nodes.rewardButton->pressEnabled.Value());
    EXPECT_EQ(nodes.reward->Number(), 25);

    Tap(nodes.rewardButton);
    // The reward arrives when the advert has finished, not with the press, so the test waits for
    // the currency to move from 250 to 275.
    StepUntil([this] { return Store().Currency() != 250; }, 120);
    EXPECT_EQ(Store().Currency(), 275);
    EXPECT_EQ(nodes.currency->TargetValue(), 275);
    // The offer is used up for this visit, which keeps the player from collecting the reward again
    // without reopening the store.
    EXPECT_FALSE(nodes.rewardButton->pressEnabled.Value());
    EXPECT_TRUE(panel.Changed());

    // The next visit offers it again; this time the advert fails.
    game.CloseStore();
    // CloseStore only starts the play-out; the panel has to be gone before the store can be opened
    // afresh.
    StepUntil([&game] { return !game.OpenStore(); }, 60);
    StepUntil([&game] { return game.CanShowAdvert(Manager::AdType::VideoReward); }, 120);
    Panel& again = Open(game, ProductClass::Basic);
    // nodes was taken from the first visit and still applies, because the store reopens with the
    // same recycled panel.
    EXPECT_TRUE(nodes.rewardButton->pressEnabled.Value());
    script->displayOutcome = Engine::MediationDisplayOutcome::Fails;
    // The altered script is handed over before the press, so that this advert loads normally but
    // fails when shown.
    Engine::MediationSdk::SetScript(*script);
    Tap(nodes.rewardButton);
    StepUntil([&] { return !nodes.rewardButton->pressEnabled.Value(); }, 120);
    EXPECT_FALSE(nodes.rewardButton->pressEnabled.Value());
    EXPECT_EQ(Store().Currency(), 275);
    // A failed advert awards nothing and so does not count as a change; the flag from the previous
    // visit must have been reset too.
    EXPECT_FALSE(again.Changed());
}

// ---- Leaving ----

TEST_F(LevelStore, BackingOutRestoresTheMainMenuReleasesThePauseAndNotifiesOnlyAfterAChange) {
    LevelTestGame& game = Ready([](TestStore& store) { store.rows = {{"a", ProductClass::Basic, true}, {"b", ProductClass::Basic, true}}; });
    // Read before the store opens, since the menu is gone afterwards and the panel has to carry
    // this state for the way back.
    const Manager::MenuState menuState = game.OpenMainMenu()->State();
    Panel& panel = Open(game, ProductClass::Basic);
    EXPECT_FALSE(game.OpenMainMenu()) << "the store takes the menu's place";
    ASSERT_TRUE(panel.menuState);
    EXPECT_EQ(*panel.menuState, menuState);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(StoresOpened().size(), 1u);

    // Back twice: one visit, one close.
    Tap(panel.PanelData->backButton);
    // Pressed while the first press is still playing out. The count of "store closed" below would
    // be 2 if this started a second close.
    Tap(panel.PanelData->backButton);
    EXPECT_TRUE(Blocked()) << "playing out";
    StepUntil([&game] { return !game.OpenStore(); }, 60);
    // The menu is loaded again after the store has gone and needs these frames to appear.
    Frames(2);
    EXPECT_FALSE(game.OpenStore());
    ASSERT_TRUE(game.OpenMainMenu());
    EXPECT_EQ(game.OpenMainMenu()->State(), menuState);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the store's pause is released";
    EXPECT_EQ(Count("store closed"), 1);
    EXPECT_EQ(Store().storeChanges, 0) << "nothing changed";
    EXPECT_FALSE(Blocked());

    // A second visit (the recycled panel) selects a product and leaves by dragging past the first page.
    Panel& again = Open(game, ProductClass::Basic);
    EXPECT_EQ(&again, &panel);
    Show(again, 0);
    Press(again, "b");
    // The last argument tells whether the finger is still down. The drag past the limit leaves the
    // store on release, so a player can still pull the page back.
    again.PanelData->productsPageSnap->DraggedOverLimit("pages", Engine::Vector2(-40.0f, 0.0f), true);
    EXPECT_TRUE(game.OpenStore()) << "not while the finger is down";
    again.PanelData->productsPageSnap->DraggedOverLimit("pages", Engine::Vector2(-40.0f, 0.0f), false);
    // The release has already begun the play-out, so this press competes with it; the visit must
    // still close and notify once.
    Tap(again.PanelData->backButton);
    StepUntil([&game] { return !game.OpenStore(); }, 60);
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu());
    // The total over both visits: the first changed nothing and added 0, the second selected b and
    // added 1.
    EXPECT_EQ(Store().storeChanges, 1) << "exactly one notification for the changed visit";
    EXPECT_EQ(Count("store closed"), 2);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

// ---- Input blocks ----

TEST_F(LevelStore, TheInputBlockIsReleasedOnEveryRoad) {
    LevelTestGame& game = Ready([](TestStore& store) {
        store.rows = Rows("b", 3, ProductClass::Basic);
        store.rows.push_back({"e1", ProductClass::Environment, true});
    });
    Template::TemplateUiManager& ui = *game.TemplateUiManager();

    // Closed in the middle of the play-in.
    game.LoadStore(ProductClass::Basic, nullptr, nullptr);
    Frames(2);
    ASSERT_TRUE(game.OpenStore());
    EXPECT_TRUE(Blocked()) << "playing in";
    // Closes the panel through the UI manager, past the store's own play-out. The play-in can no
    // longer finish and lift the block, so closing the panel has to do it.
    ui.Close(game.OpenStore());
    EXPECT_FALSE(Blocked());
    game.CloseStore();
    Frames(2);
    EXPECT_TRUE(game.OpenMainMenu()) << "a store closed from elsewhere still brings the menu back";

    // Closed in the middle of the play-out.
    Panel& panel = Open(game, ProductClass::Basic);
    game.CloseStore();
    EXPECT_TRUE(Blocked());
    // The same direct close, now during the play-out that CloseStore started and that holds the
    // block.
    ui.Close(game.OpenStore());
    EXPECT_FALSE(Blocked());
    game.CloseStore();
    Frames(2);

    // Closed in the middle of a random unlock: nothing is bought.
    Open(game, ProductClass::Basic);
    // panel still refers to the open store, since each visit reuses the recycled panel; the
    // reference returned by Open is not needed.
    Show(panel, 0);
    Tap(panel.PanelData->purchaseButton);
    // 30 frames are half a second, well inside the 5 s an unlock with three candidates takes.
    Frames(30);
    EXPECT_TRUE(panel.UnlockRunning());
    ui.Close(game.OpenStore());
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(panel.UnlockRunning());
    // Steps past the moment at which the purchase would have been due. If the routine had survived
    // the close, the currency would now be 150.
    Frames(360);
    EXPECT_EQ(Store().Currency(), 250);
    game.CloseStore();
    Frames(2);

    // A class price with nothing left to unlock: no draw from an empty range.
    Open(game, ProductClass::Environment);
    Show(panel, panel.ProductClassPage(ProductClass::Environment));
    // Makes sure the press below acts on the Environment page, whose one product is owned, and not
    // on the Basic page, where it would start an unlock.
    ASSERT_EQ(panel.CurrentProductClass(), ProductClass::Environment);
    TestSupport::RecordingLogHandler log;
    {
        const auto installed = log.Install();
        // As with the unaffordable product, the handler runs although nothing can be bought. The
        // refusal has to come before a random index is drawn, and it must leave no unlock running,
        // no block held and the currency at 250.
        Tap(panel.PanelData->purchaseButton);
    }
    EXPECT_EQ(log.Texts(Engine::LogType::Exception), (std::vector<std::string>{"InvalidOperationException: No products remaining: Environment"}));
    EXPECT_FALSE(panel.UnlockRunning());
    EXPECT_FALSE(Blocked());
    EXPECT_EQ(Store().Currency(), 250);
}

} // namespace
