// The director's run tally: each station counts a passenger when it serves it on to the next stage,
// once, and a passenger that enters a list some other way (a returning player's departure queue, a
// repeated add, a bus passenger that never sat down) counts nowhere. On the committed airport the
// tally follows a run: boarded passengers came through security (or were set up at the gate), and
// the currency earned is what the balance grew by.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/world/paths/SmoothPath.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "game/simulation/AirportGameFixture.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CheckInService.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::CS_People;
using Game::ListType;

/// The five station counts, in the closing line's order.
struct Served {
    // Zero defaults let a table row name just the counts it expects to move: {.security = 1} also
    // demands that the other four stay at 0, because the defaulted comparison covers all five
    // fields.
    std::int64_t security = 0, passport = 0, carousel = 0, bus = 0, boarded = 0;
    friend bool operator==(const Served&, const Served&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Served& s) {
        return out << "security " << s.security << ", passport " << s.passport << ", carousel " << s.carousel << ", bus " << s.bus
                   << ", boarded " << s.boarded;
    }
};

// Leaves currencyEarned out, so a test that compares Served values has to check the money
// separately.
Served Of(const CS_Gamemanager::RunTally& tally) { return {tally.security, tally.passport, tally.carousel, tally.bus, tally.boarded}; }

class CS_GamemanagerTallyTest : public ::testing::Test {
protected:
    // The engine has to stay declared above the director: members are initialised in order, and
    // the director's initialiser already creates a scene object. Destruction runs the other way
    // round, so the director's reference goes first.
    Engine::TestEngine engine;
    Ref<CS_Gamemanager> director = Engine::SceneObject::Create("Director")->AddComponent<CS_Gamemanager>();

    CS_GamemanagerTallyTest() {
        director->DeparturePath = Path("DeparturePath");
        director->fEndOfDepartueQueue = 10.0f;
    }

    static Ref<Engine::SmoothPath> Path(const std::string& name) {
        const Ref<Engine::SmoothPath> path = Engine::SceneObject::Create(name)->AddComponent<Engine::SmoothPath>();
        // The path is 12 long, which leaves 2 beyond the queue's end at 10 set in the constructor.
        path->SetWaypoints({{Engine::Vector3(0, 0, 0), 0.0f}, {Engine::Vector3(0, 0, 12), 0.0f}});
        return path;
    }

    Ref<CS_People> Person() {
        const Ref<CS_People> person = Engine::SceneObject::Create("Passenger")->AddComponent<CS_People>();
        person->SetDollySpeed(1.2f);
        person->SetPath(Path("Lane"));
        return person;
    }
};

struct Row {
    const char* name;
    // Takes a maker instead of finished passengers because kRows is built at namespace scope,
    // before a fixture and its engine exist. The passengers are created when the test body runs.
    std::function<void(CS_Gamemanager&, const std::function<Ref<CS_People>()>&)> act;
    Served expected;
};

const Row kRows[] = {
    {"through the metal detector onto the departure path",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> p = person();
         d.AddToList(p, ListType::CHECKIN);
         // The flag alone does not count. The refused switch further down sets it too and expects
         // zero, so it takes flag and successful switch together.
         p->bBeenThroughMetalDetector = true;
         ASSERT_TRUE(d.SwitchToDeparture(p));
     },
     {.security = 1}},
    {"a departure queue set up without security",
     [](CS_Gamemanager& d, const auto& person) { d.AddToList(person(), ListType::DEPARTURE); }, {}},
    {"a refused switch to the departure path",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> ahead = person();
         // At 0.2 the last in the queue still stands close to the start of the departure path, so
         // there is no room behind it and the switch is refused.
         ahead->SetPosition(0.2f);
         d.AddToList(ahead, ListType::DEPARTURE);
         const Ref<CS_People> p = person();
         p->bBeenThroughMetalDetector = true;
         ASSERT_FALSE(d.SwitchToDeparture(p));
     },
     {}},
    {"out of a passport booth to the carousel",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> p = person();
         d.AddToList(p, ListType::PASSPORT);
         // The director has no carousel in this fixture, and the passenger counts for passport all
         // the same.
         d.SetToCarousel(p);
     },
     {.passport = 1}},
    {"bag picked up",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> p = person();
         // Entering CAROUSEL is itself what counts for passport, hence the expected passport = 1
         // although this passenger was not in PASSPORT before. The carousel count follows from the
         // two calls below.
         d.AddToList(p, ListType::CAROUSEL);
         d.RemoveFromList(p, ListType::CAROUSEL);
         d.AddToList(p, ListType::EXITING);
     },
     {.passport = 1, .carousel = 1}},
    {"through the gate, added twice",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> p = person();
         d.AddToList(p, ListType::TOPLANE);
         d.AddToList(p, ListType::TOPLANE);
     },
     {.boarded = 1}},
    {"seated in a bus, then taken out again",
     [](CS_Gamemanager& d, const auto& person) {
         const Ref<CS_People> p = person();
         d.SetToBusPeople(p);
         // The first removal counts the passenger for the bus. The second finds it gone and must
         // leave the count at 1.
         d.RemoveFromToBus(p);
         d.RemoveFromToBus(p);
     },
     {.bus = 1}},
    {"a bus seat for a passenger not at the bus",
     [](CS_Gamemanager& d, const auto& person) { d.RemoveFromToBus(person()); }, {}},
};

