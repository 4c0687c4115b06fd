// The soft-currency store: the currency and its notification, purchases at a class price and at
// individual prices with their refusals, the per-class counts, selections saved per product and
// read back after a restart, the random unlock, and the product caches while the game's list is not
// ready.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "support/ExpectThrow.h"

namespace {

using namespace StoreTesting;

// ---- Currency ----

TEST_F(StoreFixture, CurrencyChangesAreSavedThenHeardAndAnUnchangedValueDoesNothing) {
    TestStore& store = Start();
    EXPECT_TRUE(store.DebugManager());
    // No currency has been set yet, so the value comes from DefaultCurrency(), which the test
    // store answers with 250.
    EXPECT_EQ(store.Currency(), 250) << "the game's default";
    store.SetCurrency(250);
    EXPECT_TRUE(store.heard.empty());
    EXPECT_FALSE(Save().HasKey(TemplateStoreManager::CurrencyKey)) << "an unchanged value is not stored";

    // The check runs inside the notification, so it reads the preference text as it stands at that
    // moment. A store that told its listeners first and saved afterwards would end with the same
    // values but fail here.
    store.onHeard = [&](const TemplateStoreManager::CurrencyChangeNotification& n) {
        EXPECT_EQ(n.Manager, initialiser->store);
        EXPECT_NE(Written().find("\"StoreManager_Currency\":" + std::to_string(n.To)), std::string::npos) << "saved before it is heard";
    };
    store.AwardCurrency(50);
    // The debug switch is worth 10000 here: 300 becomes 10300, with a notification like any other
    // change.
    store.SetDebugAddCurrency(true);
    // A negative balance is accepted as given: it is stored and announced as -5, not raised to 0.
    store.SetCurrency(-5);
    EXPECT_EQ(store.heard, (Strings{"250 300", "300 10300", "10300 -5"}));
    EXPECT_EQ(Save().GetInt(TemplateStoreManager::CurrencyKey), -5);

    // Starting 5 below the largest 32-bit value, an award of 100 would pass the end of the range
    // by 95. The sum therefore has to be limited before it is stored, as signed overflow is
    // undefined in C++.
    store.SetCurrency(std::numeric_limits<std::int32_t>::max() - 5);
    store.AwardCurrency(100);
    EXPECT_EQ(store.Currency(), std::numeric_limits<std::int32_t>::max()) << "held at the top of the range, not wrapped";
}

// ---- Purchases ----

TEST_F(StoreFixture, AClassPricePurchaseMarksSavesThenTellsListenersAndAnalytics) {
    TestStore& store = Start();
    // Rows must be in place before the first Find, because Find reads the product list and a
    // finished list is kept. Rows added later would not appear in it.
    store.rows = {{"a"}, {"b"}, {"c"}, {"hat", ProductClass::Premium, false, 40}};
    // With this marker as the class cost, a product's own price counts, so the hat costs 40 while
    // a, b and c share the Basic price of 100.
    store.settings[ProductClass::Premium].cost = TemplateStoreManager::IndividualCost;
    const ProductPointer a = store.Find("a");
    std::vector<std::string> seen;
    // Records the state from within the purchase. By the time the currency change is heard, the
    // product must already be marked, the Basic count lowered from 3 to 2 and the purchase written
    // to the preferences, so a listener can redraw from the store without seeing a half-finished
    // purchase.
    store.onHeard = [&](const TemplateStoreManager::CurrencyChangeNotification&) {
        seen.push_back(std::string(a->Purchased() ? "purchased" : "not purchased") + " remaining " +
                       std::to_string(store.ProductsRemainingMap().at(ProductClass::Basic)) +
                       (Written().find("\"StoreManager_Purchased_a\":true") != std::string::npos ? " saved" : " not saved"));
    };

    ASSERT_TRUE(a->Affordable());
    a->Purchase();
    EXPECT_EQ(store.Currency(), 150);
    EXPECT_TRUE(a->Purchased());
    EXPECT_TRUE(Save().GetBoolean("StoreManager_Purchased_a"));
    EXPECT_EQ(store.heard, (Strings{"250 150"}));
    EXPECT_EQ(seen, (Strings{"purchased remaining 2 saved"})) << "the listener sees the product bought and saved";
    // The event carries values from after the purchase: two Basic products left and 150 coins. The
    // hat is the one Premium product left. Events() drops Session_Count, so that key is not
    // compared.
    EXPECT_EQ(Events("Purchase"), (Strings{"Basic_Products_Left=2 Coins=150 Premium_Products_Left=1 Product=a Product_Class=Basic"}));

    store.Find("b")->Purchase();
    EXPECT_EQ(store.Currency(), 50);
    // The whole map is compared, so this also shows that Special and Environment, which have no
    // rows, get no entry at all, not even a zero.
    EXPECT_EQ(store.ProductsRemainingMap(), (TemplateStoreManager::ProductCountMap{{ProductClass::Basic, 1}, {ProductClass::Premium, 1}}));
}

TEST_F(StoreFixture, ARefusedPurchaseChangesNothing) {
    TestStore& store = Start();
    store.rows = {{"owned", ProductClass::Basic, true}, {"dear"}, {"gone", ProductClass::Special}};
    // One coin short of the Basic price of 100. The default may still be changed after Start(),
    // because it is the balance for as long as none has been saved.
    store.defaultCurrency = 99;
    // Fetched while its class is still available, since a list built later would leave it out. The
    // held pointer then stands for a product whose class is withdrawn after the list was read.
    const ProductPointer gone = store.Find("gone");
    store.settings[ProductClass::Special].available = false;
    // The product is now too dear as well as unavailable. The message expected below therefore
    // also fixes the order of the checks: availability comes before price.
    store.settings[ProductClass::Special].cost = 1000;

    struct Refusal {
        std::string id;
        const char* message;
    };
    for (const Refusal& row : {Refusal{"owned", "Already purchased"}, Refusal{"dear", "Cannot afford product"}}) {
        SCOPED_TRACE(row.id);
        TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.Find(row.id)->Purchase(); }, row.message);
    }
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { gone->Purchase(); }, "Product is not available");
    // Purchases go one way: clearing the mark on an owned product throws, and the product stays
    // owned.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.Find("owned")->SetPurchased(false); },
                                                                 "Cannot unpurchase products");
    EXPECT_EQ(store.Currency(), 99);
    EXPECT_TRUE(store.heard.empty());
    EXPECT_FALSE(store.Find("dear")->Purchased());
    EXPECT_FALSE(gone->Purchased());
    EXPECT_TRUE(store.Find("owned")->Purchased());
    EXPECT_TRUE(Events("Purchase").empty());
}

