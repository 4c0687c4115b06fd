// The bottom purchase bar over the committed airport: set up on the first security lane, it changes
// area in two half-second steps (refusing other changes meanwhile), deselects on a second choice of
// the same area, refuses a lane below its unlock level, follows its area along the screen, buys a
// locked lane only when the balance pays for it, upgrades through the area and ends its routines
// with itself.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/animation/animator/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/CS_BottomButtons.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/simulation/CS_TapAreas.h"

namespace {

using AirportMenusTesting::kFrame;
using Engine::Ref;
using Game::Area;
using Game::Zone;
using Template::IdleUpgrade;
using Template::PartialZone;

// Runs a bar assembled by hand from bare objects on the started airport's canvas, so its sections
// and buttons are known exactly, while the areas, prices and levels are those of the running game.
class BottomButtonsAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Game::CS_BottomButtons> bar;
    Ref<Engine::SceneObject> object;

    void SetUp() override {
        // The base fixture starts the airport and binds the director, whose canvas is needed on
        // the next line.
        AirportMenusFixture::SetUp();
        const Ref<Engine::UI::RectTransform> canvas = director->UICanvas->GetComponent<Engine::UI::RectTransform>();
        object = Engine::SceneObject::Create("BottomBar");
        // Inactive while it is put together, so that the bar wakes with its title, sections and
        // buttons already assigned.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>()->SetParent(canvas, false);
        object->AddComponent<Engine::UI::VerticalLayoutGroup>();
        object->AddComponent<Engine::Animator>();
        bar = object->AddComponent<Game::CS_BottomButtons>();
        bar->AreaTitle = Child("Title")->sceneObject()->AddComponent<Engine::UI::Text>();
        bar->UpgradeSection = Child("Upgrades")->sceneObject();
        bar->UnlockSection = Child("Unlocks")->sceneObject();
        // Two upgrade buttons against a single unlock button: the expected fDiff values below
        // depend on these counts.
        for (int i = 0; i < 2; ++i) bar->Buttons.push_back(Button(bar->UpgradeSection));
        bar->UnlockButton = Button(bar->UnlockSection);
        object->SetActive(true);
    }
    // Without a parent, the new object goes directly under the bar.
    Ref<Engine::UI::RectTransform> Child(const char* name, const Ref<Engine::SceneObject>& parent = {}) const {
        const Ref<Engine::UI::RectTransform> rect = Engine::SceneObject::Create(name)->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(parent ? parent->transform() : object->transform(), false);
        return rect;
    }
    Ref<Game::CS_PurchaseButton> Button(const Ref<Engine::SceneObject>& section) const {
        const Ref<Engine::UI::RectTransform> rect = Child("Button", section);
        rect->SetSizeDelta(Engine::Vector2(200.0f, 100.0f));
        return rect->sceneObject()->AddComponent<Game::CS_PurchaseButton>();
    }
    // Gives an empty reference when no area in the scene has that name.
    static Ref<Game::CS_TapAreas> AreaNamed(Area name) {
        for (const Ref<Game::CS_TapAreas>& area : Engine::Object::FindObjectsOfType<Game::CS_TapAreas>(true))
            if (area->GetArea() == name) return area;
        return {};
    }
    // Reads the level from the economy and not from the bar, in the current world and zone. Lanes
    // count from 0, so SECURITY2 is lane 1.
    std::int32_t LaneLevel(IdleUpgrade kind, int lane) const {
        return economy->GetUpgradeLevel(kind, economy->World(), economy->Zone(), PartialZone::INPUT, lane);
    }
    // Hides the base fixture's helper of the same name: this one looks at the section's own flag
    // alone, whatever its ancestors' state, and needs a valid reference.
    static bool Shown(const Ref<Engine::SceneObject>& section) { return section->activeSelf(); }
    std::int32_t Padding() const { return object->GetComponent<Engine::UI::VerticalLayoutGroup>()->padding().left; }
};

