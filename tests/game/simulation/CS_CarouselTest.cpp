// The baggage carousel without an economy: the stage chosen for a capacity (at start and step by
// step, jumps of two stages, capacities beyond the largest stage), bags and points moved to a new
// stage, the belt speed under speed-ups, and the bags' spacing and tap boost on a straight belt.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SmoothPath.h"
#include "game/simulation/stations/CS_Bag.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_CarouselUpgrade.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;
using Game::CS_Bag;
using Game::CS_Carousel;
using Game::CS_CarouselUpgrade;

// Tests the carousel, its stages and its bags on a hand-built carousel with stages for 3, 6 and 9
// bags. The capacity decides which stage is shown, and a change of stage carries the bags to the
// new belt and frees the old stage's points. Speed goes from the carousel to its bags, and a bag
// passes it to its cart, as zero close behind another bag and doubled after a tap. SetUpgrade has
// to run before BagAt, which puts the bag on the current stage's belt.
class CS_CarouselTest : public ::testing::Test {
protected:
    // The engine is a member, so it already exists when this body creates objects, although it is
    // declared further down.
    CS_CarouselTest() {
        carousel = Engine::SceneObject::Create("Carousel")->AddComponent<CS_Carousel>();
        for (const int size : {3, 6, 9}) carousel->Upgrades.push_back(MakeStage("Stage" + std::to_string(size), size));
    }

    /// A stage for `bags` bags with as many pick-up points under its third child and a straight belt 20 long.
    static Ref<CS_CarouselUpgrade> MakeStage(const std::string& name, int bags) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        const Ref<CS_CarouselUpgrade> stage = object->AddComponent<CS_CarouselUpgrade>();
        // The children have roles by their number: child 0 carries the belt's path and child 2 the
        // pick-up spots. The order of parenting sets these numbers.
        for (int child = 0; child < 3; ++child) Engine::SceneObject::Create("Child")->transform()->SetParent(object->transform(), false);
        std::vector<Engine::SmoothPath::Waypoint> belt;
        for (int i = 0; i <= 20; ++i) belt.push_back({Engine::Vector3(0.0f, 0.0f, static_cast<float>(i)), 0.0f});
        object->transform()->GetChild(0)->sceneObject()->AddComponent<Engine::SmoothPath>()->SetWaypoints(belt);
        for (int i = 0; i < bags; ++i) {
            const Ref<Engine::SceneObject> spot = Engine::SceneObject::Create(name + "Spot" + std::to_string(i));
            spot->transform()->SetParent(object->transform()->GetChild(2), false);
            stage->PickUpPoints.push_back({spot->transform(), false});
        }
        stage->iMaxBags = bags;
        return stage;
    }

    /// A bag on the current stage's belt at the position, listed last on the carousel.
    Ref<CS_Bag> BagAt(float position) {
        const Ref<CS_Bag> bag = Engine::SceneObject::Create("Bag")->AddComponent<CS_Bag>();
        // SetDolly has to come first, since the next line already uses Dolly.
        bag->SetDolly();
        bag->Dolly->SetEnabled(true);
        bag->SetCarousel(carousel);
        bag->SetPath(carousel->CurrentUpgrade->GetPath());
        bag->SetToCarousel();
        bag->SetPosition(position);
        bag->SetSpeed(carousel->fBagSpeed);
        // The tests add the bag in front first, so the list runs from the front of the belt to the
        // back.
        carousel->Bags.push_back(bag);
        return bag;
    }

    void ExpectOnlyStageShown(std::int32_t index) const {
        EXPECT_EQ(carousel->GetCurrentUpgrade(), index);
        EXPECT_EQ(carousel->CurrentUpgrade, carousel->Upgrades[static_cast<std::size_t>(index)]);
        // The number of people follows the stage as well: 3, 6 or 9, one for each pick-up point.
        EXPECT_EQ(carousel->iMaxPeople, carousel->Upgrades[static_cast<std::size_t>(index)]->GetMaxPickUpPoints());
        for (std::size_t i = 0; i < carousel->Upgrades.size(); ++i)
            EXPECT_EQ(carousel->Upgrades[i]->sceneObject()->activeSelf(), static_cast<std::int32_t>(i) == index) << "stage " << i;
    }

    /// Frames of at most 0.1 s (a frame's time is capped at a third of a second).
    static void Advance(double seconds) {
        // The bound of 1e-6 absorbs rounding: taking 0.1 from 0.5 five times can leave a tiny
        // remainder, which would otherwise run one more frame.
        for (; seconds > 1e-6; seconds -= 0.1) Engine::Application::Step(seconds < 0.1 ? seconds : 0.1);
    }

    Engine::TestEngine engine;
    Ref<CS_Carousel> carousel;
};

struct StageRow {
    const char* name;
    std::int32_t capacity;
    std::int32_t stage;
};

class CS_CarouselTestStage : public CS_CarouselTest, public ::testing::WithParamInterface<StageRow> {};