TEST_F(StoreFixture, IndividualPricesAreChargedPerProductAndCounted) {
    TestStore& store = Start();
    store.settings[ProductClass::Premium].cost = TemplateStoreManager::IndividualCost;
    store.rows = {{"p50", ProductClass::Premium, false, 50}, {"p150", ProductClass::Premium, false, 150}, {"p300", ProductClass::Premium, false, 300}};
    store.defaultCurrency = 160;
    EXPECT_TRUE(store.ProductClassHasIndividualCost(ProductClass::Premium));
    // Each product is compared with the full balance on its own: 50 and 150 both fit into 160, so
    // the count is 2, although buying both would take 200.
    EXPECT_EQ(store.GetAffordableProductCount(ProductClass::Premium), 2);
    EXPECT_TRUE(store.IsProductClassAffordable(ProductClass::Premium)) << "a class cost of 0 is always covered";
    EXPECT_FALSE(store.Find("p300")->Affordable());

    store.Find("p150")->Purchase();
    EXPECT_EQ(store.Currency(), 10);
    EXPECT_EQ(store.heard, (Strings{"160 10"}));
    // The count follows the balance: the 10 coins left cover neither 50 nor 300.
    EXPECT_EQ(store.GetAffordableProductCount(ProductClass::Premium), 0);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.Find("p50")->Purchase(); }, "Cannot afford product");
}

TEST_F(StoreFixture, AffordableCountAtAClassPriceIsBoundByCurrencyAndRemainingProducts) {
    TestStore& store = Start();
    store.rows = {{"a", ProductClass::Basic, true}, {"b"}, {"c"}, {"d"}, {"e"}};
    // The result is the smaller of two numbers: 250 / 100 rounds down to 2 purchases, and four of
    // the five products remain because a is already owned.
    EXPECT_EQ(store.GetAffordableProductCount(ProductClass::Basic), 2) << "250 / 100 with four remaining";
    store.SetCurrency(1000);
    // 1000 / 100 would allow 10 purchases, so now the four remaining products set the limit.
    EXPECT_EQ(store.GetAffordableProductCount(ProductClass::Basic), 4) << "no more than remain";
    // Special has no rows and so no entry in the counts. The call throws for such a class instead
    // of answering 0, so callers need to know that the class has products.
    TestSupport::ExpectThrows<Engine::KeyNotFoundException>([&] { store.GetAffordableProductCount(ProductClass::Special); },
                                                            "The given key 'Special' was not present in the dictionary.");
}

