// The radial layout group: child rotations against hand-computed ones for circles and arcs,
// inactive children skipped, the anchors and pivot of a spoke, the re-spread when a child is
// activated, and an authored wheel (with a resizable row, a notch element and a fade) read from a
// scene file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "support/EngineErrors.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/view/UiAnimatePopulatorAlpha.h"
#include "ui/widgets/PixelLayoutElement.h"
#include "ui/widgets/RadialLayoutGroup.h"
#include "ui/widgets/ResizableLayoutElement.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::UI::RectTransform;
using Kestrune::Ui::RadialLayoutGroup;

// Builds wheels of spokes in code or from a scene file, lets the group lay them out, and compares
// the resulting rotations, anchors and positions with fixed values. Wheel returns the group still
// inactive, so a test sets its fields first and then activates the object, which lays the spokes
// out at once without a frame. Rotations collects the angles of the active children and
// ExpectAngles compares them modulo a full turn. A later change to the children is followed by a
// forced layout rebuild.
void NoRadialTestTypes(Engine::Registry&) {}

class RadialLayoutGroupTest : public ::testing::Test {
protected:
    /// An inactive group with `count` spokes; the listed ones inactive.
    Ref<RadialLayoutGroup> Wheel(int count, const std::vector<int>& inactive = {}) {
        const Ref<SceneObject> object = SceneObject::Create("Wheel");
        // Deactivated before the group is added, so the group's first layout waits until the test
        // has set angle, offset or ratio.
        object->SetActive(false);
        object->AddComponent<RectTransform>()->SetSizeDelta({200.0f, 200.0f});
        for (int i = 0; i < count; ++i) {
            const Ref<SceneObject> spoke = SceneObject::Create("Spoke" + std::to_string(i));
            const Ref<RectTransform> rect = spoke->AddComponent<RectTransform>();
            // A position away from zero tells the two cases apart: a spoke that was laid out ends
            // at the origin, and one that was skipped keeps (7, 9, 0).
            rect->SetLocalPosition({7.0f, 9.0f, 0.0f});
            rect->SetParent(object->transform(), false);
            for (const int index : inactive)
                if (index == i) spoke->SetActive(false);
        }
        return object->AddComponent<RadialLayoutGroup>();
    }
    /// The rotation about the view axis of each child, as a signed angle in degrees (-180..180].
    static std::vector<float> Rotations(const RadialLayoutGroup& group) {
        std::vector<float> angles;
        // ChildCount and GetChild cover inactive children too, so those are filtered out here and
        // the result has one entry per occupied slot.
        for (int i = 0; i < group.ChildCount(); ++i)
            if (group.GetChild(i)->sceneObject()->activeSelf()) angles.push_back(Engine::Mathf::DeltaAngle(0.0f, group.GetChild(i)->localEulerAngles().z));
        return angles;
    }
    static void ExpectAngles(const std::vector<float>& actual, std::vector<float> expected) {
        // A size mismatch leaves this helper before the loop can index past the shorter list; the
        // calling test carries on.
        ASSERT_EQ(actual.size(), expected.size());
        // Taking the difference with DeltaAngle makes equal directions compare equal, so an
        // expected -270 matches a measured 90, and -180 matches 180.
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(Engine::Mathf::DeltaAngle(expected[i], actual[i]), 0.0f, 1e-3f) << "child " << i;
    }

    // The scope is declared first so that the registry is in place while the engine is built and
    // torn down.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&NoRadialTestTypes>()};
    Engine::TestEngine engine;
};

