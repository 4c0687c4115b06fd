// The zone side tabs over the committed airport: each tab keeps level with its station on screen,
// refreshes its badge from its zone menu every fourth frame, ignores badge writes while hidden,
// sends its design event when tapped and jiggles while a newly unlockable lane has not been seen;
// its set-up waits until the airport holds all its station areas.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/text/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/PopUpMenu.h"
#include "game/menus/TabCell.h"
#include "game/simulation/CS_TapAreas.h"

namespace {

using AirportMenusTesting::kFrame;
using Engine::Ref;
using Game::Zone;

class SideTabsAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Game::TabCell> Tab(Zone zone) const {
        for (const Ref<Game::TabCell>& tab : menus->tabs)
            if (tab->zone == zone) return tab;
        return {};
    }
    static bool Badge(const Ref<Game::TabCell>& tab) { return tab->anim->GetBool("show"); }
    static bool Jiggling(const Ref<Game::TabCell>& tab) { return tab->anim->GetBool("jiggle"); }
    static std::string BadgeText(const Ref<Game::TabCell>& tab) { return tab->NumberText->text(); }
    /// Where the tab should stand: its station's screen x, its own height.
    static float StationX(const Ref<Game::TabCell>& tab) {
        return Engine::Camera::main()->WorldToScreenPoint(tab->area->GetPosition()).x;
    }
};

TEST_F(SideTabsAirportTest, EachTabFindsItsZoneAndFollowsItsStationAcrossTheScreen) {
    const struct {
        Zone zone;
        std::size_t lanes;
    } rows[] = {{Zone::NONE, 1}, {Zone::INPUT, 3}, {Zone::OUTPUT, 3}, {Zone::PLANES, 1}, {Zone::DEST, 1}, {Zone::BUS, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.zone));
        const Ref<Game::TabCell> tab = Tab(row.zone);
        ASSERT_TRUE(tab && tab->bBeenInitialised);
        EXPECT_EQ(tab->areas.size(), row.lanes);
        EXPECT_EQ(tab->iAreaCount, static_cast<std::int32_t>(row.lanes));
        EXPECT_EQ(tab->bBeenClicked, std::vector<bool>(row.lanes, false));
        ASSERT_TRUE(tab->area);
        EXPECT_EQ(tab->area->zone, row.zone);
        EXPECT_EQ(tab->title->text(), economy->GetTranslation(tab->menu));
    }

    const Ref<Game::TabCell> security = Tab(Zone::INPUT);
    const float height = security->transform()->position().y;
    Play(kFrame);
    EXPECT_FLOAT_EQ(security->transform()->position().x, StationX(security));
    EXPECT_FLOAT_EQ(security->transform()->position().y, height) << "the tab keeps its own height";

    // The station moves on screen (the camera pans): the tab goes with it the next frame.
    const Ref<Engine::Transform> camera = Engine::Camera::main()->transform();
    camera->SetPosition(camera->position() + Engine::Vector3(6.0f, 0.0f, 0.0f));
    const float before = security->transform()->position().x;
    Play(kFrame);
    EXPECT_FLOAT_EQ(security->transform()->position().x, StationX(security));
    EXPECT_LT(security->transform()->position().x, before) << "a camera moved right leaves the station further left";
    EXPECT_EQ(security->v3Cam, security->transform()->position());
}