// ---- Per class ----

TEST_F(StoreFixture, CombinedClassIsTheCostliestAffordableElseTheCostliest) {
    TestStore& store = Start();
    store.rows = {{"b"}, {"p", ProductClass::Premium}, {"s", ProductClass::Special}, {"e", ProductClass::Environment}};
    store.settings[ProductClass::Premium].cost = 300;
    store.settings[ProductClass::Special].cost = TemplateStoreManager::IndividualCost;
    store.settings[ProductClass::Environment].cost = 300;
    // Settings are asked for again on each call, which lets the test move classes in and out of
    // the combined button as it goes.
    for (const ProductClass c : TemplateStoreManager::ProductClasses) store.settings[c].combined = c != ProductClass::Basic;

    std::vector<ProductClass> combined;
    store.ForEachCombined(Engine::Action<ProductClass>([&](ProductClass c) { combined.push_back(c); }));
    // Special is listed although its prices are individual. Such a class belongs to the combined
    // button but is passed over when CombinedProductClass() picks one by cost.
    EXPECT_EQ(combined, (std::vector<ProductClass>{ProductClass::Premium, ProductClass::Special, ProductClass::Environment}));
    EXPECT_TRUE(store.ShowCombined());
    EXPECT_TRUE(store.ShowProductClass(ProductClass::Basic));
    EXPECT_FALSE(store.ShowProductClass(ProductClass::Premium));

    // 350 covers both classes priced at 300, Premium and Environment. Only a strictly higher cost
    // may replace the current pick, or the later class would win.
    store.SetCurrency(350);
    EXPECT_EQ(store.CombinedProductClass(), ProductClass::Premium) << "the tie keeps the earlier class";
    store.SetCurrency(50);
    EXPECT_EQ(store.CombinedProductClass(), ProductClass::Premium) << "none affordable: the costliest";
    store.settings[ProductClass::Basic].combined = true;
    store.SetCurrency(150);
    // Basic costs 100 and is the only combined class that 150 can pay for, so it wins over the two
    // at 300. Affordability is weighed before cost.
    EXPECT_EQ(store.CombinedProductClass(), ProductClass::Basic);
    for (const ProductClass c : TemplateStoreManager::ProductClasses) store.settings[c].cost = TemplateStoreManager::IndividualCost;
    EXPECT_EQ(store.CombinedProductClass(), std::nullopt) << "classes with individual prices never count";
}

// ---- Selection ----

TEST_F(StoreFixture, SelectionFollowsTheClassModeAndTheFirstPassSelectsAPrePurchasedProduct) {
    TestStore& store = Start();
    store.settings[ProductClass::Premium].mode = SelectMode::Multiple;
    store.settings[ProductClass::Special].mode = SelectMode::None;
    // Two Basic products start out owned, so the automatic choice has to pick between them, and b1
    // comes first without being owned, so it must be skipped.
    store.rows = {{"b1"}, {"b2", ProductClass::Basic, true}, {"b3", ProductClass::Basic, true},
                  {"m1", ProductClass::Premium, true}, {"m2", ProductClass::Premium, true}, {"n1", ProductClass::Special, true}};
    // This first read builds the list and runs the pass that gives a Single class its initial
    // selection. The expectations below depend on it having happened.
    ASSERT_TRUE(store.ProductList());
    EXPECT_EQ(Ids(store.GetSelectedProducts(ProductClass::Basic)), "b2") << "the first purchased product, by the pass";
    EXPECT_EQ(Ids(store.GetSelectedProducts(ProductClass::Premium)), "") << "the pass leaves a Multiple class alone";

    // In a Single class, selecting one product clears the previous one, so b2 gives way to b3 both
    // in the list and in the save.
    store.Find("b3")->SetSelected(true);
    EXPECT_EQ(store.GetSelectedProduct(ProductClass::Basic), store.Find("b3"));
    EXPECT_FALSE(Save().GetBoolean("StoreManager_Selected_b2")) << "the other one deselected, saved";
    store.Find("m1")->SetSelected(true);
    store.Find("m2")->SetSelected(true);
    EXPECT_EQ(Ids(store.GetSelectedProducts(ProductClass::Premium)), "m1,m2");
    // In a None class the request is ignored without an exception, even for an owned product, so
    // callers must read Selected() to learn the outcome.
    store.Find("n1")->SetSelected(true);
    EXPECT_FALSE(store.Find("n1")->Selected());
    EXPECT_FALSE(store.Find("n1")->Selectable());

    // The two getters accept different modes. The singular one needs a Single class, while the
    // plural one serves Single and Multiple and throws only for None.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { store.GetSelectedProduct(ProductClass::Premium); },
                                                         "Product class: Premium: mode: Multiple: does not have a single selected product");
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { store.GetSelectedProducts(ProductClass::Special); },
                                                         "Product class: Special: mode: None: cannot have selected items");
}

