// Screen adjustments: the scene controller restores every element of its scene to its authored value
// and applies the entry for the display type and orientation on its first frame and on orientation
// changes; components collected while inactive are read on first use; each family's value and delta.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationCurve.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "support/EngineErrors.h"
#include "support/TestData.h"
#include "ui/data/UiAdjustAnchoredPosition.h"
#include "ui/data/UiAdjustAnimation.h"
#include "ui/data/UiAdjustCanvasScalerWidthHeightMatch.h"
#include "ui/data/UiAdjustLocalPosition.h"
#include "ui/data/UiAdjustRectHeight.h"
#include "ui/data/UiAdjustSceneController.h"
#include "ui/data/UiAdjustUiAnchor.h"
#include "ui/view/UiAnimatePopulatorSingleClip.h"
#include "ui/data/UiDataFixture.h"

namespace {

using namespace UiDataTesting;
using namespace Kestrune::Ui;
using Engine::ScreenOrientation;
using Engine::UI::RectTransform;

// Runs the adjustment components in two ways: through a scene controller that is stepped frame by
// frame, and by calling AdjustUi on the components directly. The controller tests build elements
// first and the controller second, because it collects components when it is created, then step
// the application and compare the resulting values with the authored ones. An adjustment starts
// from the authored value rather than the last adjusted one, so repeated or changed orientations
// must not add up. The screen orientation is static state shared with other tests and is put back
// when the fixture is destroyed.
class UiScreenAdjustmentTest : public UiDataTest {
protected:
    // The orientation outlives a test because it is held statically; without this reset the next
    // test could start in the landscape orientation this one ended in.
    ~UiScreenAdjustmentTest() override { Engine::Screen::ResetToDefaults(); }

    /// A 100 x 100 element whose height grows by `portrait` in Portrait and `landscape` in LandscapeLeft.
    Engine::Ref<RectTransform> Element(const std::string& name, float portrait, float landscape, bool active = true) {
        // The steps here depend on their order. The object is made inactive before it gets
        // components, so that the adjustment's creation step does not run for a hidden element,
        // and the size is set before the adjustment is added, because an active one reads the
        // authored height as it is created.
        const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->SetActive(active);
        const Engine::Ref<RectTransform> rect = object->AddComponent<RectTransform>();
        rect->SetSizeDelta({100.0f, 100.0f});
        const Engine::Ref<UiAdjustRectHeight> adjust = object->AddComponent<UiAdjustRectHeight>();
        // The second Portrait entry is a decoy. From a height of 100 with a portrait delta of 50,
        // the first entry gives 150, the second alone would give 1099 and both together 1149, so a
        // wrong choice shows at once.
        adjust->adjustInfos = {Info<UiAdjustFloat::AdjustInfoFloat>(ScreenOrientation::Portrait, portrait),
                               Info<UiAdjustFloat::AdjustInfoFloat>(ScreenOrientation::Portrait, 999.0f),
                               Info<UiAdjustFloat::AdjustInfoFloat>(ScreenOrientation::LandscapeLeft, landscape)};
        return rect;
    }

    // Builds one entry of any family: the families differ in the type of adjustDelta, which is
    // assigned from the delta passed in. Entries are for iPhoneX unless a test says otherwise, so
    // a controller or a direct call has to use that type for them to match.
    template <typename TInfo, typename T>
    static TInfo Info(ScreenOrientation orientation, T delta, UiAdjustDisplayType type = UiAdjustDisplayType::iPhoneX) {
        TInfo info;
        info.adjustType = type;
        info.screenOrientation = orientation;
        info.adjustDelta = delta;
        return info;
    }

    // Call this after the elements exist, since the new controller collects them during
    // AddComponent. The forced type can still be set afterwards because it is not used before the
    // first frame.
    Engine::Ref<UiAdjustSceneController> Controller(UiAdjustDisplayType forced) {
        const Engine::Ref<UiAdjustSceneController> controller = Engine::SceneObject::Create("Adjust")->AddComponent<UiAdjustSceneController>();
        controller->forceAdjustType = forced;
        return controller;
    }

