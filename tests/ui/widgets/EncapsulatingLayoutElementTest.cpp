// The encapsulating layout element: sized by its widest active child over its own floor and under
// its cap, refreshed after a frame in which a child changed (and only then), a child whose chosen
// element ignores layout left out, a wrapped text measured at the element's width, and easing on
// unscaled time that moves once per frame however often the layout asks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/EncapsulatingLayoutElement.h"
#include "ui/widgets/KestruneRichText.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::LayoutElement;
using Engine::UI::RectTransform;
using Kestrune::Ui::EncapsulatingLayoutElement;

// These tests use no component types of their own, so the registration function that RegistryWith
// requires stays empty.
void NoEncapsulatingTestTypes(Engine::Registry&) {}

// Tests hang children under the inactive card, activate it and step frames. The element picks up
// child changes as a frame passes, or at once through ForceRefresh.
class EncapsulatingLayoutElementTest : public ::testing::Test {
protected:
    /// The element "Card" with its own preferred width 200 and height 40, made inactive so that a
    /// test sets it up before its first enable.
    void SetUp() override {
        card = SceneObject::Create("Card");
        card->SetActive(false);
        card->AddComponent<RectTransform>();
        element = card->AddComponent<EncapsulatingLayoutElement>();
        element->SetPreferredWidth(200.0f);
        element->SetPreferredHeight(40.0f);
    }

    /// A child with a layout element of these preferred and minimum sizes.
    Ref<LayoutElement> Child(const std::string& name, float width, float height = 10.0f, float minWidth = -1.0f) {
        const Ref<SceneObject> child = SceneObject::Create(name);
        child->AddComponent<RectTransform>()->SetParent(card->transform(), false);
        const Ref<LayoutElement> layout = child->AddComponent<LayoutElement>();
        layout->SetPreferredWidth(width);
        layout->SetPreferredHeight(height);
        layout->SetMinWidth(minWidth);
        return layout;
    }

    // A step of 1/16 s is exact in binary, so four frames add up to exactly 0.25 s and the easing
    // test can compare its arrival without a tolerance.
    static void Frames(int count, double step = 1.0 / 16.0) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(step);
    }

    // The scope is declared before the engine so that the types are registered when it starts, and
    // it is released only after the engine is gone.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoEncapsulatingTestTypes>()};
    Engine::TestEngine engine;
    Ref<SceneObject> card;
    Ref<EncapsulatingLayoutElement> element;
};

TEST_F(EncapsulatingLayoutElementTest, WrapsItsWidestActiveChildOverItsOwnSizesAndUnderItsCap) {
    // Each size takes its own maximum over the children: B gives the width 250 and height 60,
    // while the minimum width 90 comes from C, which is not the widest child.
    Child("A", 100.0f, 10.0f, 30.0f);
    const Ref<LayoutElement> widest = Child("B", 250.0f, 60.0f);
    Child("C", 180.0f, 20.0f, 90.0f);
    card->SetActive(true);
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 250.0f);
    EXPECT_EQ(element->preferredHeight(), 60.0f);
    EXPECT_EQ(element->minWidth(), 90.0f);
    EXPECT_EQ(element->minHeight(), 0.0f) << "no child has an opinion, the own -1 is below 0";

    // A cap of 220 cuts the 250 of child B, and a negative cap switches the limit off.
    // ForceRefresh applies either at once, so no frame is stepped here.
    element->maximumWidth = 220.0f;
    element->ForceRefresh(false);
    EXPECT_EQ(element->preferredWidth(), 220.0f);
    element->maximumWidth = -1.0f;
    element->ForceRefresh(true);
    EXPECT_EQ(element->preferredWidth(), 250.0f);

    // Quiet frames check without refreshing.
    const std::uint64_t refreshes = element->refreshCount();
    Frames(3);
    EXPECT_EQ(element->refreshCount(), refreshes);

    // Without B the widest child is C with 180 by 20, below the card's own 200 by 40, so the own
    // sizes take over.
    widest->sceneObject()->SetActive(false);
    EXPECT_EQ(element->preferredWidth(), 250.0f) << "until the frame is over";
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 200.0f) << "the own size is the floor";
    EXPECT_EQ(element->preferredHeight(), 40.0f);

    const Ref<LayoutElement> wider = Child("D", 260.0f);
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 260.0f) << "a new child counts";
    wider->SetPreferredWidth(300.0f);
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 300.0f) << "a resized child counts";
    // An empty parent takes D out of the card while it is still active and 300 wide, so only its
    // place in the hierarchy can stop it from counting.
    wider->sceneObject()->transform()->SetParent({}, false);
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 200.0f) << "a child moved away no longer counts";
}

