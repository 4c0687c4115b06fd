// The publisher's SDK loader and the cross-promotion follower, on fixture templates of the
// publisher's SDK object and canvas: the loader brings the SDK in and goes; the promotion area
// lies on the placeholder's pivot point in the same frame the placeholder moves, whatever the two
// canvases' scales; missing pieces are reported by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "services/ServicesTestRegistry.h"
#include "services/zephrahelper/QuillmarkLoader.h"
#include "services/zephrahelper/ZephraCrossPromo.h"
#include "support/LoggerStateGuard.h"
#include "support/RecordingLogHandler.h"
#include "support/TestData.h"
#include "support/TestEngine.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Kestrune::Ui::RectTransformExtensions;
using Template::ZephraHelper::QuillmarkLoader;
using Template::ZephraHelper::ZephraCrossPromo;

/// Moves the placeholder in its frame step, as an animation would.
class PlaceholderMover : public Engine::Behaviour {
    ENGINE_COMPONENT(PlaceholderMover, Engine::Behaviour)

public:
    Vector2 step;

protected:
    void FrameStep() override {
        // Needs an object whose transform is a RectTransform; the placeholder is given one before
        // the mover is added.
        const Ref<Engine::UI::RectTransform> rect = transform().As<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition(rect->anchoredPosition() + step);
    }
};

Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    // The comma expression makes the set-up call part of a static's initialiser, so it runs once
    // per process however many tests ask for the registry. The lambda adds the mover to it, so
    // that the engine can create it as a component.
    static const bool ready =
        (TestSupport::SealServiceLibrariesTestRegistry(registry, [](Engine::Registry& r) { r.Class<PlaceholderMover>("Test.PlaceholderMover"); }),
         true);
    static_cast<void>(ready);
    return registry;
}

class ZephraHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed resolution keeps the screen positions the same on every machine; `TearDown` puts
        // the defaults back for later tests.
        Engine::Screen::SetResolution(1200, 900);
        Engine::Resources::Initialise(TestSupport::TestData() / "services" / "zephra");
    }
    void TearDown() override {
        Engine::Screen::ResetToDefaults();
        // An error the engine caught during a step would otherwise pass unnoticed; here each one
        // fails the test. It is read while the engine member still exists, as members are
        // destroyed after `TearDown`.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
    }
    static Ref<Engine::SceneObjectTemplate> Template(const std::string& path) { return Engine::Resources::Load<Engine::SceneObjectTemplate>(path); }
    // Looks only at the roots of the active scene, not at children. With duplicate names the first
    // one wins; without a match the reference is empty.
    static Ref<SceneObject> Root(const std::string& name) {
        for (const Ref<SceneObject>& root : Engine::SceneRegistry::GetActiveScene().GetRootSceneObjects())
            if (root->name() == name) return root;
        return {};
    }
    std::vector<std::string> Errors() const { return log.Texts(Engine::LogType::Error); }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The registry is in scope before the engine starts and until it is gone, and the log
    // handler exists before it is installed and until it is removed.
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::RecordingLogHandler log;
    TestSupport::RecordingLogHandler::Installation installed = log.Install();
};

TEST_F(ZephraHelperTest, TheLoaderBringsThePublishersSdkIntoTheSceneAndGoes) {
    const Ref<SceneObject> holder = SceneObject::Create("Quillmark");
    // Kept inactive while the archetype is assigned, so the loader finds it set when
    // `SetActive(true)` wakes it. The SDK is then looked up before any step has run.
    holder->SetActive(false);
    holder->AddComponent<QuillmarkLoader>()->quillmarkArchetype = Template("Publisher/QuillmarkSdk");
    holder->SetActive(true);
    const Ref<SceneObject> sdk = Root("QuillmarkSdk");
    ASSERT_TRUE(sdk) << "instantiated on creation";
    EXPECT_EQ(sdk->transform()->childCount(), 1);
    // The loader's object is checked only after a step, whereas the SDK it created has to outlive
    // it.
    Engine::Application::Step(0.02);
    EXPECT_FALSE(holder) << "the loader's object is gone";
    EXPECT_TRUE(sdk);

    const Ref<SceneObject> empty = SceneObject::Create("Empty loader");
    empty->AddComponent<QuillmarkLoader>();
    Engine::Application::Step(0.02);
    EXPECT_FALSE(empty);
    // The whole list is compared, so this also shows that the first loader, which had its
    // archetype, reported nothing.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Error: QuillmarkLoader on 'Empty loader': quillmarkArchetype is not set; the publisher's SDK is not loaded"}));
}

