// Reward opportunities as the airport's speed-ups: a reward accepted through the opportunity manager
// switches its stage on with the reward's multiplier and its completion switches it off again; the
// airport reward switches the airport flag and the carousel's belt; the plane reward gives the next
// flight its extra seats two frame ends later and its completion undoes nothing; the random reward
// and other opportunities change nothing; an offer shows its picture on the offer buttons.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "game/simulation/CS_AdManager.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManagerFixture.h"
#include "game/simulation/stations/CS_Carousel.h"
#include "game/simulation/stations/CS_Plane.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "template/idle/data/CS_ImageData.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"
#include "template/idle/economy/MetaDataStorageIdleOpportunity.h"
#include "template/idle/economy/MetaDataStorageIdleRewardOpportunity.h"

namespace {

using Engine::Ref;
using Game::CS_AdManager;
using Game::CS_Gamemanager;
using Type = Template::MetaDataStorageIdleRewardOpportunity::Type;

// Puts an ad manager beside the economy of the base fixture, with a director, a carousel and a
// plane whose public flags show what a reward did. Tests raise the opportunity manager's events
// themselves and read those flags and the economy's speed-up maps.
class CS_AdManagerTest : public IdleGameManagerTesting::IdleGameManagerFixture {
protected:
    Ref<CS_Gamemanager> director;
    Ref<CS_AdManager> adManager;
    Ref<Game::CS_Carousel> carousel;
    Ref<Game::CS_Plane> plane;

    void SetUp() override {
        IdleGameManagerFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // lines below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        const Ref<Engine::SceneObject> root = DirectorObject();
        director = root->GetComponent<CS_Gamemanager>();
        SetupScene({root});
        // The switches are the director's operations; its stage pass stays off, so that the bare
        // stations below (which run nothing by themselves) are not driven.
        director->SetEnabled(false);
        const Ref<Engine::SceneObject> stations = Engine::SceneObject::Create("Stations");
        // Switched off before the stations are added, so they are never active during a test.
        stations->SetActive(false);
        carousel = stations->AddComponent<Game::CS_Carousel>();
        plane = stations->AddComponent<Game::CS_Plane>();
        // The airport reward is checked on this carousel and the plane reward on this plane, so
        // the director must hold these very objects.
        director->carousel = carousel;
        director->plane = plane;
        adManager = Engine::SceneObject::Create("AdManager")->AddComponent<CS_AdManager>();
        // One frame passes before the ad manager is checked, and the tests start only once it is
        // tied to this fixture's economy.
        Engine::Application::Step(1.0 / 60.0);
        ASSERT_EQ(adManager->ig, Ref<Game::IdleGameManager>(manager));
        ASSERT_TRUE(manager->OpportunityManager());
    }