TEST_F(EncapsulatingLayoutElementTest, AChildWhoseChosenElementIgnoresLayoutDoesNotCount) {
    Child("A", 100.0f);
    const Ref<LayoutElement> ignored = Child("Ignored", 900.0f);
    // The ignoring element is chosen for its priority first and then drops the whole child. If
    // ignoring elements were skipped during the choice, the second element's 800 would show
    // instead of the card's 200.
    ignored->SetIgnoreLayout(true);
    // A lower-priority element on the same child is not heard either.
    const Ref<LayoutElement> quiet = ignored->sceneObject()->AddComponent<LayoutElement>();
    quiet->SetLayoutPriority(0);
    quiet->SetPreferredWidth(800.0f);
    // Starts inactive so that its later activation is a separate change whose refresh can be
    // counted.
    ignored->sceneObject()->SetActive(false);
    card->SetActive(true);
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 200.0f);

    const std::uint64_t refreshes = element->refreshCount();
    ignored->sceneObject()->SetActive(true);
    Frames(1);
    // Exactly one refresh follows although the result stays 200, because the child's activation
    // itself is the trigger and not a changed size.
    EXPECT_EQ(element->refreshCount(), refreshes + 1) << "its activation still refreshes";
    EXPECT_EQ(element->preferredWidth(), 200.0f);

    ignored->SetIgnoreLayout(false);
    element->ForceRefresh(false);
    // With the ignore flag off, the same element wins with 900 over the lower priority's 800.
    EXPECT_EQ(element->preferredWidth(), 900.0f) << "the higher priority is heard once it counts";
}

TEST_F(EncapsulatingLayoutElementTest, AWrappedTextIsMeasuredAtTheElementsWidth) {
    // The image alone is 300 by 50, so the element's height can match the text only if the wrapped
    // text is taller than 50.
    Child("Image", 300.0f, 50.0f);
    const Ref<SceneObject> label = SceneObject::Create("Paragraph");
    label->AddComponent<RectTransform>()->SetParent(card->transform(), false);
    const Ref<Kestrune::Ui::KestruneRichText> text = label->AddComponent<Kestrune::Ui::KestruneRichText>();
    text->SetText("A long paragraph of words that wraps over several lines when it is laid out in a box three hundred units wide.");
    element->maximumWidth = 300.0f;
    card->SetActive(true);
    Frames(1);
    // Stops the test if the paragraph fits on one line, since the comparisons below would then say
    // nothing about wrapping.
    ASSERT_GT(text->preferredWidth(), 300.0f) << "on one line the paragraph is wider than the element";
    EXPECT_EQ(element->preferredWidth(), 300.0f);
    const float at300 = text->GetPreferredHeight(300.0f);
    EXPECT_EQ(element->preferredHeight(), at300);
    // At a width of 10000 the text has no need to wrap, so a greater height at 300 shows that the
    // narrow width was really used.
    EXPECT_GT(at300, text->GetPreferredHeight(10000.0f)) << "it wraps at 300";
}

TEST_F(EncapsulatingLayoutElementTest, EasingMovesOncePerFrameOnUnscaledTimeAndArrivesAtTheDuration) {
    element->smoothResizeDuration = 0.25f;
    const Ref<LayoutElement> widest = Child("A", 250.0f);
    card->SetActive(true);
    // With game time stopped, any movement below can come only from unscaled time.
    Engine::Time::SetTimeScale(0.0f);

    // First enable: the sizes grow from 0 over the duration.
    Frames(1);
    // The first frame only starts the easing, so the size is still 0 and the duration counts from
    // the next frame.
    EXPECT_EQ(element->preferredWidth(), 0.0f);
    EXPECT_TRUE(element->smooth());
    std::vector<float> widths;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        const float asked = element->preferredWidth();
        // A layout pass may read the same size several times, so a read must not advance the
        // easing by itself.
        for (int j = 0; j < 5; ++j) EXPECT_EQ(element->preferredWidth(), asked) << "asking again does not move it";
        widths.push_back(asked);
    }
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_GT(widths[0], 0.0f);
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_LT(widths[1], widths[2]);
    EXPECT_LT(widths[2], 250.0f);
    // The fourth frame completes 4 x 1/16 = 0.25 s, where the width must hit the target exactly
    // and smooth must turn off.
    EXPECT_EQ(widths[3], 250.0f) << "arrives when 0.25 s of unscaled time have passed";
    EXPECT_FALSE(element->smooth());

    widest->SetPreferredWidth(350.0f);
    // This frame notices the new target and begins from 250 without moving. Two more frames reach
    // 0.125 s, half of the duration, and the last two complete it at 350.
    Frames(1);
    EXPECT_EQ(element->preferredWidth(), 250.0f) << "the easing restarts from where it is";
    Frames(2);
    const float halfWay = element->preferredWidth();
    EXPECT_GT(halfWay, 250.0f);
    EXPECT_LT(halfWay, 350.0f);
    Frames(2);
    EXPECT_EQ(element->preferredWidth(), 350.0f);
    // The child is only 10 high, so the card's own 40 holds as the floor.
    EXPECT_EQ(element->preferredHeight(), 40.0f);
}

} // namespace