class CS_GamemanagerTallyRows : public CS_GamemanagerTallyTest, public ::testing::WithParamInterface<Row> {};

TEST_P(CS_GamemanagerTallyRows, CountsAPassengerOnceWhereAStationServedIt) {
    // The row gets Person as a callable bound to this fixture, so a passenger belongs to the same
    // engine as the director.
    GetParam().act(*director, [this] { return Person(); });
    EXPECT_EQ(Of(director->GetRunTally()), GetParam().expected);
    EXPECT_EQ(director->GetRunTally().currencyEarned, 0.0);
    EXPECT_FALSE(director->AirportRan()) << "the airport opens with Initialise only";
}

INSTANTIATE_TEST_SUITE_P(Ways, CS_GamemanagerTallyRows, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.name;
    // Test names may hold only letters, digits and underscores, so "bag picked up" becomes
    // "bag_picked_up". Two rows must still differ after the replacement. The cast matters because
    // isalnum is undefined for a negative char.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

class CS_GamemanagerTallyAirport : public AirportSceneTesting::AirportGameFixture {};

TEST_F(CS_GamemanagerTallyAirport, FollowsTheCommittedAirportAndItsEarnings) {
    Engine::SceneRegistry::LoadSceneAsync("Game");
    Ref<CS_Gamemanager> director;
    // The scene loads over several frames, so the instance is fetched again after each step. The
    // limit of 600 frames at 1/30 s gives up after 20 simulated seconds instead of hanging.
    for (int frame = 0; frame < 600 && !(director && director->isActiveAndEnabled()); ++frame) {
        Engine::Application::Step(1.0 / 30.0);
        director = CS_Gamemanager::Instance();
    }
    ASSERT_TRUE(director && director->isActiveAndEnabled());
    EXPECT_TRUE(director->AirportRan());
    ASSERT_GE(director->iCheckInPathsAvailable, 1) << "the first security lane opens through its preset tap area";
    // The start routine's opening scene may put passengers at the gate who never saw security.
    for (int frame = 0; frame < 2; ++frame) Engine::Application::Step(1.0 / 30.0);
    // Read before the snapshot below: these passengers can still board during the run without
    // adding to its security count, so they are the allowance in the comparison at the end.
    const std::int64_t setUpAtGate = director->iListCount[static_cast<std::size_t>(ListType::DEPARTURE)] +
                                     director->iListCount[static_cast<std::size_t>(ListType::TOPLANE)];
    const Ref<Game::IdleGameManager> economy = director->GetIdleManager();
    const double startCurrency = economy->Currency();
    // A copy, not a reference, since it has to keep the starting values while the run goes on. The
    // tally read afterwards can be a reference.
    const CS_Gamemanager::RunTally start = director->GetRunTally();

    // 4500 frames of 1/30 s, which is 150 simulated seconds.
    for (int frame = 0; frame < 150 * 30; ++frame) Engine::Application::Step(1.0 / 30.0);

    const CS_Gamemanager::RunTally& tally = director->GetRunTally();
    EXPECT_GT(tally.boarded, start.boarded);
    // Everybody through the gate came through security in this run, or was set up at the gate.
    EXPECT_GT(tally.security, start.security);
    // With 3 set up at the gate and 10 more through security, at most 13 may have boarded. Fewer
    // is fine, as some are still queuing.
    EXPECT_LE(tally.boarded - start.boarded, tally.security - start.security + setUpAtGate);
    const double grown = economy->Currency() - startCurrency;
    EXPECT_GT(grown, 0.0);
    // The tolerance scales with the amount, for example 0.000005 on earnings of 5000, because both
    // sides are sums of doubles.
    EXPECT_NEAR(tally.currencyEarned - start.currencyEarned, grown, 1e-9 * grown);
}

} // namespace