TEST_F(BottomButtonsAirportTest, InitialiseSelectsTheFirstSecurityLaneInTwoHalfSecondSteps) {
    bar->Initialise(economy);
    EXPECT_TRUE(bar->bChanging);
    EXPECT_FALSE(bar->area) << "the area changes half a second later";
    EXPECT_FLOAT_EQ(bar->fHeight, static_cast<float>(Engine::Screen::height()));
    EXPECT_FLOAT_EQ(bar->fMax, 400.0f);
    // On a screen of 1000 by 500, for example, the button size would be 500 * 400 / 1000 = 200 and
    // the spacing 500 / 2 + 25 = 275.
    EXPECT_FLOAT_EQ(bar->fButtonSize, bar->fHeight * 400.0f / static_cast<float>(Engine::Screen::width()));
    EXPECT_FLOAT_EQ(bar->fSpacing, bar->fHeight / 2 + 25);

    // The extra frame carries the clock past the half second even if fifteen steps of a thirtieth
    // add up to slightly less.
    Play(0.5 + kFrame);
    const Ref<Game::CS_TapAreas> first = AreaNamed(Area::SECURITY1);
    ASSERT_TRUE(first && first->IsUnlocked());
    EXPECT_EQ(bar->area, first);
    EXPECT_EQ(bar->AreaTitle->text(), "SECURITY1");
    EXPECT_TRUE(Shown(bar->UpgradeSection));
    EXPECT_FALSE(Shown(bar->UnlockSection));
    for (int i = 0; i < 2; ++i) {
        const Ref<Game::CS_PurchaseButton>& button = bar->Buttons[static_cast<std::size_t>(i)];
        EXPECT_EQ(button->upgradeType, first->GetUpgrades()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(button->zone, Zone::INPUT);
        EXPECT_EQ(button->iZone, 0);
        EXPECT_FALSE(button->bUnlockButton);
    }
    // Two buttons take two thirds of the button size. With a size of 200, fDiff is 400 - 133.3 =
    // 266.7, and the left padding is half of that cut to a whole number, 133.
    EXPECT_FLOAT_EQ(bar->fDiff, bar->fMax - bar->fButtonSize * 2 / 3);
    EXPECT_EQ(Padding(), static_cast<std::int32_t>(bar->fDiff / 2));
    // The new area is in place after the first half second, but the bar accepts another change
    // only after the second.
    EXPECT_TRUE(bar->bChanging);
    bar->ChangeArea({});
    EXPECT_EQ(bar->area, first) << "ignored while changing";
    Play(0.5 + kFrame);
    EXPECT_FALSE(bar->bChanging);

    // The same area again deselects: hidden half a second later, free again after another.
    bar->ChangeArea(first);
    EXPECT_TRUE(bar->bChanging);
    Play(0.5 + kFrame);
    EXPECT_FALSE(bar->area);
    EXPECT_FALSE(Shown(bar->UpgradeSection));
    EXPECT_FALSE(Shown(bar->UnlockSection));
    EXPECT_FALSE(bar->AreaTitle->sceneObject()->activeSelf());
    EXPECT_TRUE(bar->bChanging);
    Play(0.5 + kFrame);
    EXPECT_FALSE(bar->bChanging);

    // A lane below its unlock level is refused at once.
    const Ref<Game::CS_TapAreas> second = AreaNamed(Area::SECURITY2);
    // Guards the premise: if the starting level already reached this lane, the refusal below would
    // not be exercised.
    ASSERT_FALSE(second->UnlockLevelReached());
    bar->ChangeArea(second);
    EXPECT_FALSE(bar->bChanging);
    // Long enough for both steps, so a change wrongly accepted would have shown its area by now.
    Play(1.0);
    EXPECT_FALSE(bar->area);
}

TEST_F(BottomButtonsAirportTest, ALockedLaneIsBoughtOnlyWhenPaidAndThenOffersItsUpgrades) {
    bar->Initialise(economy);
    // Waits out the opening change; a ChangeArea made during it would be ignored.
    Play(1.0 + kFrame);
    const Ref<Game::CS_TapAreas> second = AreaNamed(Area::SECURITY2);
    // Reaching the level makes the lane selectable but does not unlock it, which is the state that
    // brings up the unlock section.
    ReachLevel(economy->GetInputZoneUnlockLevel(1));
    bar->ChangeArea(second);
    Play(0.5 + kFrame);
    ASSERT_EQ(bar->area, second);
    EXPECT_TRUE(Shown(bar->UnlockSection));
    EXPECT_FALSE(Shown(bar->UpgradeSection));
    EXPECT_TRUE(bar->UnlockButton->bUnlockButton);
    EXPECT_EQ(bar->UnlockButton->zone, Zone::INPUT);
    EXPECT_EQ(bar->UnlockButton->iZone, 1);
    // A single button here, so one third: with a size of 200, fDiff is 400 - 66.7 = 333.3.
    EXPECT_FLOAT_EQ(bar->fDiff, bar->fMax - bar->fButtonSize / 3);
    Play(0.5 + kFrame);
    ASSERT_FALSE(bar->bChanging);

    // Short of the price: nothing is unlocked, nothing is charged.
    const double price = bar->UnlockButton->dCost;
    // A price of zero would make the half-price balance below sufficient, and the refusal would
    // prove nothing.
    ASSERT_GT(price, 0.0);
    economy->SetCurrency(price * 0.5);
    bar->UnlockCurrentArea();
    EXPECT_FALSE(second->IsUnlocked());
    EXPECT_EQ(economy->Currency(), price * 0.5);
    EXPECT_FALSE(bar->bChanging);

    Play(kFrame);
    // Twice the price leaves exactly one price after the purchase, so a double charge would show
    // as zero.
    economy->SetCurrency(price * 2);
    bar->UnlockCurrentArea();
    EXPECT_TRUE(second->IsUnlocked());
    EXPECT_DOUBLE_EQ(economy->Currency(), price);
    // Buying starts a two-step change of its own, which swaps the unlock section for the upgrades
    // at its halfway point.
    EXPECT_TRUE(bar->bChanging);
    Play(0.5 + kFrame);
    EXPECT_TRUE(Shown(bar->UpgradeSection));
    EXPECT_FALSE(Shown(bar->UnlockSection));
    EXPECT_EQ(bar->Buttons[0]->iZone, 1);
    Play(0.5 + kFrame);
    EXPECT_FALSE(bar->bChanging);
    // The balance still covers the price, so only the lane's unlocked state can stop this second
    // purchase.
    bar->UnlockCurrentArea();
    EXPECT_DOUBLE_EQ(economy->Currency(), price) << "an unlocked lane is not bought twice";

    // Upgrades go through the area, at the economy's price.
    economy->SetCurrency(1e12);
    const std::int32_t level = LaneLevel(IdleUpgrade::InputRate, 1);
    bar->UpgradeCurrentArea(IdleUpgrade::InputRate);
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, 1), level + 1);
    EXPECT_LT(economy->Currency(), 1e12);
    economy->SetCurrency(0);
    bar->UpgradeCurrentArea(IdleUpgrade::InputRate);
    EXPECT_EQ(LaneLevel(IdleUpgrade::InputRate, 1), level + 1) << "nothing bought without the money";
    EXPECT_EQ(economy->Currency(), 0.0);
}

