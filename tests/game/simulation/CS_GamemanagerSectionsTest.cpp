// The director's sections, speeds and paying events over the game's economy: the left and bus
// sections open with the level (the bus one only once a bus lane was used, and the lane the economy
// had selected stays selected), the walking and path speeds follow the gem items and reach every
// passenger already in the airport, the plane-speed item keeps the arrivals' pace in step, an item
// without targets changes nothing, and a bag pays its floored worth in full, however large.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/TypeOf.h"
#include "engine/resources/Resources.h"
#include "engine/lang/Value.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManagerFixture.h"
#include "game/simulation/MoneyFormat.h"
#include "support/ParamName.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;
using Template::IdleUpgrade;

// Runs the director on the fixture's economy manager and checks how sections, speeds and bag
// payments follow from it. SetUp gives the director an animator and two labels of its own and only
// then hands its root to SetupScene, so the references are in place when the scene is set up. From
// there each test changes one side, such as the level, a gem item, a save key or a bag's worth,
// and reads the result from the director's fields, its passengers or the manager's balance. The
// helpers AtLevel and BuyItemLevels carry most of those changes.
class CS_GamemanagerSectionsTest : public IdleGameManagerTesting::IdleGameManagerFixture {
protected:
    Ref<CS_Gamemanager> director;
    Ref<Engine::Animator> lighting;
    Ref<Engine::SceneObject> leftText;
    Ref<Engine::SceneObject> busText;

    void SetUp() override {
        IdleGameManagerFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only; without this check
        // the lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        const Ref<Engine::SceneObject> root = DirectorObject();
        director = root->GetComponent<CS_Gamemanager>();
        lighting = Engine::SceneObject::Create("LeftSection")->AddComponent<Engine::Animator>();
        lighting->SetRuntimeAnimatorController(
            Engine::Resources::FindReferencedAsset("animation/airport_section_lighting.controller.json", Engine::TypeOf<Engine::AnimatorController>())
                .As<Engine::AnimatorController>());
        leftText = Label("LeftSectionUnlockText");
        busText = Label("BusSectionUnlockText");
        director->LeftSectionUnlock = lighting;
        director->LeftSectionUnlockText = leftText;
        director->BusSectionUnlockText = busText;
        SetupScene({root});
        ASSERT_TRUE(director->isActiveAndEnabled());
    }

    // The text component sits on a child of the named object, so Shown has to search the children,
    // while the visibility checks look at the parent object that this returns.
    static Ref<Engine::SceneObject> Label(const std::string& name) {
        const Ref<Engine::SceneObject> label = Engine::SceneObject::Create(name);
        const Ref<Engine::SceneObject> text = Engine::SceneObject::Create("Label");
        text->AddComponent<Engine::UI::Text>();
        text->transform()->SetParent(label->transform());
        return label;
    }
    static std::string Shown(const Ref<Engine::SceneObject>& label) { return label->GetComponentInChildren<Engine::UI::Text>(true)->text(); }

    /// The player at `level` as the player counts it (from 1), the sections checked afresh.
    void AtLevel(std::int32_t level) {
        manager->SetLevel(level);
        // Both flags are cleared before the check because an earlier call in the same test may
        // have opened a section. A flag that is true afterwards was therefore set by this check or
        // by what the test did next.
        director->bLeftSideUnlocked = director->bBusSideUnlocked = false;
        director->CheckHiddenAreas();
    }
    // Looks the item up by id and skips empty entries. An unknown id gives an empty reference,
    // which BuyItemLevels turns into a failure that names the id.
    Ref<Template::MetaDataStorageIdleHardCurrencyItem> Item(const std::string& id) const {
        for (const auto& item : manager->HardCurrencyItemList())
            if (item && item->id == id) return item;
        return {};
    }
    // Buys the levels one by one through the manager, so the director hears of them as it would in
    // play. The assertion leaves only this helper when the item is missing; the calling test
    // carries on.
    void BuyItemLevels(const std::string& id, int levels) {
        const auto item = Item(id);
        ASSERT_TRUE(item) << id;
        manager->SetHardCurrency(1e6);
        for (int i = 0; i < levels; ++i) manager->UpgradeHardCurrencyItem(item);
    }
};