TEST_P(CS_CarouselTestStage, TheFirstStageHoldingTheCapacityIsShownAtStartAndAfterStepwiseUpgrades) {
    const StageRow row = GetParam();
    carousel->iMaxCapacity = row.capacity;
    carousel->SetUpgrade();
    ExpectOnlyStageShown(row.stage);

    // Reset chooses by iMaxCapacity, so that is set first. The capacity then grows one at a time:
    // in the row Nine the stage changes at 4 and again at 7. In the row Three the loop does not
    // run.
    carousel->iMaxCapacity = 3;
    carousel->Reset();
    ExpectOnlyStageShown(0);
    for (std::int32_t capacity = 4; capacity <= row.capacity; ++capacity) carousel->ChangeCapacity(capacity);
    EXPECT_EQ(carousel->iMaxCapacity, row.capacity);
    ExpectOnlyStageShown(row.stage);
}

// A capacity beyond the largest stage takes the largest, not the smallest.
INSTANTIATE_TEST_SUITE_P(Capacities, CS_CarouselTestStage,
                         ::testing::Values(StageRow{"Three", 3, 0}, StageRow{"Four", 4, 1}, StageRow{"Six", 6, 1}, StageRow{"Seven", 7, 2},
                                           StageRow{"Nine", 9, 2}, StageRow{"BeyondEveryStage", 12, 2}),
                         TestSupport::RowName{});

TEST_F(CS_CarouselTest, AJumpOverTwoStagesMovesTwoAndCarriesBagsAndFreesTheOldPoints) {
    carousel->iMaxCapacity = 3;
    carousel->SetUpgrade();
    const Ref<CS_Bag> bag = BagAt(2.5f);
    const Game::Points taken = carousel->GetAPickUpPoint();
    ASSERT_TRUE(taken.transform);
    ASSERT_EQ(carousel->Upgrades[0]->GetAvailablePoints().size(), 2u);

    // Stage 1 is passed over because 9 bags do not fit its 6. The bag keeps its position on the
    // new belt, and the point taken on stage 0 is free again, so 2 free points become 3.
    carousel->ChangeCapacity(9);
    ExpectOnlyStageShown(2);
    EXPECT_EQ(bag->Dolly->path(), carousel->Upgrades[2]->GetPath());
    EXPECT_FLOAT_EQ(bag->GetPosition(), 2.5f);
    EXPECT_EQ(carousel->Upgrades[0]->GetAvailablePoints().size(), 3u);

    // Never back to a smaller stage.
    carousel->ChangeCapacity(4);
    ExpectOnlyStageShown(2);
}

TEST_F(CS_CarouselTest, PickUpPointsAreHandedOutUntilNoneIsFreeAndComeBackWhenFreed) {
    carousel->iMaxCapacity = 3;
    carousel->SetUpgrade();
    std::vector<Ref<Engine::Transform>> handed;
    for (int i = 0; i < 3; ++i) {
        const Game::Points point = carousel->GetAPickUpPoint();
        ASSERT_TRUE(point.transform);
        EXPECT_TRUE(point.bIsTaken);
        EXPECT_EQ(std::count(handed.begin(), handed.end(), point.transform), 0);
        handed.push_back(point.transform);
    }
    // With all three points taken the answer is a point without a transform, which a caller has to
    // test for.
    EXPECT_FALSE(carousel->GetAPickUpPoint().transform);
    carousel->SetFreePoint(handed[1]);
    // The freed point is the only free one, so it must be the next to be handed out.
    EXPECT_EQ(carousel->GetAPickUpPoint().transform, handed[1]);
    EXPECT_EQ(carousel->GetChildNumber(carousel->Upgrades[0]->PickUpPoints[2].transform), 2);
    // Numbers start at 0, so the answer for a spot of another stage is the same as for the first
    // spot of the current one.
    EXPECT_EQ(carousel->GetChildNumber(carousel->Upgrades[1]->PickUpPoints[4].transform), 0) << "a spot of another stage";
}