TEST_F(RadialLayoutGroupTest, SpokesAreRotatedByEqualSharesOfTheSweep) {
    struct Row {
        const char* name;
        int count;
        std::vector<int> inactive;
        float angle, offset;
        int segments;
        std::vector<float> rotations;
    };
    // A spoke's rotation is -(offset + index * angle / segments), the minus sign making positive
    // sweeps clockwise. A full circle has as many segments as active spokes, since its last slot
    // would meet the first: 360 / 4 = 90. An open arc has one fewer, so spokes stand on both ends:
    // 180 / 2 = 90. A single spoke on an arc still counts one segment, not zero. The negative
    // sweep gives -90 / 2 = -45 per step, hence 0, 45, 90.
    const std::vector<Row> rows = {
        {"FullCircleOfFour", 4, {}, 360.0f, 0.0f, 4, {0.0f, -90.0f, -180.0f, -270.0f}},
        {"HalfArcUsesBothEnds", 3, {}, 180.0f, 0.0f, 2, {0.0f, -90.0f, -180.0f}},
        {"OneChildTakesTheOffset", 1, {}, 90.0f, 30.0f, 1, {-30.0f}},
        {"OffsetTurnsTheWholeWheel", 3, {}, 360.0f, 45.0f, 3, {-45.0f, -165.0f, -285.0f}},
        {"InactiveChildrenTakeNoSlot", 4, {1}, 360.0f, 0.0f, 3, {0.0f, -120.0f, -240.0f}},
        {"NegativeSweepTurnsAntiClockwise", 3, {}, -90.0f, 0.0f, 2, {0.0f, 45.0f, 90.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<RadialLayoutGroup> group = Wheel(row.count, row.inactive);
        group->angle = row.angle;
        group->angleOffset = row.offset;
        // Activation must do the whole layout by itself, as neither a frame nor a rebuild follows
        // before the checks.
        group->sceneObject()->SetActive(true);
        EXPECT_EQ(group->SegmentCount(), row.segments);
        EXPECT_EQ(group->ActiveChildCount(), row.count - static_cast<int>(row.inactive.size()));
        EXPECT_EQ(group->ChildCount(), row.count);
        ExpectAngles(Rotations(*group), row.rotations);
    }
}

// With two spokes on the default full circle, a spoke's anchors span half the ratio of the wheel's
// width, centred on 0.5: a ratio of 0.4 gives 0.2, from 0.4 to 0.6, and a ratio of 2 fills the
// width.
TEST_F(RadialLayoutGroupTest, SpokesHangFromTheCentreToTheTopEdge) {
    struct Row {
        float segmentRatio, left, right;
    };
    for (const Row& row : {Row{1.0f, 0.25f, 0.75f}, Row{2.0f, 0.0f, 1.0f}, Row{0.4f, 0.4f, 0.6f}}) {
        SCOPED_TRACE(row.segmentRatio);
        const Ref<RadialLayoutGroup> group = Wheel(2);
        group->segmentRatio = row.segmentRatio;
        group->sceneObject()->SetActive(true);
        for (int i = 0; i < 2; ++i) {
            const Ref<RectTransform> spoke = group->GetChild(i);
            EXPECT_FLOAT_EQ(spoke->anchorMin().x, row.left);
            EXPECT_EQ(spoke->anchorMin().y, 0.5f);
            EXPECT_FLOAT_EQ(spoke->anchorMax().x, row.right);
            EXPECT_EQ(spoke->anchorMax().y, 1.0f);
            // The pivot at the bottom middle, together with anchors starting at half height and a
            // zero position, puts the turning point on the wheel's centre, so rotation swings the
            // spoke around it.
            EXPECT_EQ(spoke->pivot(), Engine::Vector2(0.5f, 0.0f));
            EXPECT_EQ(spoke->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
        }
    }
}

// Two active spokes stand 360 / 2 = 180 apart; the third brings that to 120, which moves the
// second from -180 to -120.
TEST_F(RadialLayoutGroupTest, ActivatingAChildReSpreadsTheOthersAtTheNextLayoutPass) {
    const Ref<RadialLayoutGroup> group = Wheel(3, {2});
    group->sceneObject()->SetActive(true);
    ExpectAngles(Rotations(*group), {0.0f, -180.0f});
    const Ref<RectTransform> third = group->GetChild(2);
    EXPECT_EQ(third->localPosition(), Engine::Vector3(7.0f, 9.0f, 0.0f)) << "an inactive child is left alone";

    third->sceneObject()->SetActive(true);
    // Rebuilding immediately stands in for waiting on the next layout pass, so the new angles can
    // be read without stepping the engine.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(group->transform().As<RectTransform>());
    ExpectAngles(Rotations(*group), {0.0f, -120.0f, -240.0f});
    EXPECT_EQ(third->localPosition(), Engine::Vector3(0.0f, 0.0f, 0.0f));
}

TEST_F(RadialLayoutGroupTest, AnAuthoredWheelSpreadsItsSpokesAndItsComponentsKeepTheirFields) {
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Wheel");
    const std::filesystem::path file = TestSupport::TestData() / "ui" / "layoutwheel" / "wheel.scene.json";
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::ReadFile(file, "wheel.scene.json"), scene);
    const Ref<SceneObject> wheelObject = scene.GetRootSceneObjects().at(0);
    const Ref<RadialLayoutGroup> wheel = wheelObject->GetComponent<RadialLayoutGroup>();
    // Fatal, because the lines below dereference the component; the same holds for the three
    // looked up on the row.
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->segmentRatio, 2.0f);
    EXPECT_EQ(wheel->ActiveChildCount(), 3) << "the inactive row takes no slot";
    // Three spokes 90 apart, starting 10 degrees clockwise. No activation or rebuild is called
    // here, so the layout has to result from populating the scene.
    ExpectAngles(Rotations(*wheel), {-10.0f, -100.0f, -190.0f});
    EXPECT_EQ(wheel->GetChild(0)->anchorMin(), Engine::Vector2(0.0f, 0.5f));

    // The inactive row is the fourth child: it holds an index although it takes no slot in the
    // wheel.
    const Ref<SceneObject> row = wheel->GetChild(3)->sceneObject();
    const Ref<Kestrune::Ui::ResizableLayoutElement> resizable = row->GetComponent<Kestrune::Ui::ResizableLayoutElement>();
    ASSERT_TRUE(resizable);
    EXPECT_EQ(resizable->moveSpeed, 6.0f);
    // Set by hand, with no frame in between, so preferredHeight must answer for full expansion
    // straight from the field.
    resizable->expansion = 1.0f;
    EXPECT_EQ(resizable->preferredHeight(), 80.0f);
    const Ref<Kestrune::Ui::IPhoneXNotchLayoutElement> notch = row->GetComponent<Kestrune::Ui::IPhoneXNotchLayoutElement>();
    ASSERT_TRUE(notch);
    EXPECT_EQ(notch->placement, Kestrune::Ui::IPhoneXNotchLayoutElement::Placement::Bottom);
    EXPECT_EQ(notch->orientation, Kestrune::Ui::IPhoneXNotchLayoutElement::Orientation::Landscape);
    const Ref<Kestrune::Ui::UiAnimatePopulatorAlpha> fade = row->GetComponent<Kestrune::Ui::UiAnimatePopulatorAlpha>();
    ASSERT_TRUE(fade);
    // The file's reference has to resolve to the very CanvasGroup on the same object, not just to
    // some group.
    EXPECT_EQ(fade->canvasGroup, row->GetComponent<Engine::UI::CanvasGroup>());
    EXPECT_EQ(fade->TotalAnimationTime(), 0.5f);
    EXPECT_TRUE(fade->allowDisableSceneObjectOnState);
    EXPECT_EQ(fade->disableSceneObjectState, Kestrune::Ui::UiDataStorageNodeAnimate::State::End);
    // Checked last so that it also covers errors reported while the scene was loaded and laid out.
    EXPECT_TRUE(TestSupport::EngineErrorMessages().empty());
}

} // namespace
