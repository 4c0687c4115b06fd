// The off-screen target indicator over the committed airport's camera and UI canvas: an arrow that
// hides while its target is in view and otherwise sits on the canvas edge toward it, mirrored for a
// target behind the camera, and that never points anywhere without a camera or a target.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/camera/Camera.h"
#include "game/menus/AirportMenusFixture.h"
#include "game/menus/UiOffscreenTargetIndicator.h"

namespace {

using AirportMenusTesting::kFrame;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;
using Game::UiOffscreenTargetIndicator;

constexpr float kWidth = 40.0f;
constexpr float kHeight = 60.0f;

class OffscreenIndicatorAirportTest : public AirportMenusTesting::AirportMenusFixture {
protected:
    Ref<Engine::Camera> camera;
    Ref<Engine::UI::RectTransform> canvas;
    Ref<Engine::UI::RectTransform> arrow;
    Ref<Engine::SceneObject> target;
    Ref<UiOffscreenTargetIndicator> indicator;
    float cw = 0.0f;
    float ch = 0.0f;

    void SetUp() override {
        AirportMenusFixture::SetUp();
        camera = Engine::Camera::main();
        ASSERT_TRUE(camera && director->UICanvas);
        canvas = director->UICanvas->GetComponent<Engine::UI::RectTransform>();
        cw = canvas->rect().width() / 2.0f;
        ch = canvas->rect().height() / 2.0f;
        ASSERT_GT(cw, kWidth);
        // The arrow: an image with a second image under it, anchored at the canvas centre.
        arrow = Engine::SceneObject::Create("Arrow")->AddComponent<Engine::UI::RectTransform>();
        arrow->SetParent(canvas, false);
        arrow->SetAnchorMin(Engine::Vector2(0.5f, 0.5f));
        arrow->SetAnchorMax(Engine::Vector2(0.5f, 0.5f));
        arrow->SetSizeDelta(Engine::Vector2(kWidth, kHeight));
        arrow->sceneObject()->AddComponent<Engine::UI::Image>();
        const Ref<Engine::UI::RectTransform> tip = Engine::SceneObject::Create("Tip")->AddComponent<Engine::UI::RectTransform>();
        tip->SetParent(arrow, false);
        tip->sceneObject()->AddComponent<Engine::UI::Image>();
        target = Engine::SceneObject::Create("Target");
        // Filled while inactive, as a scene load fills it before its creation.
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Indicator");
        object->SetActive(false);
        indicator = object->AddComponent<UiOffscreenTargetIndicator>();
        indicator->worldTransform = target->transform();
        indicator->worldCamera = camera;
        indicator->canvasRectTransform = canvas;
        indicator->uiElementRectTransform = arrow;
        indicator->Rotate = true;
        object->SetActive(true);
        ASSERT_EQ(indicator->graphicComponents.size(), 2u);
    }
    /// Puts the target at that viewport point (z: distance in front, negative behind) and plays a frame.
    void TargetAt(Vector3 viewport) {
        target->transform()->SetPosition(camera->ViewportToWorldPoint(viewport));
        Play(kFrame);
    }
    bool Displayed() const {
        bool all = true;
        bool none = true;
        for (const Ref<Engine::UI::Graphic>& graphic : indicator->graphicComponents) {
            all = all && graphic->enabled();
            none = none && !graphic->enabled();
        }
        EXPECT_TRUE(all || none) << "the graphics go on and off together";
        return all;
    }
    Engine::Vector2 At() const { return arrow->anchoredPosition(); }
};

TEST_F(OffscreenIndicatorAirportTest, HiddenInViewOnTheEdgeTowardATargetOffScreenAndMirroredBehind) {
    TargetAt(Vector3(0.5f, 0.5f, 30.0f));
    EXPECT_FALSE(Displayed());

    // Straight above the view: angle 0, the top edge, centred, not turned.
    TargetAt(Vector3(0.5f, 1.5f, 30.0f));
    EXPECT_TRUE(Displayed()) << "shown in the frame the target left the view";
    EXPECT_NEAR(At().x, 0.0f, 0.01f);
    EXPECT_NEAR(At().y, ch - kHeight / 2, 0.01f);
    EXPECT_NEAR(arrow->eulerAngles().z, 0.0f, 0.01f);

    // Off to the right: the right edge, level with the centre, turned a quarter clockwise.
    TargetAt(Vector3(3.0f, 0.5f, 30.0f));
    EXPECT_TRUE(Displayed());
    EXPECT_NEAR(At().x, cw - kWidth / 2, 0.01f);
    EXPECT_NEAR(At().y, 0.0f, 0.01f);
    EXPECT_NEAR(arrow->eulerAngles().z, 270.0f, 0.01f);

    // Behind the camera on its left: the projection falls on the right, the arrow points left.
    TargetAt(Vector3(3.0f, 0.5f, -30.0f));
    ASSERT_LT((Quaternion::Inverse(camera->transform()->rotation()) * (target->transform()->position() - camera->transform()->position())).x, 0.0f);
    EXPECT_TRUE(Displayed());
    EXPECT_NEAR(At().x, kWidth / 2 - cw, 0.01f);
    EXPECT_NEAR(At().y, 0.0f, 0.01f);

    TargetAt(Vector3(0.5f, 0.5f, 30.0f));
    EXPECT_FALSE(Displayed()) << "back in view";
}

TEST_F(OffscreenIndicatorAirportTest, TheAngleOfAViewportPointIsFiniteAndMirroredBehindTheCamera) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        Vector3 viewport;
        float angle;
    } rows[] = {
        {{0.5f, 1.5f, 1.0f}, 0.0f},    {{1.5f, 0.5f, 1.0f}, 90.0f},   {{-0.5f, 0.5f, 1.0f}, -90.0f},
        {{1.5f, 1.5f, 1.0f}, 45.0f},   {{0.5f, -0.5f, 1.0f}, -180.0f}, {{0.5f, 1.5f, -1.0f}, -180.0f},
        {{1.5f, 0.5f, -1.0f}, -90.0f}, {{-0.5f, 0.5f, -1.0f}, 90.0f},
        // No direction at all: straight up, never a NaN.
        {{0.5f, 0.5f, -1.0f}, 0.0f},   {{nan, nan, nan}, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.viewport.x << "," << row.viewport.y << "," << row.viewport.z);
        EXPECT_NEAR(UiOffscreenTargetIndicator::DirectionAngle(row.viewport), row.angle, 1e-3f);
    }
}