TEST_F(StoreFixture, PurchasesAndSelectionsAreReadBackAfterARestart) {
    const std::vector<ProductRow> rows = {{"a", ProductClass::Basic, true}, {"b"}, {"c"}};
    {
        TestStore& store = Start();
        store.rows = rows;
        store.Find("b")->Purchase();
        store.Find("b")->SetSelected(true);
        EXPECT_EQ(store.GetSelectedProduct(ProductClass::Basic), store.Find("b"));
    }
    // Ends the first session. The preference store is not cleared, so whatever the second store
    // knows comes from what the first one saved. The inner block keeps the old store reference
    // from being used past this point.
    Engine::Application::Reset();
    Template::BaseTemplateInitialiser::ResetProcessForTesting(false);

    TestStore& store = Start();
    // Product a is no longer marked as pre-purchased, so it can only be owned below because the
    // first session saved it.
    store.rows = {{"a"}, {"b"}, {"c"}};
    EXPECT_EQ(store.Currency(), 150);
    EXPECT_TRUE(store.Find("a")->Purchased());
    EXPECT_TRUE(store.Find("b")->Purchased());
    EXPECT_FALSE(store.Find("c")->Purchased());
    // Both a and b are owned and a comes first, so the automatic pass would have picked a. Getting
    // b shows that a saved selection takes precedence.
    EXPECT_EQ(Ids(store.GetSelectedProducts(ProductClass::Basic)), "b") << "the saved choice, not the pass's";
}

// ---- Random unlock ----

TEST_F(StoreFixture, RandomUnlockBuysEachRemainingProductOnceThenRefuses) {
    TestStore& store = Start();
    store.rows = {{"a", ProductClass::Basic, true}, {"b"}, {"c"}, {"d", ProductClass::Basic, true}, {"e"}};
    // Enough for ten purchases at 100, so the draws end because the products run out and not the
    // money.
    store.SetCurrency(1000);
    store.SeedRandom(7);
    std::vector<std::string> bought;
    for (int draw = 0; draw < 3; ++draw) bought.push_back(store.PurchaseRandomProduct(ProductClass::Basic)->Id);
    // The order of the draws depends on the random generator. Sorting leaves only the rule under
    // test: each unowned product comes up once, and the owned a and d never do.
    std::sort(bought.begin(), bought.end());
    EXPECT_EQ(bought, (Strings{"b", "c", "e"}));
    EXPECT_EQ(store.Currency(), 700);
    // A class that is sold out keeps its entry with a count of 0, unlike a class without products,
    // which has none.
    EXPECT_EQ(store.ProductsRemainingMap().at(ProductClass::Basic), 0);

    // Taken before the refused call, so that a stray notification would show up as a larger size.
    const std::size_t heard = store.heard.size();
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.PurchaseRandomProduct(ProductClass::Basic); },
                                                                 "No products remaining: Basic");
    EXPECT_EQ(store.Currency(), 700);
    EXPECT_EQ(store.heard.size(), heard);
}

