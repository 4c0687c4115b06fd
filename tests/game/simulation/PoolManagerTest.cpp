// The object pools: rings handed out in turn, pools that grow only while small, the forms that make a
// pool on demand and those that do not, and copies destroyed from outside replaced rather than handed
// out dead. Copies count their hooks through a test component derived from PooledObject.

#include "game/simulation/PoolManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "game/GameTypes.h"
#include "game/simulation/PooledObject.h"
#include "services/ServicesTypes.h"
#include "support/ExpectThrow.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTypes.h"
#include "ui/UiTypes.h"

namespace PoolTesting {

/// A pooled copy that records its hooks and whether it was active when restarted.
class CountingPooledObject : public Game::PooledObject {
    ENGINE_COMPONENT(CountingPooledObject, Game::PooledObject)

public:
    // Counted per copy, so a test can tell a copy restarted in place (reused goes up, created
    // stays at 1) from one made anew.
    int created = 0;
    int reused = 0;
    bool activeAtReuse = false;
    void OnCreate() override {
        // The base hook runs before the count goes up, here and in OnReUse, so a counted hook is
        // one whose base part has already returned.
        PooledObject::OnCreate();
        ++created;
    }
    void OnReUse() override {
        // Read before the base hook is called, so it records the state in which the pool handed
        // the copy over, not anything the base hook might change.
        activeAtReuse = sceneObject()->activeSelf();
        PooledObject::OnReUse();
        ++reused;
    }
};

// Builds one registry on the first call and returns the same one afterwards. The static lambda
// does the registration exactly once, with the new registry as the current scope while the types
// go in.
Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = [] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        Kestrune::Ui::RegisterUiTypes(registry);
        Template::RegisterTemplateTypes(registry);
        Template::RegisterServicesTypes(registry);
        Game::RegisterGameTypes(registry);
        // The string is the class name that the JSON asset in
        // AnObjectTemplateAssetIsPooledLikeASceneObject uses to ask for this component, so the two
        // must stay the same.
        registry.Class<CountingPooledObject>("Test.CountingPooledObject");
        // Sealing comes last, after the test component has been registered along with the engine
        // and game types.
        registry.Seal();
        return true;
    }();
    // The flag exists for its initialiser's side effect; the cast marks it as used.
    static_cast<void>(ready);
    return registry;
}

} // namespace PoolTesting

namespace {

using Engine::Ref;
using Engine::SceneObject;
using PoolTesting::CountingPooledObject;
using Copies = std::vector<Ref<SceneObject>>;

class PoolManagerRings : public ::testing::Test {
protected:
    // Members are built in the order they are declared and destroyed in reverse. The registry
    // scope must therefore come first, then the engine, then the scene objects, whose components
    // need both.
    Engine::Registry::Scope scope{PoolTesting::TestRegistry()};
    Engine::TestEngine engine;
    // The object's name matters: BadTemplatesAndSizesAreRefused expects "Pools" at the end of a
    // refusal message.
    Ref<Game::PoolManager> pools = SceneObject::Create("Pools")->AddComponent<Game::PoolManager>();
    Ref<Engine::Transform> parent = SceneObject::Create("Effects")->transform();
    // An ordinary scene object serves as the template. It carries its own counters, which lets a
    // test check that the hooks ran on the copies and not on it.
    Ref<SceneObject> coin = MakeTemplate("Coin");