    static float Height(const Engine::Ref<RectTransform>& rect) { return rect->sizeDelta().y; }
    // Setting the orientation alone adjusts nothing; the controller notices the change during the
    // frame that follows, so both steps belong together.
    static void TurnTo(ScreenOrientation orientation) {
        Engine::Screen::SetOrientation(orientation);
        Engine::Application::Step(0.02);
    }
};

TEST_F(UiScreenAdjustmentTest, AppliesTheFirstMatchingEntryAndRestoresTheAuthoredValueOnOrientationChanges) {
    const Engine::Ref<RectTransform> header = Element("Header", 50.0f, -20.0f);
    const Engine::Ref<RectTransform> footer = Element("Footer", 10.0f, 0.0f);
    const Engine::Ref<UiAdjustSceneController> controller = Controller(UiAdjustDisplayType::iPhoneX);
    // The components are already collected here, before any frame has run, while the heights are
    // still untouched.
    ASSERT_EQ(controller->cachedUiAdjustComponents.size(), 2u);
    EXPECT_EQ(Height(header), 100.0f) << "nothing before the controller's first frame";

    Engine::Application::Step(0.02);
    EXPECT_EQ(Height(header), 150.0f) << "only the first Portrait entry";
    EXPECT_EQ(Height(footer), 110.0f);
    // The orientation is the same as in the frame before. Adding the delta once more would show as
    // 200.
    Engine::Application::Step(0.02);
    EXPECT_EQ(Height(header), 150.0f) << "not applied again without a change";

    TurnTo(ScreenOrientation::LandscapeLeft);
    // The authored 100 less 20. Had the delta been taken from the current height, 150 less 20
    // would give 130.
    EXPECT_EQ(Height(header), 80.0f);
    TurnTo(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Height(header), 100.0f) << "no entry: the authored value";
    EXPECT_EQ(Height(footer), 100.0f);
    // Coming back to Portrait gives the same 150 as the first time, so nothing of the landscape
    // steps in between has been carried over.
    TurnTo(ScreenOrientation::Portrait);
    EXPECT_EQ(Height(header), 150.0f);

    // With the flag set the controller stops following the screen. LandscapeRight has no entry, so
    // a controller that still followed it would bring the header back to 100.
    controller->hasForcedScreenOrientation = true;
    TurnTo(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Height(header), 150.0f) << "a forced orientation ignores changes";
    EXPECT_TRUE(TestSupport::EngineErrorMessages().empty());
}

TEST_F(UiScreenAdjustmentTest, WithoutAForcedTypeNothingChangesOnThisDevice) {
    const Engine::Ref<RectTransform> header = Element("Header", 50.0f, -20.0f);
    // The returned reference is dropped on purpose of brevity: the object lives on in the scene
    // and goes on receiving frames.
    Controller(UiAdjustDisplayType::None);
    EXPECT_FALSE(UiAdjustSceneController::DeviceIsIPhoneX());
    Engine::Application::Step(0.02);
    // The header has entries for both orientations visited here, so a matching display type would
    // give 80 and then 150. The height stays at 100 because None is forced and the device is not
    // detected as an iPhoneX.
    TurnTo(ScreenOrientation::LandscapeLeft);
    TurnTo(ScreenOrientation::Portrait);
    EXPECT_EQ(Height(header), 100.0f);
}

// The component's creation step has not run when the controller first applies an entry, so the
// authored height has to be read at that moment. Activating the object later runs the creation
// step after all, with the height already changed.
TEST_F(UiScreenAdjustmentTest, AnElementCollectedWhileInactiveIsReadOnFirstUseAndKeepsItsAuthoredValue) {
    const Engine::Ref<RectTransform> hidden = Element("Hidden", 50.0f, -20.0f, false);
    Controller(UiAdjustDisplayType::iPhoneX);
    Engine::Application::Step(0.02);
    EXPECT_EQ(Height(hidden), 150.0f) << "its component was found on first use";

    // Its creation step, run now, must not take the adjusted height for the authored one.
    hidden->sceneObject()->SetActive(true);
    // LandscapeRight has no entry, so the height falls back to the stored authored value and
    // reveals it: 100 if it was kept, 150 if the late creation step had replaced it.
    TurnTo(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(Height(hidden), 100.0f);

    // This element has a Portrait entry like the hidden one, but it did not exist when the
    // controller collected its components. The turn to Portrait therefore raises the hidden
    // element to 150 and leaves this one at 100.
    const Engine::Ref<RectTransform> late = Element("Late", 50.0f, -20.0f);
    TurnTo(ScreenOrientation::Portrait);
    EXPECT_EQ(Height(late), 100.0f) << "added after the controller's creation";
    EXPECT_EQ(Height(hidden), 150.0f);
}

// Checks the families without a controller or a frame: the components are called directly with the
// display type and orientation. Values are authored before the matching component is added,
// because it reads them when it is created.
TEST_F(UiScreenAdjustmentTest, EachFamilyRestoresItsValueAndAppliesItsDelta) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Panel");
    const Engine::Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetOffsetMin({1.0f, 2.0f});
    rect->SetOffsetMax({3.0f, 4.0f});
    const Engine::Ref<Engine::UI::CanvasScaler> scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler->m_MatchWidthOrHeight = 1.0f;
    const Engine::Ref<UiAdjustCanvasScalerWidthHeightMatch> match = object->AddComponent<UiAdjustCanvasScalerWidthHeightMatch>();
    match->adjustInfos = {Info<UiAdjustFloat::AdjustInfoFloat>(ScreenOrientation::Portrait, 0.5f)};
    const Engine::Ref<UiAdjustUiAnchor> anchor = object->AddComponent<UiAdjustUiAnchor>();
    // The numbers are left, right, top and bottom. Left and bottom are added to the minimum
    // offset, (1 + 1, 2 + 5) = (2, 7), and right and top to the maximum offset, (3 - 1, 4 - 30) =
    // (2, -26).
    anchor->adjustInfos = {Info<UiAdjustUiAnchor::AdjustInfoAnchor>(ScreenOrientation::Portrait, AnchorInfo(1.0f, -1.0f, -30.0f, 5.0f))};
    EXPECT_EQ(anchor->unadjustedValue, AnchorInfo(1.0f, 3.0f, 4.0f, 2.0f)) << "left, right, top, bottom of the offsets";
    const Engine::Ref<Engine::SceneObject> title = Engine::SceneObject::Create("Title");
    const Engine::Ref<RectTransform> titleRect = title->AddComponent<RectTransform>();
    titleRect->SetAnchoredPosition({10.0f, 20.0f});
    const Engine::Ref<UiAdjustAnchoredPosition> anchored = title->AddComponent<UiAdjustAnchoredPosition>();
    // An anchored position has two axes, so this family takes x and y from the three-part delta:
    // (10 + 5, 20 - 5) = (15, 15). The 99 in z would stand out if it were used anywhere.
    anchored->adjustInfos = {Info<UiAdjustVector3::AdjustInfoVector3>(ScreenOrientation::Portrait, Engine::Vector3(5.0f, -5.0f, 99.0f))};
    const Engine::Ref<Engine::SceneObject> child = Engine::SceneObject::Create("Badge");
    child->transform()->SetLocalPosition({1.0f, 1.0f, 1.0f});
    const Engine::Ref<UiAdjustLocalPosition> local = child->AddComponent<UiAdjustLocalPosition>();
    local->adjustInfos = {Info<UiAdjustVector3::AdjustInfoVector3>(ScreenOrientation::Portrait, Engine::Vector3(0.0f, 2.0f, 3.0f))};

    const auto adjustAll = [&](UiAdjustDisplayType type, ScreenOrientation orientation) {
        // The components have different types but share a base class, so plain pointers to that
        // base let one loop drive all four. The references held by the test keep them alive.
        for (UiAdjustComponent* component : std::vector<UiAdjustComponent*>{match.Get(), anchor.Get(), anchored.Get(), local.Get()})
            component->AdjustUi(type, orientation);
    };
    // The second pass must give the same results as the first. Without restoring the authored
    // value first, the title would move on to (20, 10) and the badge to (1, 5, 7).
    for (int twice = 0; twice < 2; ++twice) {
        adjustAll(UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait);
        // Unlike the other families, this one replaces the value: adding 0.5 to the authored 1.0
        // would give 1.5.
        EXPECT_EQ(scaler->m_MatchWidthOrHeight, 0.5f) << "the delta is the new match";
        EXPECT_EQ(rect->offsetMin(), Engine::Vector2(2.0f, 7.0f));
        EXPECT_EQ(rect->offsetMax(), Engine::Vector2(2.0f, -26.0f));
        EXPECT_EQ(titleRect->anchoredPosition(), Engine::Vector2(15.0f, 15.0f)) << "x and y only";
        EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(1.0f, 3.0f, 4.0f));
    }
    // The entries are all for iPhoneX, so None matches nothing even though the orientation still
    // fits, and each component is left with what it restored.
    adjustAll(UiAdjustDisplayType::None, ScreenOrientation::Portrait);
    EXPECT_EQ(scaler->m_MatchWidthOrHeight, 1.0f) << "another display type: the authored values";
    EXPECT_EQ(rect->offsetMin(), Engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(rect->offsetMax(), Engine::Vector2(3.0f, 4.0f));
    EXPECT_EQ(titleRect->anchoredPosition(), Engine::Vector2(10.0f, 20.0f));
    EXPECT_EQ(child->transform()->localPosition(), Engine::Vector3(1.0f, 1.0f, 1.0f));
}

// When an adjustment replaces the clip, the new clip must show the position held by the animation
// node at once, rather than start from its beginning or wait for a frame.
TEST_F(UiScreenAdjustmentTest, AClipSwitchShowsTheNewClipAtTheAnimateNodesPlaybackPosition) {
    const auto clipNamed = [](const std::string& name, float endX) {
        const Engine::Ref<Engine::AnimationClip> clip = Engine::DataObject::CreateInstance<Engine::AnimationClip>();
        clip->SetName(name);
        // The curve runs straight from 0 to endX over two seconds, so x equals endX times the
        // normalised time. With different end values, x also tells which clip was sampled.
        clip->SetCurve("", "Engine.Transform", "localPosition.x", Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, endX));
        return clip;
    };
    const Engine::Ref<Engine::AnimationClip> tall = clipNamed("tall", 100.0f);
    const Engine::Ref<Engine::AnimationClip> notch = clipNamed("notch", 200.0f);
    const Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
    const Engine::Ref<UiDataStorageNodeAnimate> open = asset->Author<UiDataStorageNodeAnimate>("open");

    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Drawer");
    const Engine::Ref<Engine::Animation> animation = object->AddComponent<Engine::Animation>();
    // The clip has to be in place before the adjustment is added below, which records it as the
    // authored one.
    animation->SetClip(tall);
    // The populator is what ties this object to the node; the playback positions set on the node
    // in the loop reach the object by way of it.
    object->AddComponent<UiAnimatePopulatorSingleClip>()->animationData = open;
    const Engine::Ref<UiAdjustAnimation> adjust = object->AddComponent<UiAdjustAnimation>();
    adjust->adjustInfos = {Info<UiAdjustAnimation::AdjustInfoAnimationClip>(ScreenOrientation::Portrait, notch)};
    EXPECT_EQ(adjust->unadjustedValue, tall);