TEST_F(SideTabsAirportTest, TheBadgeCountsTheZoneMenuEveryFourthFrameAndAHiddenTabIgnoresWrites) {
    const Ref<Game::TabCell> security = Tab(Zone::INPUT);
    const Ref<Game::PopUpMenu> menu = menus->GetMenu(Zone::INPUT);
    ASSERT_TRUE(security->bShow && menu);

    economy->SetCurrency(1e12);
    Play(4 * kFrame);
    ASSERT_TRUE(menu->CanAffordSomething());
    EXPECT_TRUE(Badge(security));
    EXPECT_EQ(BadgeText(security), std::to_string(menu->HowManyCanAfford()));

    // Broke: the badge goes off at the next check, which comes on exactly the fourth frame.
    economy->SetCurrency(0);
    ASSERT_FALSE(menu->CanAffordSomething());
    int frames = 0;
    while (Badge(security) && frames < 10) {
        Play(kFrame);
        ++frames;
    }
    EXPECT_FALSE(Badge(security));
    EXPECT_LE(frames, 4);
    economy->SetCurrency(1e12);
    Play(3 * kFrame);
    EXPECT_FALSE(Badge(security)) << "three frames after a check no check has run";
    Play(kFrame);
    EXPECT_TRUE(Badge(security));

    // Hidden: off at once, and neither its own checks nor the controller's writes turn it on.
    security->SetShow(false);
    EXPECT_FALSE(Badge(security));
    security->SetTo(true, 7);
    Play(8 * kFrame);
    EXPECT_FALSE(Badge(security));
    EXPECT_NE(BadgeText(security), "7");
    security->SetShow(true);
    security->SetTo(true, 7);
    EXPECT_TRUE(Badge(security));
    EXPECT_EQ(BadgeText(security), "7");
}

TEST_F(SideTabsAirportTest, AnUnseenLaneJigglesTheTabUntilOpenedAndTheNextLaneJigglesAgain) {
    const Ref<Game::TabCell> security = Tab(Zone::INPUT);
    const std::int32_t second = economy->GetInputZoneUnlockLevel(1);
    const std::int32_t third = economy->GetInputZoneUnlockLevel(2);
    ASSERT_GT(second, economy->Level());
    ASSERT_GT(third, second);
    Play(8 * kFrame);
    EXPECT_FALSE(Jiggling(security));
    EXPECT_FALSE(security->CanUnlockANewOne(false));

    ReachLevel(second);
    Play(4 * kFrame);
    EXPECT_TRUE(Jiggling(security));

    const std::size_t pulses = HeavyPulses();
    Tap(CentreOf(security->sceneObject()));
    EXPECT_EQ(HeavyPulses(), pulses + 1);
    EXPECT_EQ(DesignEvents("SECURITY Tab Clicked"), std::vector<std::string>{"SECURITY Tab Clicked:" + std::to_string(second)});
    EXPECT_FALSE(security->CanUnlockANewOne(false)) << "the one new lane has been seen";
    Play(4 * kFrame);
    EXPECT_FALSE(Jiggling(security));

    ReachLevel(third);
    Play(4 * kFrame);
    EXPECT_TRUE(Jiggling(security)) << "the third lane is new";
    EXPECT_TRUE(security->CanUnlockANewOne(true));
    EXPECT_FALSE(security->CanUnlockANewOne(false));
}

TEST_F(SideTabsAirportTest, ASetUpRetriesEverySecondUntilTheAirportHoldsExactlyItsStationAreas) {
    // One station area too many: a new tab waits.
    const Ref<Engine::SceneObject> extra = Engine::SceneObject::Create("ExtraArea");
    extra->AddComponent<Game::CS_TapAreas>()->zone = Zone::INPUT;
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("LateTab");
    const Ref<Game::TabCell> tab = object->AddComponent<Game::TabCell>();
    tab->zone = Zone::INPUT;
    tab->Initialise();
    EXPECT_FALSE(tab->bBeenInitialised);
    EXPECT_TRUE(tab->areas.empty());
    Play(1.5);
    EXPECT_FALSE(tab->bBeenInitialised) << "still one too many";

    Engine::Object::Destroy(extra);
    Play(kFrame);
    EXPECT_FALSE(tab->bBeenInitialised) << "the retry waits for its second";
    Play(1.0);
    EXPECT_TRUE(tab->bBeenInitialised);
    EXPECT_EQ(tab->areas.size(), 3u);
    EXPECT_EQ(tab->bBeenClicked.size(), 3u);

    // A retry still pending ends with its tab.
    const Ref<Engine::SceneObject> another = Engine::SceneObject::Create("ExtraArea");
    another->AddComponent<Game::CS_TapAreas>()->zone = Zone::BUS;
    const Ref<Engine::SceneObject> doomed = Engine::SceneObject::Create("DoomedTab");
    doomed->AddComponent<Game::TabCell>()->Initialise();
    Engine::Object::Destroy(doomed);
    Play(1.5);
    Engine::Object::Destroy(another);
    Play(kFrame);
}

} // namespace