TEST_F(CS_CarouselTest, ASpeedUpTriplesTheBeltAndItsEndRestoresTheRate) {
    carousel->fBagSpeed = 0.5f;
    carousel->SetUpgrade();
    const Ref<CS_Bag> bag = BagAt(0.0f);
    EXPECT_FLOAT_EQ(carousel->BeltSpeed(), 0.5f);

    carousel->SpeedUp(true);
    EXPECT_TRUE(carousel->bSpeeding);
    EXPECT_FLOAT_EQ(bag->GetSpeed(), 1.5f);
    // A second call must not multiply again: the bag stays at 3 x 0.5 = 1.5 and does not go to
    // 4.5. fBagSpeed keeps the plain rate, which the end of the speed-up goes back to.
    carousel->SpeedUp(true);
    EXPECT_FLOAT_EQ(bag->GetSpeed(), 1.5f);
    carousel->UpdateSpeed();
    EXPECT_FLOAT_EQ(bag->GetSpeed(), 1.5f) << "a rate change during a speed-up keeps the speed-up";

    carousel->SpeedUp(false);
    EXPECT_FALSE(carousel->bSpeeding);
    EXPECT_FLOAT_EQ(bag->GetSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(carousel->fBagSpeed, 0.5f);
}

struct GapRow {
    const char* name;
    float gap;
    bool moves;
};

class CS_CarouselTestGap : public CS_CarouselTest, public ::testing::WithParamInterface<GapRow> {};

TEST_P(CS_CarouselTestGap, ABagCloseBehindTheBagInFrontStandsStill) {
    carousel->fBagSpeed = 1.0f;
    carousel->SetUpgrade();
    // 1.6 is twice 0.8 in floats too, so the least distance comes out exact.
    const Ref<CS_Bag> front = BagAt(1.6f);
    const Ref<CS_Bag> behind = BagAt(1.6f - GetParam().gap);
    front->Dolly->SetEnabled(false); // held in place, so the gap stays as set
    // A step of zero seconds runs the frame's logic without letting a bag travel, so the speed is
    // judged at exactly the gap that was set. A gap of 0.8 still stops the bag, and 0.81 lets it
    // run at 1.0.
    Engine::Application::Step(0.0);
    EXPECT_FLOAT_EQ(behind->Dolly->speed(), GetParam().moves ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CS_CarouselTestGap,
                         ::testing::Values(GapRow{"Touching", 0.0f, false}, GapRow{"AtTheLeastDistance", 0.8f, false},
                                           GapRow{"JustBeyond", 0.81f, true}),
                         TestSupport::RowName{});

TEST_F(CS_CarouselTest, AStoppedBagRunsAgainOnceTheBagInFrontIsTaken) {
    carousel->fBagSpeed = 1.0f;
    carousel->SetUpgrade();
    const Ref<CS_Bag> front = BagAt(5.0f);
    // The bags are 0.5 apart, within the least distance of 0.8, so the one behind has to stand
    // still first.
    const Ref<CS_Bag> behind = BagAt(4.5f);
    front->Dolly->SetEnabled(false);
    Engine::Application::Step(0.0);
    ASSERT_FLOAT_EQ(behind->Dolly->speed(), 0.0f);

    // PickUp takes the bag off the carousel's list, so the next frame finds nothing in front of
    // the bag behind and gives it the belt's speed again.
    front->PickUp();
    EXPECT_EQ(carousel->Bags, (std::vector<Ref<CS_Bag>>{behind}));
    EXPECT_FALSE(front->bOnCarousel);
    Engine::Application::Step(0.0);
    EXPECT_FLOAT_EQ(behind->Dolly->speed(), 1.0f);
}

TEST_F(CS_CarouselTest, ATapRunsABagAtTwiceItsSpeedForOneSecondAndAHeldBagIgnoresIt) {
    carousel->fBagSpeed = 1.0f;
    carousel->SetUpgrade();
    const Ref<CS_Bag> bag = BagAt(0.0f);
    bag->SpeedUp();
    EXPECT_TRUE(bag->bTap);
    EXPECT_FLOAT_EQ(bag->Dolly->speed(), 2.0f);
    bag->SetSpeed(1.5f); // the belt changes speed during the boost
    // The boost doubles the speed the belt has now, so 1.5 becomes 3. When it ends the bag goes to
    // 1.5, not back to the 1.0 it had when tapped.
    EXPECT_FLOAT_EQ(bag->Dolly->speed(), 3.0f);
    Advance(0.5);
    EXPECT_TRUE(bag->bTap);
    EXPECT_FLOAT_EQ(bag->Dolly->speed(), 3.0f);
    // Together with the 0.5 before, this makes 1.1 seconds, just past the boost's one second.
    Advance(0.6);
    EXPECT_FALSE(bag->bTap);
    EXPECT_FLOAT_EQ(bag->Dolly->speed(), 1.5f);

    bag->GiveBag();
    bag->SpeedUp();
    EXPECT_FALSE(bag->bTap);
}

TEST_F(CS_CarouselTest, ANewWorldEmptiesTheBeltFreesEveryPointAndChoosesAgain) {
    carousel->iMaxCapacity = 7;
    carousel->SetUpgrade();
    ASSERT_EQ(carousel->GetCurrentUpgrade(), 2);
    BagAt(1.0f);
    carousel->GetAPickUpPoint();
    // Lowered before Reset, which chooses the stage by it. Reset may go back to a smaller stage,
    // here from 2 to 0, where ChangeCapacity does not.
    carousel->iMaxCapacity = 3;
    carousel->Reset();
    EXPECT_TRUE(carousel->Bags.empty());
    ExpectOnlyStageShown(0);
    // Every stage is checked, since the point taken above belongs to stage 2, which is hidden by
    // now.
    for (const auto& stage : carousel->Upgrades) EXPECT_EQ(stage->GetAvailablePoints().size(), stage->PickUpPoints.size());
}

} // namespace
