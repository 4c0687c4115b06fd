// The progress bar scaler: its length along each edge's axis from the parent's size, the inset it
// keeps from that edge, progress clamped (NaN as 0), the start without a parent or without a size,
// and an edge outside the four.

#include <gtest/gtest.h>

#include <limits>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/ProgressBarScaler.h"

namespace {

using Engine::Ref;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Kestrune::Ui::ProgressBarScaler;
using Edge = ProgressBarScaler::Edge;

// Puts a bar of known insets under a parent, steps the engine so the scaler starts and measures
// them, then sets progress, steps again and reads the bar's rect. The fixture supplies the
// registry scope and engine, and Bar returns the scaler while leaving both transforms in fixture
// fields for the assertions. Edge and scales are assigned before the first frame, whereas progress
// may change between frames. The test for an unknown edge calls Apply directly after its first
// frame.
void NoTestTypes(Engine::Registry&) {}

class ProgressBarScalerTest : public ::testing::Test {
protected:
    /// A 200 x 50 parent and a bar on anchors (0.1, 0.2)-(0.9, 0.6): insets left 20, right 20,
    /// bottom 10, top 20; the bar is 160 x 20.
    Ref<ProgressBarScaler> Bar(Edge edge, float minimum, float maximum) {
        // Each call overwrites both fields, so parent and bar refer to the pair built last; the
        // table test relies on this to start every row from an unscaled bar.
        parent = Engine::SceneObject::Create("Track")->AddComponent<RectTransform>();
        parent->SetSizeDelta(Vector2(200.0f, 50.0f));
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Fill");
        bar = object->AddComponent<RectTransform>();
        bar->SetParent(parent, false);
        bar->SetAnchorMin(Vector2(0.1f, 0.2f));
        bar->SetAnchorMax(Vector2(0.9f, 0.6f));
        // With a zero size delta the anchors alone give the size, so closing the anchors on one
        // axis is enough to make a bar without a width.
        bar->SetSizeDelta(Vector2(0.0f, 0.0f));
        const Ref<ProgressBarScaler> scaler = object->AddComponent<ProgressBarScaler>();
        scaler->edge = edge;
        scaler->minimumScale = minimum;
        scaler->maximumScale = maximum;
        return scaler;
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Members are built in this order and destroyed in reverse: the registry scope must exist
    // before the engine starts and outlive it, and the transform references go before the engine
    // does.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoTestTypes>()};
    Engine::TestEngine engine;
    Ref<RectTransform> parent;
    Ref<RectTransform> bar;
};

TEST_F(ProgressBarScalerTest, TheBarTakesItsShareOfTheParentFromItsEdgeKeepingThatEdgesInset) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Edge edge;
        float minimum, maximum, progress;
        float length; // along the edge's axis
        float inset;  // from that edge
    };
    // The length is the parent's size times the scale between minimum and maximum at the clamped
    // progress. Left at 0.5 gives 0.1 + 0.9 * 0.5 = 0.55, and 0.55 * 200 = 110; at 0 the minimum
    // remains, 0.1 * 200 = 20. Top and Bottom use the height instead: 0.5 * 50 = 25.
    for (const Row& row : {Row{"LeftHalfWayAboveAMinimum", Edge::Left, 0.1f, 1.0f, 0.5f, 110.0f, 20.0f},
                           Row{"LeftOverfullCountsAsFull", Edge::Left, 0.1f, 1.0f, 2.0f, 200.0f, 20.0f},
                           Row{"LeftNegativeCountsAsEmpty", Edge::Left, 0.1f, 1.0f, -1.0f, 20.0f, 20.0f},
                           Row{"LeftNotANumberCountsAsEmpty", Edge::Left, 0.1f, 1.0f, nan, 20.0f, 20.0f},
                           Row{"Right", Edge::Right, 0.0f, 1.0f, 0.25f, 50.0f, 20.0f},
                           Row{"TopKeepsTheUpperInset", Edge::Top, 0.0f, 1.0f, 0.5f, 25.0f, 20.0f},
                           Row{"BottomKeepsTheLowerInset", Edge::Bottom, 0.0f, 0.5f, 1.0f, 25.0f, 10.0f}}) {
        SCOPED_TRACE(row.name);
        const Ref<ProgressBarScaler> scaler = Bar(row.edge, row.minimum, row.maximum);
        // The first frame runs before progress is set, so the insets and size checked next are
        // those of the authored layout. They must come out the same for every edge and scale in
        // the table.
        Frame();
        EXPECT_TRUE(scaler->enabled());
        EXPECT_FLOAT_EQ(scaler->left, 20.0f);
        EXPECT_FLOAT_EQ(scaler->right, 20.0f);
        EXPECT_FLOAT_EQ(scaler->bottom, 10.0f);
        EXPECT_FLOAT_EQ(scaler->top, 20.0f);
        EXPECT_FLOAT_EQ(scaler->width, 160.0f);
        EXPECT_FLOAT_EQ(scaler->height, 20.0f);
        scaler->progress = row.progress;
        Frame();
        const Engine::Rect rect = bar->rect();
        // The inset is read from the offset on the bar's own edge. Offsets at the right and top
        // point inward as negative numbers, hence the minus sign on offsetMax.
        switch (row.edge) {
        case Edge::Left:
            EXPECT_FLOAT_EQ(rect.width(), row.length);
            EXPECT_FLOAT_EQ(bar->offsetMin().x, row.inset);
            break;
        case Edge::Right:
            EXPECT_FLOAT_EQ(rect.width(), row.length);
            EXPECT_FLOAT_EQ(-bar->offsetMax().x, row.inset);
            break;
        case Edge::Top:
            EXPECT_FLOAT_EQ(rect.height(), row.length);
            EXPECT_FLOAT_EQ(-bar->offsetMax().y, row.inset);
            break;
        case Edge::Bottom:
            EXPECT_FLOAT_EQ(rect.height(), row.length);
            EXPECT_FLOAT_EQ(bar->offsetMin().y, row.inset);
            break;
        }
    }
}