TEST_F(CS_GamemanagerSectionsTest, TheLeftSectionOpensAtLevelFiveAndItsLabelNamesThatLevelUntilThen) {
    // Levels 4 and 5 are the two sides of the threshold. At 4 the label is visible and names level
    // 5, and the lighting animator runs at 0.5; at 5 the label is hidden and the animator runs at
    // 20.
    AtLevel(4);
    EXPECT_FALSE(director->bLeftSideUnlocked);
    EXPECT_TRUE(leftText->activeSelf());
    EXPECT_EQ(Shown(leftText), manager->GetTitleTranslate("Level") + " 5");
    EXPECT_FLOAT_EQ(lighting->speed(), 0.5f);
    // The bus section needs level 8 as the player counts it.
    EXPECT_TRUE(busText->activeSelf());
    EXPECT_EQ(Shown(busText), manager->GetTitleTranslate("Level") + " 8");

    AtLevel(5);
    EXPECT_TRUE(director->bLeftSideUnlocked);
    EXPECT_FALSE(leftText->activeSelf());
    EXPECT_FLOAT_EQ(lighting->speed(), 20.0f);
    EXPECT_FALSE(director->bBusSideUnlocked);

    // The camera's scripted move reaching the left side opens it whatever the level.
    AtLevel(1);
    // AtLevel(1) has just cleared the flags and level 1 is too low to set them, so the open
    // section seen below can only come from this call.
    director->CheckForLights();
    EXPECT_TRUE(director->bLeftSideUnlocked);
    EXPECT_TRUE(lighting->GetBool("LightingOn"));
    EXPECT_FALSE(leftText->activeSelf());
}

// One kind of bus use recorded before the check. `use` changes the manager's save or upgrades, and
// `opens` is the answer expected both from the section flag and from UsedBus.
struct BusRow {
    const char* name;
    std::function<void(IdleGameManagerTesting::HeldIdleGameManager&)> use;
    bool opens;
};

class CS_GamemanagerSectionsBusTest : public CS_GamemanagerSectionsTest, public ::testing::WithParamInterface<BusRow> {};

TEST_P(CS_GamemanagerSectionsBusTest, AtLevelTenTheBusSectionOpensOnlyOnceABusLaneWasUsedAndTheSelectedLaneStays) {
    // The use has to be recorded before AtLevel, which runs the section check. Lane 1 is selected
    // in between, so that a check that walked through the lanes and left another one selected
    // would show.
    GetParam().use(*manager);
    manager->SetBusZone(1);
    AtLevel(10);
    EXPECT_EQ(director->bBusSideUnlocked, GetParam().opens);
    // The label is hidden in every row, even where the section stays closed: at level 10 the level
    // is reached, and what is missing then is the use of a lane.
    EXPECT_FALSE(busText->activeSelf());
    EXPECT_EQ(manager->BusZone(), 1);
    EXPECT_EQ(director->UsedBus(), GetParam().opens);
    // Asked a second time because UsedBus was called in between, and it too must leave the
    // selected lane alone.
    EXPECT_EQ(manager->BusZone(), 1);
}

