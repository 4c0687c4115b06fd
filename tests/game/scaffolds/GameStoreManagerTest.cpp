// The game's level-based store manager: it has no products, and every per-class setting refuses.

#include <gtest/gtest.h>

#include <functional>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "game/scaffolds/GameStoreManager.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using ProductClass = Game::GameStoreManager::ProductClass;

// Calls the level store manager's per-class and currency queries one at a time, expecting a
// NotImplementedException with the stock message from each, and then checks the few members that
// answer normally. A row pairs a label with a call that takes the store by reference, so one
// parameterised body serves the whole table. The fixture keeps the test engine alive while that
// body creates a store on a new scene object, so no state passes from row to row.
struct StoreStubRow {
    const char* name;
    std::function<void(Game::GameStoreManager&)> call;
};

class GameStoreManagerStubs : public ::testing::TestWithParam<StoreStubRow> {
protected:
    Engine::TestEngine engine;
};

TEST_P(GameStoreManagerStubs, RefuseWithoutAMessageOfTheirOwn) {
    const Engine::Ref<Game::GameStoreManager> store = Engine::SceneObject::Create("Level store")->AddComponent<Game::GameStoreManager>();
    // The call is wrapped in a lambda so that the exception is raised inside ExpectThrows, which
    // compares both its type and its text.
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { GetParam().call(*store); }, "The method or operation is not implemented.");
}

// Declared at namespace scope, which lets the captureless lambdas below name it.
constexpr ProductClass Basic = ProductClass::Basic;

// The rows return different types, or none, so the casts to void discard the result and a single
// std::function signature fits them all. The last argument is gtest's name generator, and
// generated names must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(
    Table, GameStoreManagerStubs,
    ::testing::Values(StoreStubRow{"class cost", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassCost(Basic)); }},
                      StoreStubRow{"class title", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassTitle(Basic)); }},
                      StoreStubRow{"class subtitle", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassSubtitle(Basic)); }},
                      StoreStubRow{"combined subtitle", [](Game::GameStoreManager& s) { static_cast<void>(s.CombinedMenuSubtitle()); }},
                      StoreStubRow{"menu subtitle", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassMenuSubtitle(Basic)); }},
                      StoreStubRow{"class available", [](Game::GameStoreManager& s) { static_cast<void>(s.IsProductClassAvailable(Basic)); }},
                      StoreStubRow{"combined button", [](Game::GameStoreManager& s) { static_cast<void>(s.UseCombinedButtonForProductClass(Basic)); }},
                      StoreStubRow{"select mode", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassSelectMode(Basic)); }},
                      StoreStubRow{"page mode", [](Game::GameStoreManager& s) { static_cast<void>(s.GetProductClassPageMode(Basic)); }},
                      StoreStubRow{"effect object", [](Game::GameStoreManager& s) { static_cast<void>(s.GetPurchaseEffectObject(Basic)); }},
                      StoreStubRow{"show effect", [](Game::GameStoreManager& s) { static_cast<void>(s.ShowPurchaseEffect(Basic)); }},
                      StoreStubRow{"default currency", [](Game::GameStoreManager& s) { static_cast<void>(s.DefaultCurrency()); }},
                      StoreStubRow{"reward currency", [](Game::GameStoreManager& s) { static_cast<void>(s.RewardCurrency()); }}),
    TestSupport::RowName{});

TEST(GameStoreManager, HasNoProducts) {
    Engine::TestEngine engine;
    const Engine::Ref<Game::GameStoreManager> store = Engine::SceneObject::Create("Level store")->AddComponent<Game::GameStoreManager>();
    // Unlike the calls in the table, these three return instead of throwing: activation yields
    // null, and both the product list and the availability test false.
    EXPECT_EQ(store->Activate(), nullptr);
    EXPECT_FALSE(store->ProductList());
    EXPECT_FALSE(store->Available());
}

} // namespace