TEST_F(StoreFixture, RandomUnlockRefusesBeforeDrawing) {
    TestStore& store = Start();
    store.settings[ProductClass::Premium].cost = TemplateStoreManager::IndividualCost;
    store.settings[ProductClass::Special].cost = 400;
    store.rows = {{"p", ProductClass::Premium, false, 10}, {"s", ProductClass::Special}};
    // The product costs only 10 of the 250 coins, so the refusal is about the kind of price and
    // not the balance. A random draw needs one price known before the product is.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.PurchaseRandomProduct(ProductClass::Premium); },
                                                                 "Product class: Premium: has individual prices");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.PurchaseRandomProduct(ProductClass::Special); },
                                                                 "Cannot afford product");
    // A class with no rows gets the same refusal as a sold-out one, not the missing-key error that
    // GetAffordableProductCount() gives.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.PurchaseRandomProduct(ProductClass::Environment); },
                                                                 "No products remaining: Environment");
    EXPECT_EQ(store.Currency(), 250);
    EXPECT_FALSE(store.Find("s")->Purchased());
}

TEST_F(StoreFixture, RandomRangeNeverDrawsFromAnEmptyRange) {
    TestStore& store = Start();
    // The upper bound is exclusive, so equal bounds hold nothing, and neither does the reversed
    // pair 3 and 1.
    for (const auto& [minimum, maximum] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{3, 1}}) {
        SCOPED_TRACE(std::to_string(minimum) + " " + std::to_string(maximum));
        TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>(
            [&] { store.RandomRange(minimum, maximum); },
            "The range [" + std::to_string(minimum) + ", " + std::to_string(maximum) + ") holds no integer to draw", "maximum");
    }
    // Slot 0 lies below the range and must stay empty. A draw of 4, the excluded bound, would make
    // at() throw. With even draws, the chance of 200 of them missing one of the three values is
    // negligible.
    std::vector<int> hits(4, 0);
    for (int draw = 0; draw < 200; ++draw) ++hits.at(static_cast<std::size_t>(store.RandomRange(1, 4)));
    EXPECT_EQ(hits[0], 0);
    EXPECT_GT(hits[1], 0);
    EXPECT_GT(hits[2], 0);
    EXPECT_GT(hits[3], 0);
    EXPECT_EQ(store.RandomRange(5, 6), 5);
}

// ---- Caches ----

TEST_F(StoreFixture, CachesWaitForTheGamesListAndKeepOnlyAvailableClasses) {
    TestStore& store = Start();
    store.rows = {{"b"}, {"hidden", ProductClass::Special}, {"p", ProductClass::Premium}};
    store.settings[ProductClass::Special].available = false;
    // Activate() now returns null, which means the game's list is not there yet. That differs from
    // an empty list, which would be a finished answer.
    store.ready = false;
    EXPECT_FALSE(store.ProductList());
    EXPECT_FALSE(store.Available());
    // The map still has an entry for each of the four classes, so lookups by class work during the
    // wait, while the remaining counts stay empty.
    EXPECT_EQ(store.ProductMap().size(), 4u);
    EXPECT_FALSE(store.HasProductsOfClass(ProductClass::Basic));
    EXPECT_TRUE(store.ProductsRemainingMap().empty());
    const int asked = store.activations;
    // Only a lower bound is checked, because one call on the store may ask for the list more than
    // once.
    EXPECT_GE(asked, 2) << "asked again on every read";

    store.ready = true;
    ASSERT_TRUE(store.Available());
    EXPECT_EQ(Ids(*store.ProductList()), "b,p") << "the unavailable class is left out";
    EXPECT_EQ(Ids(store.ProductMap().at(ProductClass::Basic)), "b") << "the map made while the list was missing is not kept";
    EXPECT_EQ(Ids(store.ProductMap().at(ProductClass::Premium)), "p");
    EXPECT_EQ(store.ProductsRemainingMap(), (TemplateStoreManager::ProductCountMap{{ProductClass::Basic, 1}, {ProductClass::Premium, 1}}));
    store.ProductList();
    // One further activation covers all the reads since the list became ready, from Available() to
    // the last ProductList().
    EXPECT_EQ(store.activations, asked + 1) << "built once";
}

TEST_F(StoreFixture, TwoProductsWithOneIdAreRefused) {
    TestStore& store = Start();
    // The two products named a are in different classes, so ids must be unique across the whole
    // store. The save keys are built from the id alone, as in StoreManager_Purchased_a, and two
    // such products would share one entry.
    store.rows = {{"a"}, {"b", ProductClass::Premium}, {"a", ProductClass::Special}};
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { store.ProductList(); }, "Product id is used twice: a");
    store.rows.pop_back();
    ASSERT_TRUE(store.ProductList()) << "nothing was kept: the next read asks again";
    EXPECT_EQ(Ids(*store.ProductList()), "a,b");
}

} // namespace