TEST_F(BottomButtonsAirportTest, TheBarFollowsItsAreaWithinItsMarginsAndItsRoutinesEndWithIt) {
    bar->Initialise(economy);
    Play(1.0 + kFrame);
    const Ref<Game::CS_TapAreas> first = AreaNamed(Area::SECURITY1);
    ASSERT_EQ(bar->area, first);
    const Ref<Engine::Camera> camera = Engine::Camera::main();
    const float width = static_cast<float>(Engine::Screen::width());
    // Works out the wanted x afresh at each call, from the camera and margin of that moment. With
    // a margin of 100 on a width of 1000, 40 becomes 100, 950 becomes 900 and 500 stays.
    const auto expected = [&] {
        const float x = camera->WorldToScreenPoint(first->GetPosition()).x;
        return x < bar->fSpacing ? bar->fSpacing : (x > width - bar->fSpacing ? width - bar->fSpacing : x);
    };
    // Taken before the camera moves, to show that the bar follows along x only.
    const float height = object->transform()->position().y;
    // Replaces the margin derived from the screen height, which on a tall screen can exceed half
    // the width: 1920 high gives 985, leaving a 1080-wide screen no room between the margins.
    bar->fSpacing = 100.0f;
    // The camera over the station: the bar stands under it.
    const Ref<Engine::Transform> eye = camera->transform();
    eye->SetPosition(Engine::Vector3(first->GetPosition().x, eye->position().y, eye->position().z));
    Play(kFrame);
    EXPECT_FLOAT_EQ(object->transform()->position().x, expected());
    // Checks the position without the lambda, so a mistake shared by the bar and the expected
    // value would still show.
    EXPECT_NEAR(object->transform()->position().x, width / 2, 1.0f);
    EXPECT_FLOAT_EQ(object->transform()->position().y, height);
    // The station far off to either side: the bar stops at its margin.
    eye->SetPosition(eye->position() + Engine::Vector3(200.0f, 0.0f, 0.0f));
    Play(kFrame);
    EXPECT_FLOAT_EQ(object->transform()->position().x, 100.0f);
    eye->SetPosition(eye->position() - Engine::Vector3(400.0f, 0.0f, 0.0f));
    Play(kFrame);
    EXPECT_FLOAT_EQ(object->transform()->position().x, width - 100.0f);

    // Destroyed in the middle of a change: its routine goes with it.
    bar->ChangeArea(first);
    Engine::Object::Destroy(object);
    // Outlasts both steps of the change. Any engine error recorded by a routine that outlived the
    // bar would be turned into a failure by the base fixture's TearDown.
    Play(1.5);
    EXPECT_FALSE(bar);
}

} // namespace