TEST_F(ZephraHelperTest, ThePromotionAreaLiesOnThePlaceholdersPivotInTheFrameItMovesAtAnyCanvasScale) {
    const Ref<SceneObject> canvasObject = SceneObject::Create("GameCanvas");
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::Canvas> canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->SetRenderMode(Engine::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetScaleFactor(1.5f);
    const Ref<SceneObject> placeholderObject = SceneObject::Create("Placeholder");
    const Ref<Engine::UI::RectTransform> placeholder = placeholderObject->AddComponent<Engine::UI::RectTransform>();
    placeholder->SetParent(canvas->rectTransform(), false);
    // Deliberately off centre: with a size of 200 by 80, this pivot lies 50 units left of the
    // centre and 24 above it. At scale 1.5 that is 75 and 36 pixels, so an area placed by the
    // centre would clearly miss.
    placeholder->SetPivot({0.25f, 0.8f});
    placeholder->SetSizeDelta({200.0f, 80.0f});
    placeholder->SetAnchoredPosition({-100.0f, 50.0f});

    const Ref<SceneObject> holder = SceneObject::Create("CrossPromo");
    const Ref<ZephraCrossPromo> promo = holder->AddComponent<ZephraCrossPromo>();
    promo->canvas = canvas;
    promo->rectTransform = placeholder;
    promo->canvasCrossPromoArchetype = Template("Publisher/CrossPromoCanvas");
    Engine::UI::Canvas::ForceUpdateCanvases();
    Engine::Application::Step(0.02);
    // Both references are used below, so the test ends here if the first step did not fill them.
    ASSERT_TRUE(promo->canvasCrossPromo);
    ASSERT_TRUE(promo->zephraCrossPromo);
    EXPECT_EQ(promo->zephraCrossPromo->sceneObject()->name(), "PromotionArea") << "the first child";
    // Changed after the area was first placed, so that placement no longer fits: 75 pixels are 50
    // units on the game's canvas at 1.5 but 150 units on this one at 0.5. The next step has to
    // work the position out again.
    promo->canvasCrossPromo->SetScaleFactor(0.5f);

    // Reads both positions afresh on each call, so it can follow any step. The tolerance leaves
    // room for rounding in converting between the two scales.
    const auto expectAligned = [&](const char* when) {
        SCOPED_TRACE(when);
        const Vector2 wanted = RectTransformExtensions::GetScreenPosition(*placeholder, canvas.TryGet(), placeholder->pivot());
        const Vector2 placed = RectTransformExtensions::GetScreenPosition(*promo->zephraCrossPromo, promo->canvasCrossPromo.TryGet(), placeholder->pivot());
        EXPECT_NEAR(placed.x, wanted.x, 0.01f);
        EXPECT_NEAR(placed.y, wanted.y, 0.01f);
    };
    Engine::Application::Step(0.02);
    expectAligned("after the publisher's canvas rescaled");

    const Ref<PlaceholderMover> mover = placeholderObject->AddComponent<PlaceholderMover>();
    // At scale 1.5 each step moves the placeholder by 10.5 and -4.5 pixels, so an area lagging one
    // frame behind would be far outside the tolerance of 0.01.
    mover->step = {7.0f, -3.0f};
    for (int frame = 0; frame < 5; ++frame) {
        const Vector2 before = RectTransformExtensions::GetScreenPosition(*placeholder, canvas.TryGet(), placeholder->pivot());
        Engine::Application::Step(0.02);
        // Makes sure the placeholder really moved; otherwise the alignment check would pass
        // without any following.
        ASSERT_NE(RectTransformExtensions::GetScreenPosition(*placeholder, canvas.TryGet(), placeholder->pivot()), before);
        expectAligned("while the placeholder moves");
    }
    // The mover is still attached, so the placeholder moves once more in the next step and the
    // area has to follow it after `Show(false)` too.
    promo->Show(false);
    Engine::Application::Step(0.02);
    expectAligned("Show changes nothing");
    EXPECT_TRUE(Errors().empty()) << testing::PrintToString(Errors());
}

TEST_F(ZephraHelperTest, MissingPiecesAreReportedByNameAndNothingIsPlaced) {
    struct Row {
        const char* archetype;
        const char* error;
    };
    for (const Row& row : {Row{"", "Error: ZephraCrossPromo on 'CrossPromo': canvasCrossPromoArchetype is not set"},
                           Row{"Publisher/Childless", "Error: ZephraCrossPromo on 'CrossPromo': the instance of canvasCrossPromoArchetype has no child to place"},
                           Row{"Publisher/QuillmarkSdk", "Error: ZephraCrossPromo on 'CrossPromo': the instance of canvasCrossPromoArchetype has no Canvas"}}) {
        SCOPED_TRACE(row.archetype);
        // Drops the errors of the previous row. Its object is not destroyed here, so the exact
        // comparison below also requires that older components stay silent.
        log.Clear();
        const Ref<ZephraCrossPromo> promo = SceneObject::Create("CrossPromo")->AddComponent<ZephraCrossPromo>();
        if (*row.archetype != '\0') promo->canvasCrossPromoArchetype = Template(row.archetype);
        Engine::Application::Step(0.02);
        // A second step shows that the error is reported once and not again every frame, since
        // exactly one entry is expected.
        Engine::Application::Step(0.02);
        EXPECT_EQ(Errors(), (std::vector<std::string>{row.error}));
    }
}

} // namespace