    struct Row {
        UiDataStorageNodeAnimate::State state;
        float time;
        float x;
    };
    // End shows the last key, 200, and Start the first, 0, whatever time is stored with them (0.3
    // and 0.8). Forward is the state that uses the time: 0.25 of 200 is 50.
    for (const Row& row : {Row{UiDataStorageNodeAnimate::State::End, 0.3f, 200.0f}, Row{UiDataStorageNodeAnimate::State::Forward, 0.25f, 50.0f},
                           Row{UiDataStorageNodeAnimate::State::Start, 0.8f, 0.0f}}) {
        open->SetAnimateState(row.state);
        open->SetNormalizedPlaybackTime(row.time);
        // No frame is stepped between this call and the checks, so the clip must be switched,
        // started and sampled within the call itself.
        adjust->AdjustUi(UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait);
        EXPECT_EQ(animation->clip(), notch);
        EXPECT_TRUE(animation->IsPlaying("notch"));
        EXPECT_FLOAT_EQ(object->transform()->localPosition().x, row.x) << "sampled at once";
    }
    // There is no LandscapeLeft entry, so the authored clip returns. The node still holds Start
    // from the last row, which puts x at the first key of that clip, 0.
    adjust->AdjustUi(UiAdjustDisplayType::iPhoneX, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(animation->clip(), tall) << "the authored clip, at the node's position";
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 0.0f);
}