    static Ref<Template::MetaDataStorageIdleRewardOpportunity> Reward(Type type, float multiplier) {
        const auto reward = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleRewardOpportunity>();
        reward->type = type;
        reward->multiplier = multiplier;
        return reward;
    }
    // Raises the event directly, so no offer has to be made or accepted first; whatever listens to
    // it runs as for an accepted reward.
    void Activate(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) const {
        manager->OpportunityManager()->OnOfferActivated().Raise(opportunity);
    }
    void Complete(const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity) const {
        manager->OpportunityManager()->OnComplete().Raise(opportunity);
    }
    // A snapshot of the whole map in a comparable type. Comparing it before and after shows a
    // change to any key, not just to the one under test.
    std::map<std::string, bool> Flags() const { return {manager->SpeedUp.begin(), manager->SpeedUp.end()}; }
    std::map<std::string, float> Factors() const { return {manager->SpeedUpMultiplier.begin(), manager->SpeedUpMultiplier.end()}; }
};

struct StageRow {
    const char* name;
    Type type;
    // Both the answer expected from SpeedUpKey and the entry expected to change in the flags and
    // the multipliers.
    const char* key;
};

// The common fixture already is a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CS_AdManagerStageTest : public CS_AdManagerTest, public ::testing::WithParamInterface<StageRow> {};

TEST_P(CS_AdManagerStageTest, AStageRewardSwitchesItsKeyWithItsMultiplierOnAndOffAndNoOtherKey) {
    const std::string key = GetParam().key;
    EXPECT_EQ(CS_AdManager::SpeedUpKey(GetParam().type), key);
    // The snapshots become the expected values: the test edits the one key in them and compares
    // the whole maps, so a stray change elsewhere fails. For security at 2.0, PeopleInCheckIn
    // turns true with factor 2, then false with the factor still 2.
    std::map<std::string, bool> flags = Flags();
    std::map<std::string, float> factors = Factors();
    const auto reward = Reward(GetParam().type, 2.0f);

    Activate(reward);
    flags[key] = true;
    factors[key] = 2.0f;
    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(Factors(), factors);
    // A stage reward must leave the airport-wide flag alone.
    EXPECT_FALSE(director->bAirportSpeedUp);

    Complete(reward);
    flags[key] = false;
    // The switch-off carries the reward's multiplier too.
    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(Factors(), factors);
}

INSTANTIATE_TEST_SUITE_P(Table, CS_AdManagerStageTest,
                         ::testing::Values(StageRow{"security", Type::Security, "PeopleInCheckIn"},
                                           StageRow{"gate", Type::Gate, "PeopleAtDeparture"},
                                           StageRow{"passport", Type::Passport, "PeopleAtPassPort"},
                                           StageRow{"baggage", Type::Baggage, "PeopleAtCarousel"},
                                           StageRow{"bus", Type::Bus, "PeopleAtBus"}),
                         TestSupport::RowName{});

TEST_F(CS_AdManagerTest, TheAirportRewardSwitchesTheAirportFlagAndTheCarouselBelt) {
    const auto flags = Flags();
    const auto reward = Reward(Type::Airport, 3.0f);
    Activate(reward);
    EXPECT_TRUE(director->bAirportSpeedUp);
    EXPECT_TRUE(carousel->bSpeeding);
    // The airport reward works through the director and the belt, so none of the stage keys may
    // move.
    EXPECT_EQ(Flags(), flags);
    Complete(reward);
    EXPECT_FALSE(director->bAirportSpeedUp);
    EXPECT_FALSE(carousel->bSpeeding);
}

TEST_F(CS_AdManagerTest, ThePlaneRewardUpgradesTheNextFlightAfterTwoFrameEndsAndItsCompletionUndoesNothing) {
    const auto reward = Reward(Type::Plane, 1.0f);
    Activate(reward);
    // The upgrade must not come at once with the event; it is due only after the two frames below.
    EXPECT_FALSE(plane->bUpgradePlane);
    Engine::Application::Step(1.0 / 60.0);
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_TRUE(plane->bUpgradePlane);
    // Taken after the upgrade, so the comparison below measures the completion alone.
    const auto flags = Flags();
    Complete(reward);
    EXPECT_TRUE(plane->bUpgradePlane);
    EXPECT_EQ(Flags(), flags);
    EXPECT_FALSE(director->bAirportSpeedUp);
}

TEST_F(CS_AdManagerTest, TheRandomRewardAndOtherOpportunitiesChangeNothing) {
    const auto flags = Flags();
    const auto factors = Factors();
    // An opportunity that is not a reward at all; the list below also holds a random reward and an
    // empty reference.
    const auto multiplierOffer = Engine::DataObject::CreateInstance<Template::MetaDataStorageIdleMultiplierOpportunity>();
    // The explicit conversions give the elements one common type, which a loop over a braced list
    // needs.
    for (const Ref<Template::MetaDataStorageIdleOpportunity>& opportunity :
         {Ref<Template::MetaDataStorageIdleOpportunity>(Reward(Type::Random, 60.0f)), Ref<Template::MetaDataStorageIdleOpportunity>(multiplierOffer),
          Ref<Template::MetaDataStorageIdleOpportunity>()}) {
        Activate(opportunity);
        Complete(opportunity);
    }
    // The plane reward takes effect two frames late, so without these steps a wrongly started
    // upgrade would go unseen.
    Engine::Application::Step(1.0 / 60.0);
    Engine::Application::Step(1.0 / 60.0);
    EXPECT_EQ(Flags(), flags);
    EXPECT_EQ(Factors(), factors);
    EXPECT_FALSE(director->bAirportSpeedUp);
    EXPECT_FALSE(plane->bUpgradePlane);
}

TEST_F(CS_AdManagerTest, AnOfferShowsItsPictureOnEveryOfferButtonAndAMissingPictureKeepsTheOldOne) {
    const auto security = Engine::DataObject::CreateInstance<Engine::UI::Sprite>();
    const auto bus = Engine::DataObject::CreateInstance<Engine::UI::Sprite>();
    std::vector<Ref<Engine::UI::Image>> images;
    for (const char* name : {"OfferButton1", "OfferButton2"}) {
        const Ref<Engine::SceneObject> button = Engine::SceneObject::Create(name);
        // The button stays inactive until its image and its picture table are complete, and is
        // switched on only then.
        button->SetActive(false);
        images.push_back(button->AddComponent<Engine::UI::Image>());
        // The table has no entry for Gate on purpose: the second offer below needs a reward
        // without a picture.
        button->AddComponent<Template::CS_ImageData>()->SpriteValues = {{"Security", Type::Security, security}, {"Bus", Type::Bus, bus}};
        button->SetActive(true);
        adManager->randomAdvertImages.push_back(button);
    }
    // A button without its parts and an empty entry are passed over.
    adManager->randomAdvertImages.push_back(Engine::SceneObject::Create("Bare"));
    // The empty entry is skipped silently, whereas the bare button before it gives a warning at
    // each offer.
    adManager->randomAdvertImages.emplace_back();

    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    manager->OpportunityManager()->OnOffer().Raise(Reward(Type::Security, 3.0f));
    for (const auto& image : images) EXPECT_EQ(image->sprite(), security);
    // No picture is found for Gate, so both buttons must keep the security picture from the offer
    // before.
    manager->OpportunityManager()->OnOffer().Raise(Reward(Type::Gate, 3.0f));
    for (const auto& image : images) EXPECT_EQ(image->sprite(), security);
    manager->OpportunityManager()->OnOffer().Raise(Reward(Type::Bus, 3.0f));
    for (const auto& image : images) EXPECT_EQ(image->sprite(), bus);
    // Five warnings in the order of offers, then of buttons: Security gives one for Bare, Gate
    // gives one for each of the two full buttons and one for Bare, and Bus gives one for Bare
    // again.
    EXPECT_EQ(log.Texts(Engine::LogType::Warning),
              (std::vector<std::string>{"Warning: Game.CS_AdManager: The offer button Bare lacks an image or a picture table",
                                        "Warning: Game.CS_AdManager: The offer button OfferButton1 has no picture for the reward Gate",
                                        "Warning: Game.CS_AdManager: The offer button OfferButton2 has no picture for the reward Gate",
                                        "Warning: Game.CS_AdManager: The offer button Bare lacks an image or a picture table",
                                        "Warning: Game.CS_AdManager: The offer button Bare lacks an image or a picture table"}));
}

TEST_F(CS_AdManagerTest, ADestroyedAdManagerNoLongerListens) {
    Engine::Object::Destroy(adManager->sceneObject());
    // Lets a frame pass so that the destruction has taken effect before the event is raised.
    Engine::Application::Step(1.0 / 60.0);
    const auto flags = Flags();
    // The stage test shows that this reward switches PeopleInCheckIn on while the ad manager
    // listens, so unchanged flags mean that nobody reacted.
    Activate(Reward(Type::Security, 2.0f));
    EXPECT_EQ(Flags(), flags);
}

} // namespace