// A lane's key is "BusUnlocked", the lane number and the world number run together, so lane 1 in
// world 0 would be "BusUnlocked10". The row for another world differs from the opening one in that
// last part alone.
INSTANTIATE_TEST_SUITE_P(
    Table, CS_GamemanagerSectionsBusTest,
    ::testing::Values(
        BusRow{"no bus keys or levels", [](auto&) {}, false},
        BusRow{"lane 1 unlocked in this world",
               [](auto& m) { m.SaveGame().SetInt("BusUnlocked1" + std::to_string(m.World()), 1); }, true},
        BusRow{"lane 1 unlocked in another world",
               [](auto& m) { m.SaveGame().SetInt("BusUnlocked1" + std::to_string(m.World() + 1), 1); }, false},
        // Lane 0 is the free lane: its unlock key alone does not count as use.
        BusRow{"lane 0 key", [](auto& m) { m.SaveGame().SetInt("BusUnlocked0" + std::to_string(m.World()), 1); }, false},
        BusRow{"section key", [](auto& m) { m.SaveGame().SetInt("BusSectionUnlocked", 1); }, true},
        BusRow{"a rate level on lane 2",
               [](auto& m) {
                   // The currency comes first so that the upgrade can be paid for. This row sets
                   // no unlock key at all: a rate level on a paid lane is enough to count as use.
                   m.SetCurrency(1e12);
                   m.Upgrade(IdleUpgrade::Delivery2Rate, m.World(), m.Zone(), Template::PartialZone::BUS, 2);
               },
               true}),
    TestSupport::RowName{});

TEST_F(CS_GamemanagerSectionsTest, TheCameraReachingTheBusSectionOpensItForLaterStarts) {
    AtLevel(1);
    director->CheckForBus();
    EXPECT_TRUE(director->bBusSideUnlocked);
    EXPECT_FALSE(busText->activeSelf());
    EXPECT_EQ(Save().GetInt("BusSectionUnlocked"), 1);
    // AtLevel clears the flag again and this test has used no lane, so the section reopens on the
    // strength of the saved key alone. The table's first row shows that level 10 without that key
    // leaves it closed.
    AtLevel(10);
    EXPECT_TRUE(director->bBusSideUnlocked);
}

TEST_F(CS_GamemanagerSectionsTest, AWalkSpeedItemSpeedsEveryPassengerAlreadyInTheAirport) {
    const Ref<CS_People> walking = Engine::SceneObject::Create("OnPath")->AddComponent<CS_People>();
    walking->SetDollySpeed(1.2f);
    // Both passengers join their lists before the purchase, so they can get the new speed only if
    // the director passes it on to its lists. One moves along a path and the other walks as an
    // agent, which covers both sets of speed fields.
    director->AddToList(walking, ListType::DEPARTURE);
    const Ref<CS_People> strolling = Engine::SceneObject::Create("OnGround")->AddComponent<CS_People>();
    strolling->SetAgent(true);
    director->AddToList(strolling, ListType::EXITING);

    BuyItemLevels("hc_walkspeed", 3);
    const double w = manager->GetHardCurrencyMultiplier(std::string("walkspeed"));
    ASSERT_NEAR(w, 1.35, 1e-6);
    // Three levels give 1.35, so path speed becomes 1.35 x 1.2 = 1.62 and walking speed 1.35 x 4.5
    // = 6.075. The plane's path speed is also 1.62, since no plane-speed level was bought here.
    EXPECT_FLOAT_EQ(director->fDollySpeed, static_cast<float>(w) * 1.2f);
    EXPECT_FLOAT_EQ(director->fCarouselPeopleSpeed, static_cast<float>(w) * 4.5f);
    EXPECT_FLOAT_EQ(director->fDollyPlaneSpeed, static_cast<float>(w) * 1.2f);
    EXPECT_FLOAT_EQ(walking->fCurrSpeed, director->fDollySpeed);
    EXPECT_FLOAT_EQ(walking->fDollySpeed, director->fDollySpeed);
    for (const float speed : {strolling->fCurrAgentSpeed, strolling->fDesiredSpeed, strolling->fSpeed})
        EXPECT_FLOAT_EQ(speed, director->fCarouselPeopleSpeed);
}