    static Ref<SceneObject> MakeTemplate(const std::string& name) {
        const Ref<SceneObject> object = SceneObject::Create(name);
        object->AddComponent<CountingPooledObject>();
        return object;
    }
    static Ref<CountingPooledObject> Hooks(const Ref<SceneObject>& copy) { return copy->GetComponent<CountingPooledObject>(); }
    /// The copies below the parent, in child order.
    Copies Children() const {
        Copies children;
        for (std::int32_t index = 0; index < parent->childCount(); ++index) children.push_back(parent->GetChild(index)->sceneObject());
        return children;
    }
    // Uses the form that takes a world position, three angles and a parent. Just x varies, so a
    // call such as ReuseAt(3) can be recognised later by the position (3, 2, 3); the turn is 90
    // degrees about y.
    Ref<SceneObject> ReuseAt(float x) { return pools->ReuseObject(coin, x, 2.0f, 3.0f, 0.0f, 90.0f, 0.0f, parent); }
};

TEST_F(PoolManagerRings, ACreatedPoolHandsOutItsCopiesInTurn) {
    pools->CreatePool(coin, 3, parent);
    // Taken before anything is handed out, so that child order can serve as the expected ring
    // order below.
    const Copies copies = Children();
    ASSERT_EQ(copies.size(), 3u);
    for (const Ref<SceneObject>& copy : copies) {
        EXPECT_FALSE(copy->activeSelf()) << "wrapped copies wait inactive";
        EXPECT_EQ(Hooks(copy)->created, 1);
        EXPECT_EQ(Hooks(copy)->reused, 0);
    }
    // FindObject looks at the front without using up its turn: the first reuse below still returns
    // copies[0].
    EXPECT_EQ(pools->FindObject(coin), copies[0]);

    Copies handedOut;
    // Four reuses of a ring of three wrap round once: x = 0, 1, 2 go to copies 0, 1, 2, and x = 3
    // goes to copy 0 again.
    for (int reuse = 0; reuse < 4; ++reuse) handedOut.push_back(ReuseAt(static_cast<float>(reuse)));
    EXPECT_EQ(handedOut, (Copies{copies[0], copies[1], copies[2], copies[0]}));
    EXPECT_EQ(pools->PoolSize(coin), 3u) << "a reuse hands out, it makes nothing";

    const Ref<SceneObject> last = handedOut.back();
    EXPECT_TRUE(last->activeSelf());
    EXPECT_TRUE(Hooks(last)->activeAtReuse) << "activated before it restarts";
    EXPECT_EQ(Hooks(last)->reused, 2) << "handed out twice: restarted in place, not copied";
    EXPECT_EQ(Hooks(last)->created, 1);
    // This copy was first placed at x = 0 and then at x = 3, so the position shows that the second
    // reuse moved it.
    EXPECT_EQ(last->transform()->position(), Engine::Vector3(3.0f, 2.0f, 3.0f));
    EXPECT_NEAR(last->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(last->transform()->parent(), parent) << "a copy stays where the pool put it";
    EXPECT_EQ(Hooks(coin)->created + Hooks(coin)->reused, 0) << "the template itself is never handed out";

    // All three copies are out and active at this point, so this covers switching off copies in
    // use as well as waiting ones.
    pools->DisableObjects(coin);
    for (const Ref<SceneObject>& copy : copies) EXPECT_FALSE(copy->activeSelf());
}

// Calls CreatePool twice with the same size for each row. With size 1 the second call adds a copy
// and gives 2; with size 2 it leaves the ring at 2.
TEST_F(PoolManagerRings, CreatePoolGrowsOnlyAPoolOfAtMostOneCopy) {
    struct Row {
        const char* name;
        std::int32_t size;
        std::size_t after;
    };
    for (const Row& row : {Row{"empty", 0, 1}, Row{"one", 1, 2}, Row{"two", 2, 2}, Row{"five", 5, 5}}) {
        SCOPED_TRACE(row.name);
        // A new template for each row gives it a pool of its own, so no row inherits copies from
        // the one before.
        const Ref<SceneObject> effect = MakeTemplate(row.name);
        pools->CreatePool(effect, row.size, parent);
        EXPECT_EQ(pools->PoolSize(effect), static_cast<std::size_t>(row.size));
        // Remembered before the second call, to show whether that call put a new copy ahead of the
        // old front or left the order alone.
        const Ref<SceneObject> front = pools->FindObject(effect);
        pools->CreatePool(effect, row.size, parent);
        ASSERT_EQ(pools->PoolSize(effect), row.after);
        if (row.after > static_cast<std::size_t>(row.size))
            EXPECT_NE(pools->FindObject(effect), front) << "the added copy is handed out next";
        else
            EXPECT_EQ(pools->FindObject(effect), front);
    }
}

TEST_F(PoolManagerRings, OnlyTheWorldPositionFormMakesAPoolOnDemand) {
    // The forms without a parent, with or without a colour, return null for a template that has no
    // pool. FindObject does the same, and none of the three leaves a pool behind.
    EXPECT_FALSE(pools->ReuseObject(coin, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(pools->ReuseObject(coin, 1.0f, 2.0f, 0.0f, 0.0f, 0.0f, Engine::Colour(1.0f, 0.0f, 0.0f)));
    EXPECT_FALSE(pools->FindObject(coin));
    EXPECT_FALSE(pools->HasPool(coin)) << "the rectangle forms create nothing";
    EXPECT_TRUE(Children().empty());

    // The same template now gets a pool from the form that is given a parent: four copies appear
    // below it, the first is handed out and the other three wait inactive.
    const Ref<SceneObject> first = ReuseAt(1.0f);
    const Copies copies = Children();
    ASSERT_EQ(copies.size(), 4u);
    EXPECT_EQ(first, copies[0]);
    EXPECT_TRUE(first->activeSelf());
    for (std::size_t index = 1; index < copies.size(); ++index) EXPECT_FALSE(copies[index]->activeSelf());
}

TEST_F(PoolManagerRings, RectangleFormsPlaceOnTheCanvasAndTheColourReachesEveryImage) {
    const Ref<SceneObject> popup = SceneObject::Create("Popup");
    popup->AddComponent<Engine::UI::RectTransform>();
    popup->AddComponent<CountingPooledObject>();
    const Ref<SceneObject> icon = SceneObject::Create("Icon");
    icon->AddComponent<Engine::UI::RectTransform>();
    icon->AddComponent<Engine::UI::Image>();
    icon->transform()->SetParent(popup->transform());
    // Switched off in the template, so the copies' icons are inactive too and the colour has to
    // reach an image that an active-only search would miss.
    icon->SetActive(false);

    // Two copies, so that the plain reuse further down gets a copy that has not been coloured
    // gold.
    pools->CreatePool(popup, 2, parent);
    const Engine::Colour gold(1.0f, 0.8f, 0.0f);
    // The arguments are x, y, three angles and the colour; 45 is the turn about z, which is the
    // angle checked below.
    const Ref<SceneObject> first = pools->ReuseObject(popup, 10.0f, 20.0f, 0.0f, 0.0f, 45.0f, gold);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->transform().As<Engine::UI::RectTransform>());
    EXPECT_EQ(first->transform()->position(), Engine::Vector3(10.0f, 20.0f, 0.0f));
    EXPECT_NEAR(first->transform()->eulerAngles().z, 45.0f, 1e-3f);
    EXPECT_EQ(first->GetComponentInChildren<Engine::UI::Image>(true)->color(), gold) << "inactive images too";
    EXPECT_EQ(Hooks(first)->reused, 1);

    const Ref<SceneObject> second = pools->ReuseObject(popup, 5.0f, 6.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform()->position(), Engine::Vector3(5.0f, 6.0f, 0.0f));
    EXPECT_NE(second->GetComponentInChildren<Engine::UI::Image>(true)->color(), gold) << "the plain form keeps the colour";
}

TEST_F(PoolManagerRings, ACopyDestroyedWhileOutIsReplacedNotHandedOutDead) {
    pools->CreatePool(coin, 2, parent);
    const Ref<SceneObject> a = ReuseAt(0.0f);
    const Ref<SceneObject> b = ReuseAt(1.0f);
    // Both copies have been out once, so the turn is back at this one and the dead entry is at the
    // front of the ring. The reference tests as null straight after the call.
    Engine::Object::DestroyImmediate(a);
    ASSERT_FALSE(a);

    const Ref<SceneObject> next = pools->FindObject(coin);
    ASSERT_TRUE(next) << "the dead front entry is replaced";
    EXPECT_NE(next, b) << "the live copy keeps its turn";
    // The replacement made by FindObject took the dead copy's place at the front, so this reuse
    // returns it and makes no further copy. The live copy follows on the next call.
    EXPECT_EQ(ReuseAt(2.0f), next);
    EXPECT_EQ(Hooks(next)->created, 1);
    EXPECT_EQ(next->transform()->parent(), parent) << "replacements go where the pool was made";
    EXPECT_EQ(ReuseAt(3.0f), b);
    EXPECT_EQ(pools->PoolSize(coin), 2u);

    // Every copy destroyed: the ring is refilled one copy at a time, never handing out a dead one.
    Engine::Object::DestroyImmediate(next);
    Engine::Object::DestroyImmediate(b);
    // Both entries are dead now. One live copy is made for this request and the dead entries are
    // dropped, which is why the size falls from 2 to 1.
    const Ref<SceneObject> fresh = pools->ReuseObject(coin, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(pools->PoolSize(coin), 1u);
}

TEST_F(PoolManagerRings, AnEmptyRingGrowsInsteadOfFailing) {
    // Size 0 is valid and leaves a pool that exists but holds nothing. That differs from having no
    // pool, for which this same form of ReuseObject returns null.
    pools->CreatePool(coin, 0, parent);
    ASSERT_TRUE(pools->HasPool(coin));
    EXPECT_EQ(pools->PoolSize(coin), 0u);
    const Ref<SceneObject> copy = pools->ReuseObject(coin, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(pools->PoolSize(coin), 1u);
    EXPECT_EQ(pools->ReuseObject(coin, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), copy) << "one copy, handed out again";
}

TEST_F(PoolManagerRings, BadTemplatesAndSizesAreRefused) {
    TestSupport::ExpectThrows<Engine::ArgumentNullException>([&] { pools->CreatePool({}, 2, parent); }, "Value cannot be null.");
    // The manager itself is passed, which is a component and so neither of the two kinds of
    // template accepted.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { pools->CreatePool(pools, 2, parent); },
                                                         "A pooled template must be an object template or a scene object: Pools");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { pools->CreatePool(coin, -1, parent); },
                                                                   "A pool cannot hold a negative number of copies");
    // Checked after the refused size, so a failed CreatePool must not leave an empty pool
    // registered.
    EXPECT_FALSE(pools->HasPool(coin));
    // Unlike CreatePool, this neither throws nor makes a pool when the template has none.
    pools->IncreasePool(coin, 3, parent);
    EXPECT_FALSE(pools->HasPool(coin)) << "increasing needs a pool";
}

TEST_F(PoolManagerRings, AnObjectTemplateAssetIsPooledLikeASceneObject) {
    TestSupport::TemporaryFolder assets;
    std::filesystem::create_directories(assets.Path() / "resources");
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before Resources loads it. The load name is the file name without folder or extension.
    std::ofstream(assets.Path() / "resources" / "CoinLabel.json")
        << R"({"objects": [{"id": 1, "name": "CoinLabel", "components": [{"class": "Test.CountingPooledObject"}]}]})";
    Engine::Resources::Initialise(assets.Path());
    const Ref<Engine::SceneObjectTemplate> label = Engine::Resources::Load<Engine::SceneObjectTemplate>("CoinLabel");
    ASSERT_TRUE(label);

    pools->CreatePool(label, 2, parent);
    const Copies copies = Children();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(Hooks(copies[0])->created, 1);
    // Two reuses in a row return the two copies in child order, so a template asset follows the
    // same turn order as a scene object.
    EXPECT_EQ(pools->ReuseObject(label, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), copies[0]);
    EXPECT_EQ(pools->ReuseObject(label, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f), copies[1]);
    EXPECT_EQ(pools->PoolSize(label), 2u);
}

TEST_F(PoolManagerRings, TheSceneManagerIsFoundStoredAndForgottenWithTheScene) {
    EXPECT_EQ(Game::PoolManager::poolManager(), pools);
    // Destroying the manager's scene object must also clear what poolManager() returns, or a later
    // scene would be given the old manager.
    Engine::Object::DestroyImmediate(pools->sceneObject());
    EXPECT_FALSE(Game::PoolManager::poolManager());
    const Ref<Game::PoolManager> next = SceneObject::Create("Pools2")->AddComponent<Game::PoolManager>();
    EXPECT_EQ(Game::PoolManager::poolManager(), next);
}

} // namespace