TEST_F(OffscreenIndicatorAirportTest, EdgePositionsByAngleWithAndWithoutTurning) {
    const float hw = kWidth / 2;
    const float hh = kHeight / 2;
    const struct {
        float angle;
        bool rotate;
        float x;
        float y;
    } rows[] = {
        {0.0f, true, 0.0f, ch - hh},
        {90.0f, true, cw - hw, 0.0f},
        {90.0f, false, cw - 3 * hw, 0.0f},
        {-90.0f, true, hw - cw, 0.0f},
        {-90.0f, false, 3 * hw - cw, 0.0f},
        {180.0f, true, 0.0f, hh - ch},
        {-180.0f, true, 0.0f, hh - ch},
        // Exact diagonals land on their own corners.
        {45.0f, true, cw - hw, ch - hh},
        {-45.0f, true, hw - cw, ch - hh},
        {135.0f, true, cw - hw, hh - ch},
        {-135.0f, true, hw - cw, hh - ch},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.angle << (row.rotate ? " turning" : " upright"));
        indicator->Rotate = row.rotate;
        const Vector3 at = indicator->GetEdgeAnchordPosition(row.angle);
        EXPECT_NEAR(at.x, row.x, 0.01f);
        EXPECT_NEAR(at.y, row.y, 0.01f);
        EXPECT_EQ(at.z, 0.0f);
    }
}

TEST_F(OffscreenIndicatorAirportTest, WithoutACameraOrATargetTheArrowHides) {
    TargetAt(Vector3(3.0f, 0.5f, 30.0f));
    ASSERT_TRUE(Displayed());
    indicator->worldCamera = {};
    Play(kFrame);
    EXPECT_FALSE(Displayed());

    indicator->worldCamera = camera;
    Play(kFrame);
    ASSERT_TRUE(Displayed());
    Engine::Object::Destroy(target);
    Play(2 * kFrame);
    EXPECT_FALSE(Displayed());

    // A target at the camera's eye has no viewport point; the arrow stays on a finite spot.
    target = Engine::SceneObject::Create("Eye");
    indicator->worldTransform = target->transform();
    target->transform()->SetPosition(camera->transform()->position());
    Play(kFrame);
    EXPECT_TRUE(std::isfinite(At().x) && std::isfinite(At().y));
}

} // namespace