TEST_F(UiScreenAdjustmentTest, AnAuthoredSceneAdjustsItsInactiveElementsToo) {
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Adjusted");
    const std::filesystem::path file = TestSupport::TestData() / "ui" / "animate" / "adjust.scene.json";
    // The test adds no controller or adjustment of its own; whatever changes the values below has
    // been read from the file into the scene.
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::ReadFile(file, "adjust.scene.json"), scene);
    Engine::Application::Step(0.02);

    const Engine::Ref<Engine::SceneObject> canvas = scene.GetRootSceneObjects().at(0);
    const Engine::Ref<RectTransform> header = canvas->transform()->GetChild(0)->GetComponent<RectTransform>();
    // Stops the test here if the file's hierarchy is not a canvas with the header as its first
    // child, as the lines below use the header directly.
    ASSERT_TRUE(header);
    // The first frame has run by now, so adjusting an inactive element must not activate it.
    EXPECT_FALSE(header->sceneObject()->activeSelf());
    EXPECT_EQ(canvas->GetComponent<Engine::UI::CanvasScaler>()->m_MatchWidthOrHeight, 0.5f);
    EXPECT_EQ(Height(header), 180.0f) << "an entry without a display type is for the notch display";
    // One turn has to reach both the inactive header and the scaler on the canvas, which goes from
    // the adjusted 0.5 to 1.
    TurnTo(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Height(header), 100.0f);
    EXPECT_EQ(canvas->GetComponent<Engine::UI::CanvasScaler>()->m_MatchWidthOrHeight, 1.0f);
    EXPECT_TRUE(TestSupport::EngineErrorMessages().empty());
}

} // namespace
