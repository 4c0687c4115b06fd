// The resizable layout element: a new element reports its collapsed size once, expanding always
// starts from collapsed and contracting from where it is, steps of moveSpeed x the time source that
// land exactly on the target, a time source of 0 (or not a number) that keeps it resizing without
// moving, and its sizes: the scaled stored sizes times the expansion, "no opinion" kept.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/ResizableLayoutElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Kestrune::Ui::ResizableLayoutElement;

// Drives a resizable layout element frame by frame and checks the events it raises, its expansion
// and the sizes it answers. The fixture's time source returns the member `step`, so a test chooses
// how far the element moves per frame independently of the 0.02 s engine step. Events are gathered
// as text, and tests clear them before the stretch they examine. This empty function only fills
// the registry helper's parameter, as no extra types are needed.
void NoResizableTestTypes(Engine::Registry&) {}

class ResizableLayoutElementTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Ref<SceneObject> object = SceneObject::Create("Row");
        object->AddComponent<Engine::UI::RectTransform>();
        element = object->AddComponent<ResizableLayoutElement>();
        element->SetPreferredHeight(50.0f);
        element->SetMinHeight(-1.0f);
        element->SetFlexibleWidth(2.0f);
        // Reads `step` on every call, so a test can change the pace or freeze the clock between
        // frames.
        element->SetDeltaTimeFunction([this] { return step; });
        // to_string writes six decimals and the cut keeps two of them, so small float errors from
        // repeated steps do not reach the comparison.
        element->ElementIsResizing += [this](float size) { events.push_back("resizing " + std::to_string(size).substr(0, 4)); };
        element->ElementHasResized += [this](float size) { events.push_back("resized " + std::to_string(size).substr(0, 4)); };
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.02);
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoResizableTestTypes>()};
    Engine::TestEngine engine;
    Ref<ResizableLayoutElement> element;
    float step = 0.1f;
    std::vector<std::string> events;
};

TEST_F(ResizableLayoutElementTest, ANewElementReportsItsCollapsedSizeOnceAndStaysCollapsed) {
    EXPECT_TRUE(element->Active());
    Frames(3);
    EXPECT_EQ(events, std::vector<std::string>{"resized 0.00"});
    EXPECT_FALSE(element->Active());
    EXPECT_FALSE(element->Expanded());
    EXPECT_EQ(element->preferredHeight(), 0.0f);
}

TEST_F(ResizableLayoutElementTest, ExpandingAndContractingStepToTheTargetExactly) {
    // Lets the new element make its first report, which would otherwise head the list checked
    // below.
    Frames(1);
    events.clear();
    element->Expand();
    EXPECT_TRUE(element->Expanded());
    // Each frame moves 0.3, so the fourth would reach 1.2 and is held at 1. The fifth frame shows
    // that nothing more is raised after arrival.
    Frames(5);
    EXPECT_EQ(events, (std::vector<std::string>{"resizing 0.30", "resizing 0.60", "resizing 0.90", "resized 1.00"}));
    EXPECT_EQ(element->expansion, 1.0f);
    EXPECT_EQ(element->preferredHeight(), 50.0f) << "the stored size without a reference, fully expanded";
    EXPECT_EQ(element->flexibleWidth(), 2.0f);

    events.clear();
    element->Expand();
    Frames(2);
    EXPECT_TRUE(events.empty()) << "expanding an expanded element changes nothing";
    EXPECT_FALSE(element->Active());

    element->Contract();
    // From 1 down to 0.4 in two frames, which gives 50 x 0.4 = 20 and 2 x 0.4 = 0.8.
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"resizing 0.70", "resizing 0.40"}));
    EXPECT_FLOAT_EQ(element->preferredHeight(), 20.0f);
    EXPECT_FLOAT_EQ(element->flexibleWidth(), 0.8f);
    EXPECT_EQ(element->minHeight(), -1.0f) << "no opinion at any expansion";

    events.clear();
    // Called at 0.4, halfway through contracting; the expansion drops to 0 in the call itself,
    // before a frame runs.
    element->Expand();
    EXPECT_EQ(element->expansion, 0.0f) << "expanding restarts from collapsed";
    Frames(4);
    EXPECT_EQ(events, (std::vector<std::string>{"resizing 0.30", "resizing 0.60", "resizing 0.90", "resized 1.00"})) << "1/3 s at the default speed";
}

TEST_F(ResizableLayoutElementTest, AStoppedClockKeepsItResizingWithoutMoving) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float frozen : {0.0f, nan}) {
        SCOPED_TRACE(frozen);
        element->Contract();
        // A step of 0.5 moves 1.5, more than the full range, so the element is surely collapsed
        // before the clock stops, also in the second round, which begins expanded.
        step = 0.5f;
        Frames(3);
        events.clear();
        step = frozen;
        element->Expand();
        Frames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"resizing 0.00", "resizing 0.00", "resizing 0.00"}));
        EXPECT_TRUE(element->Active());
        EXPECT_EQ(element->expansion, 0.0f);
        // With the clock running again the same expansion completes, which shows that the
        // not-a-number step left nothing behind in the expansion.
        step = 0.5f;
        Frames(3);
        EXPECT_EQ(element->expansion, 1.0f);
    }
}

TEST_F(ResizableLayoutElementTest, SizesAreTheReferenceScaledOnesTimesTheExpansion) {
    const Ref<SceneObject> reference = SceneObject::Create("Reference");
    const Ref<Engine::UI::RectTransform> rect = reference->AddComponent<Engine::UI::RectTransform>();
    rect->SetSizeDelta({1620.0f, 100.0f});
    element->referenceTransform = rect;
    element->mode = ResizableLayoutElement::Mode::Width;
    element->targetSize = 1080.0f;
    element->SetPreferredWidth(-1.0f);
    element->Expand();
    // At the default speed of 3 this moves 3 x 0.5 / 3 = 0.5; the width scale is 1620 / 1080 =
    // 1.5.
    step = 0.5f / 3.0f; // half way in one frame
    Frames(1);
    EXPECT_FLOAT_EQ(element->expansion, 0.5f);
    EXPECT_FLOAT_EQ(element->preferredHeight(), 37.5f) << "50 x 1.5 x 0.5";
    EXPECT_EQ(element->preferredWidth(), -1.0f);
    EXPECT_FLOAT_EQ(element->flexibleWidth(), 1.0f) << "flexible sizes are not reference-scaled";
}

TEST_F(ResizableLayoutElementTest, WithoutATimeSourceItFollowsTheEngineFrameTime) {
    Frames(1);
    element->SetDeltaTimeFunction(nullptr);
    element->Expand();
    // With no function set, the 0.1 s of this frame replaces `step`: 3 x 0.1 = 0.3.
    Engine::Application::Step(0.1);
    EXPECT_FLOAT_EQ(element->expansion, 0.3f);
}

} // namespace