TEST_F(CS_GamemanagerSectionsTest, APlaneSpeedItemSpeedsThePlaneWalkAndTheArrivalsPace) {
    BuyItemLevels("hc_walkspeed", 1);
    BuyItemLevels("hc_planespeed", 2);
    const double w = manager->GetHardCurrencyMultiplier(std::string("walkspeed"));
    const double p = manager->GetHardCurrencyMultiplier(std::string("planespeed"));
    ASSERT_NEAR(p, 1.2, 1e-6);
    EXPECT_DOUBLE_EQ(director->dCurrentPlaneModifier, p);
    EXPECT_DOUBLE_EQ(director->dPeopleSpeedPlaneMultiplier, w * p);
    EXPECT_FLOAT_EQ(director->fDollyPlaneSpeed, static_cast<float>(w) * 1.2f * static_cast<float>(p));
    // The plane multiplier enters twice, once directly and once inside w * p. With p = 1.2 the
    // interval is 1 / (1.2 x 2 x 1.2w) = 1 / 2.88w seconds.
    EXPECT_FLOAT_EQ(director->ArrivalInterval(), 1.0f / (static_cast<float>(p) * 2.0f * static_cast<float>(w * p)));
}

TEST_F(CS_GamemanagerSectionsTest, AnItemWithoutTargetsChangesNoSpeed) {
    // A value set by hand, so that a handler that recomputed the spawn interval for the blank item
    // would overwrite it and be noticed.
    director->fTimeBetweenSpawn = 1.5f;
    // Neither target has an upgrade, a modifier or an identifier.
    const auto blank = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleHardCurrencyItem>();
    const float dolly = director->fDollySpeed, walk = director->fCarouselPeopleSpeed, plane = director->fDollyPlaneSpeed;
    // The event is raised directly, without a purchase, first with an item whose targets are blank
    // and then with an empty reference. The director's handler has to get through both.
    manager->HardCurrencyItemHasChangedLevel().Raise(blank, 1);
    manager->HardCurrencyItemHasChangedLevel().Raise(Ref<Template::MetaDataStorageIdleHardCurrencyItem>(), 1);
    EXPECT_FLOAT_EQ(director->fTimeBetweenSpawn, 1.5f);
    EXPECT_FLOAT_EQ(director->fDollySpeed, dolly);
    EXPECT_FLOAT_EQ(director->fCarouselPeopleSpeed, walk);
    EXPECT_FLOAT_EQ(director->fDollyPlaneSpeed, plane);
}

TEST_F(CS_GamemanagerSectionsTest, ABagPaysItsFlooredWorthAtLeastOneAndInFullPastAnyIntegerRange) {
    const Ref<CS_People> person = Engine::SceneObject::Create("Owner")->AddComponent<CS_People>();
    std::vector<double> credited;
    manager->ProductHasProcessed().Add([&credited](std::int32_t, double value, const Engine::Value&) { credited.push_back(value); });
    const double value = manager->GetProductValue(manager->Zone(), manager->Country());
    // The rows below divide by this value to reach a chosen worth, so it must not be zero.
    ASSERT_GT(value, 0.0);

    // While the flag is off, BagMoney credits nothing at all, not even the minimum of one.
    director->bCanPayForBag = false;
    director->dBagValue = 1.0;
    director->BagMoney(person);
    EXPECT_TRUE(credited.empty());

    director->bCanPayForBag = true;
    // `worth` is the product value times the bag value before rounding, and `paid` is the amount
    // credited: 0.3 is raised to the minimum of 1, and 7.9 is floored to 7.
    struct Row {
        double worth;
        double paid;
    };
    // 4e12 times the value passes a 32-bit integer by far; floored in double it is paid exactly.
    const Row rows[] = {{0.3, 1.0}, {7.9, 7.0}, {value * 4e12, std::floor(value * 4e12)}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.worth);
        credited.clear();
        // BagMoney multiplies the bag value by the product value, so dividing here brings the
        // product back to the row's worth.
        director->dBagValue = row.worth / value;
        const double before = manager->Currency();
        director->BagMoney(person);
        ASSERT_EQ(credited.size(), 1u);
        // Dividing and multiplying again can move the last bits of the worth, so the exact
        // comparison repeats the same arithmetic, and the row's round figure is compared with a
        // relative tolerance.
        EXPECT_DOUBLE_EQ(credited.front(), std::floor(std::max(value * director->dBagValue, 1.0)));
        EXPECT_NEAR(credited.front(), row.paid, 1e-9 * row.paid);
        EXPECT_DOUBLE_EQ(manager->Currency() - before, credited.front());
    }
}

} // namespace