// The parent grows without any change to progress, so the length must be worked out anew each
// frame: 0.5 * 200 = 100, then 0.5 * 300 = 150. Progress set while disabled takes effect in the
// first frame after enabling, 1.0 * 300 = 300.
TEST_F(ProgressBarScalerTest, TheBarFollowsTheParentsCurrentSize) {
    const Ref<ProgressBarScaler> scaler = Bar(Edge::Left, 0.0f, 1.0f);
    scaler->progress = 0.5f;
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width(), 100.0f);
    parent->SetSizeDelta(Vector2(300.0f, 50.0f));
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width(), 150.0f);
    // Disabled, it leaves the bar alone.
    scaler->SetEnabled(false);
    scaler->progress = 1.0f;
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width(), 150.0f);
    scaler->SetEnabled(true);
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width(), 300.0f);
}

// Without a parent there is no size to scale by, so full progress has no effect. The width falls
// from 40 to 1, the height stays, and the second frame shows that nothing more happens once the
// scaler is disabled.
TEST_F(ProgressBarScalerTest, ABarWithoutARectParentDisablesItselfAfterTakingAWidthOfOne) {
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Loose");
    const Ref<RectTransform> loose = object->AddComponent<RectTransform>();
    loose->SetSizeDelta(Vector2(40.0f, 10.0f));
    const Ref<ProgressBarScaler> scaler = object->AddComponent<ProgressBarScaler>();
    scaler->progress = 1.0f;
    Frame();
    EXPECT_FALSE(scaler->enabled());
    EXPECT_FLOAT_EQ(loose->rect().width(), 1.0f);
    EXPECT_FLOAT_EQ(loose->rect().height(), 10.0f);
    EXPECT_FALSE(scaler->parentTransform);
    Frame();
    EXPECT_FLOAT_EQ(loose->rect().width(), 1.0f);
}

TEST_F(ProgressBarScalerTest, ABarWithoutASizeTakesAWidthOfOneAndStillFollowsProgress) {
    const Ref<ProgressBarScaler> scaler = Bar(Edge::Left, 0.0f, 1.0f);
    bar->SetAnchorMax(Vector2(0.1f, 0.6f)); // no width from the anchors
    Frame();
    EXPECT_TRUE(scaler->enabled());
    EXPECT_FLOAT_EQ(scaler->width, 1.0f);
    scaler->progress = 0.25f;
    Frame();
    EXPECT_FLOAT_EQ(bar->rect().width(), 50.0f);
}

// The frame completes the start while the edge is still valid, so the exception can only come from
// the direct Apply call, inside the lambda that expects it.
TEST_F(ProgressBarScalerTest, AnEdgeOutsideTheFourIsRefused) {
    const Ref<ProgressBarScaler> scaler = Bar(Edge::Left, 0.0f, 1.0f);
    Frame();
    scaler->edge = static_cast<Edge>(7);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { scaler->Apply(); }, "Unsupported edge mode");
}

} // namespace
