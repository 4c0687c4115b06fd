// The menus' small widgets: the slide-up panel parks and hides at its own distance and turns around
// mid-move, a badge writes numbers only while shown, jiggles on a change and hides at 0, a reward
// pop-up's first hide only plays its hide animation, and every price is in the shared money form.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/lang/TypeOf.h"
#include "engine/object/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/menus/CS_DragUp.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/menus/CS_RewardMenu.h"
#include "game/menus/CS_SideTab.h"
#include "support/TestEngine.h"

namespace {

using Engine::Ref;

// Steps a bare test engine at a fixed frame length to check the menu widgets without the airport
// scene. Each widget is built by hand on a new object, and its fields are set before the first
// frame or call that uses them. The tests then read the result from the rectangle, the text or the
// animator's flags. Animated widgets run the committed controllers, so the flags the code sets are
// those the real animations use. The price form is a static function and needs no engine.
constexpr double kFrame = 1.0 / 30.0;

class MenuWidgetsTest : public ::testing::Test {
protected:
    Engine::TestEngine engine;

    static void Play(double seconds) {
        // The small margin absorbs rounding in the summed time, so Play(kFrame) is exactly one
        // step and Play(0.2) six, never one more.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) Engine::Application::Step(kFrame);
    }
    /// An animator running one of the menus' committed controllers.
    static Ref<Engine::Animator> AnimatorWith(const Ref<Engine::SceneObject>& object, const std::string& controller) {
        const Ref<Engine::Animator> animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(
            Engine::Resources::FindReferencedAsset("animation/" + controller + ".controller.json", Engine::TypeOf<Engine::AnimatorController>())
                .As<Engine::AnimatorController>());
        return animator;
    }
};

TEST_F(MenuWidgetsTest, TheSlideUpPanelParksAndHidesAtItsOwnDistanceAndTurnsAroundMidMove) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Panel");
    const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
    // The left and right insets differ from 0 so that a move that overwrote the horizontal offsets
    // would show.
    rect->SetOffsetMin(Engine::Vector2(10, 0));
    rect->SetOffsetMax(Engine::Vector2(-10, 0));
    const Ref<Game::CS_DragUp> panel = object->AddComponent<Game::CS_DragUp>();
    // Set before the first frame, because that frame already parks the panel at this distance.
    panel->Dist = 500.0f;
    Play(kFrame);
    EXPECT_EQ(rect->offsetMin().y, -500.0f) << "parked where a hide ends";
    EXPECT_EQ(rect->offsetMax().y, -500.0f);

    panel->SetTo(true);
    // Long enough to leave the parked place and too short to arrive, which the two bounds below
    // confirm.
    Play(0.2);
    const float partway = rect->offsetMax().y;
    EXPECT_GT(partway, -500.0f);
    EXPECT_LT(partway, -0.5f);
    // Asked to hide mid-move: it turns around from where it is, with a fresh timer.
    panel->Change(false);
    EXPECT_EQ(panel->fTimer, 0.0f);
    // `fEndPos` counts the distance downwards as positive, while the offsets go negative: an end
    // of 500 is an offset of -500.
    EXPECT_EQ(panel->fEndPos, 500.0f);
    Play(kFrame);
    // One frame after the change the panel must already be lower than it was.
    EXPECT_LT(rect->offsetMax().y, partway);
    Play(1.0);
    EXPECT_FALSE(panel->bMoving);
    EXPECT_EQ(rect->offsetMax().y, -500.0f);
    EXPECT_EQ(rect->offsetMin().y, -500.0f);
    EXPECT_EQ(rect->offsetMin().x, 10.0f) << "the horizontal offsets stay";

    panel->SetTo(true);
    Play(1.0);
    EXPECT_FALSE(panel->bMoving) << "a move ends within a second";
    EXPECT_EQ(rect->offsetMax().y, 0.0f);
}

TEST_F(MenuWidgetsTest, ABadgeWritesOnlyWhileShownJigglesOnAChangeAndHidesAtZero) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("WorldsButton");
    const Ref<Engine::SceneObject> label = Engine::SceneObject::Create("Number");
    label->transform()->SetParent(object->transform(), false);
    const Ref<Engine::UI::Text> number = label->AddComponent<Engine::UI::Text>();
    const Ref<Engine::Animator> animator = AnimatorWith(object, "menus_badge");
    const Ref<Game::CS_SideTab> badge = object->AddComponent<Game::CS_SideTab>();
    badge->Number = number;
    Play(kFrame);

    badge->SetNumber(3);
    EXPECT_EQ(number->text(), "") << "a hidden badge ignores numbers";
    EXPECT_FALSE(animator->GetBool("jiggle"));

    badge->Show(true);
    // The same number as before, now after Show: only a shown badge writes it and jiggles.
    badge->SetNumber(3);
    EXPECT_EQ(number->text(), "3");
    EXPECT_TRUE(animator->GetBool("jiggle"));
    // Clears the flag by hand, so that if it were set again, the repeated number would be the
    // cause.
    badge->SetJiggle(false);
    badge->SetNumber(3);
    EXPECT_FALSE(animator->GetBool("jiggle")) << "the same number does not jiggle";
    badge->SetNumber(0);
    // The 0 is still written to the label, and the badge hides in the same call.
    EXPECT_EQ(number->text(), "0");
    EXPECT_FALSE(animator->GetBool("show"));

    badge->bBeenClicked = true;
    // A reset clears both the click mark and the text, so no old number is left behind.
    badge->Reset();
    EXPECT_FALSE(badge->bBeenClicked);
    EXPECT_EQ(number->text(), "");
}

TEST_F(MenuWidgetsTest, ARewardPopUpsFirstHidePlaysItsAnimationAndTheSecondDeactivatesIt) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("PlanePopUp");
    const Ref<Engine::Animator> animator = AnimatorWith(object, "menus_show");
    const Ref<Game::CS_RewardMenu> popUp = object->AddComponent<Game::CS_RewardMenu>();
    popUp->ShowMenu(true);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_TRUE(animator->GetBool("show"));
    popUp->ShowMenu(false);
    EXPECT_TRUE(object->activeSelf()) << "the hide animation plays on the active object";
    EXPECT_FALSE(animator->GetBool("show"));
    // The `show` flag is already false here, so this second hide switches the object off.
    popUp->ShowMenu(false);
    EXPECT_FALSE(object->activeSelf());
}

TEST(MenuMoneyForm, PricesAreShortenedCutAndMarkedPastTheSuffixTable) {
    const struct {
        double value;
        const char* text;
    } rows[] = {{1234, "1234"}, {12345, "12.3K"}, {999999, "999K"}, {1234567, "1.23M"}, {1e66, "1.00RR"}, {1e69, "??"}, {1e300, "??"}};
    for (const auto& row : rows) EXPECT_EQ(Game::CS_PurchaseButton::ShortValue(row.value), row.text) << row.value;
}

} // namespace
