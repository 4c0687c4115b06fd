/*
 * Checks the geometry, colours, clipping and hit results that UI graphics produce on a canvas. A
 * test builds a Fixture, hangs graphics on its 1080 x 1920 canvas, changes properties and calls
 * Application::Step so that pending changes reach the renderers and the canvas. It then compares
 * what the CanvasRenderer or the canvas reports with numbers worked out by hand. Vertex positions
 * are relative to the graphic's pivot, and a quad's vertices run bottom-left, top-left, top-right,
 * bottom-right. World points used for hit tests add the canvas centre, (540, 960).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Shadow.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/RawImage.h"
#include "engine/ui/sprites/Sprite.h"
#include "support/TestEngine.h"
#include "UiTestSupport.h"

namespace {

using Engine::Colour;
using Engine::Colour32;
using Engine::Rect;
using Engine::Ref;
using Engine::Texture;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;
using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;
using Engine::UI::CanvasRenderer;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::Sprite;
using Engine::UI::UIVertex;
using UiTest::ExpectNear;
using UiTest::MakeCanvas;
using UiTest::MakeRect;

// The engine is the first member, so it is constructed before the canvas and texture and destroyed
// after them. Members added later belong below it for the same reason.
struct Fixture {
    Engine::TestEngine engine;
    Ref<Canvas> canvas = MakeCanvas(1080, 1920);
    Ref<Texture> texture = Texture::Create("Atlas", 64, 64);

    // Centred anchors and a centred pivot make the position the offset from the parent's centre to
    // the image's centre. With position {50, 0} and size {100, 100} the image covers x 0 to 100 in
    // its parent. An empty parent means the canvas itself.
    Ref<Image> MakeImage(const char* name, Vector2 position, Vector2 size, const Ref<RectTransform>& parent = {}) {
        const Ref<RectTransform> rect = MakeRect(name, parent ? parent : canvas->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->sceneObject()->AddComponent<Image>();
    }

    // Returns the renderer's own vertex list, not a copy, so fetch it again after a Step that
    // changes the mesh. It relies on a CanvasRenderer sitting beside the image, which no test adds
    // by hand.
    static const std::vector<UIVertex>& Mesh(const Ref<Image>& image) { return image->GetComponent<CanvasRenderer>()->vertices(); }
};

// Compares position in the plane only, because the conversion to Vector2 drops z. The uv tolerance
// is tighter than the position tolerance since uv values span 0 to 1 while positions span hundreds
// of units.
void ExpectVertex(const UIVertex& vertex, Vector2 position, Vector2 uv, const char* what) {
    ExpectNear(Vector2(vertex.position), position, what, 1e-3f);
    ExpectNear(vertex.uv0, uv, what, 1e-4f);
}

TEST(Image, SlicedImageBuildsANineQuadGridFromTheBorder) {
    Fixture f;
    // The border reads left 16, bottom 8, right 16, top 24. On a 64-pixel texture the inner cuts
    // fall at u 16/64 = 0.25 and 48/64 = 0.75, and at v 8/64 = 0.125 and 40/64 = 0.625.
    const Ref<Sprite> sprite = Sprite::Create(f.texture, Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100.0f, Vector4(16, 8, 16, 24));
    const Ref<Image> image = f.MakeImage("Sliced", {0, 0}, {200, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    Engine::Application::Step(0.02);

    const std::vector<UIVertex>& mesh = Fixture::Mesh(image);
    // Quads do not share vertices: nine quads give 9 x 4 = 36 vertices and 9 x 6 = 54 indices.
    // Vertex 16 therefore opens the fifth quad, the centre one, and vertex 34 is the top-right of
    // the ninth.
    ASSERT_EQ(mesh.size(), 36u);
    EXPECT_EQ(image->GetComponent<CanvasRenderer>()->triangles().size(), 54u);
    // Columns x: -100, -84, 84, 100 with u 0, 0.25, 0.75, 1; rows y: -50, -42, 26, 50 with v 0, 0.125, 0.625, 1.
    ExpectVertex(mesh[0], {-100, -50}, {0, 0}, "bottom-left corner quad, bottom-left");
    ExpectVertex(mesh[1], {-100, -42}, {0, 0.125f}, "bottom-left corner quad, top-left");
    ExpectVertex(mesh[2], {-84, -42}, {0.25f, 0.125f}, "bottom-left corner quad, top-right");
    ExpectVertex(mesh[3], {-84, -50}, {0.25f, 0}, "bottom-left corner quad, bottom-right");
    ExpectVertex(mesh[16], {-84, -42}, {0.25f, 0.125f}, "centre quad, bottom-left");
    ExpectVertex(mesh[18], {84, 26}, {0.75f, 0.625f}, "centre quad, top-right");
    ExpectVertex(mesh[34], {100, 50}, {1, 1}, "top-right corner quad, top-right");

    // Without the centre there are eight quads; a rectangle smaller than the borders shrinks them.
    image->SetFillCenter(false);
    // The left and right borders need 16 + 16 = 32 units but only 16 are available, so both are
    // halved to 8. The left column then ends at -8 + 8 = 0, while its u stays at 0.25. The height
    // of 100 still fits the vertical borders, so y stays -42. The middle column has no width left,
    // yet its quads still count towards the 32 vertices.
    image->rectTransform()->SetSizeDelta(Vector2(16, 100));
    Engine::Application::Step(0.02);
    ASSERT_EQ(Fixture::Mesh(image).size(), 32u);
    ExpectVertex(Fixture::Mesh(image)[2], {0, -42}, {0.25f, 0.125f}, "borders scaled to the width");
}

TEST(Image, RadialFilledImagesSweepFromTheOrigin) {
    Fixture f;
    const Ref<Sprite> sprite = Sprite::Create(f.texture, Rect(0, 0, 64, 64), {0.5f, 0.5f});
    const Ref<Image> image = f.MakeImage("Radial", {0, 0}, {100, 100});
    image->SetSprite(sprite);
    image->SetType(Image::Type::Filled);
    // Only the type and amount are set, so this part also pins the defaults for method, origin and
    // direction.
    image->SetFillAmount(0.25f);
    Engine::Application::Step(0.02);
    // Radial 360 from the bottom, clockwise: a quarter is the bottom-left quadrant.
    const std::vector<UIVertex>* mesh = &Fixture::Mesh(image);
    ASSERT_EQ(mesh->size(), 4u);
    ExpectVertex((*mesh)[0], {-50, -50}, {0, 0}, "quadrant bottom-left");
    ExpectVertex((*mesh)[1], {-50, 0}, {0, 0.5f}, "quadrant top-left");
    ExpectVertex((*mesh)[2], {0, 0}, {0.5f, 0.5f}, "quadrant top-right (the centre)");
    ExpectVertex((*mesh)[3], {0, -50}, {0.5f, 0}, "quadrant bottom-right");

    // Radial 90 around the bottom-left corner, clockwise from the left edge: 22.5 degrees.
    image->SetFillMethod(Image::FillMethod::Radial90);
    Engine::Application::Step(0.02);
    mesh = &Fixture::Mesh(image);
    ASSERT_EQ(mesh->size(), 4u);
    // The cut ray leaves the corner at 22.5 degrees from the left edge and meets the top edge
    // after 100 * tan(22.5°), about 41.4 units. That is x = -8.6 and u = 0.414.
    const float t = std::tan(22.5f * 3.14159265f / 180.0f);
    ExpectVertex((*mesh)[0], {-50, -50}, {0, 0}, "corner");
    ExpectVertex((*mesh)[1], {-50, 50}, {0, 1}, "left edge top");
    ExpectVertex((*mesh)[2], {-50 + 100 * t, 50}, {t, 1}, "cut on the top edge");
    // The filled area is a triangle, but it is still sent as a quad, so the cut point appears
    // twice to fill the fourth vertex.
    ExpectVertex((*mesh)[3], {-50 + 100 * t, 50}, {t, 1}, "cut repeated");

    // Counter-clockwise the sweep starts along the bottom edge instead.
    image->SetFillClockwise(false);
    Engine::Application::Step(0.02);
    mesh = &Fixture::Mesh(image);
    ExpectVertex((*mesh)[3], {50, -50}, {1, 0}, "bottom edge end");
    ExpectVertex((*mesh)[2], {50, -50 + 100 * t}, {1, t}, "cut on the right edge");

    // Radial 180 from the bottom at a half: the left half.
    image->SetFillMethod(Image::FillMethod::Radial180);
    // The direction has to be put back, since the previous block left it counter-clockwise and
    // this would otherwise fill the other half.
    image->SetFillClockwise(true);
    image->SetFillAmount(0.5f);
    Engine::Application::Step(0.02);
    mesh = &Fixture::Mesh(image);
    // A half fill completes one side of the sweep and leaves the other empty; the empty side adds
    // no quad, so there are four vertices and not eight.
    ASSERT_EQ(mesh->size(), 4u);
    ExpectVertex((*mesh)[0], {-50, -50}, {0, 0}, "left half bottom-left");
    ExpectVertex((*mesh)[2], {0, 50}, {0.5f, 1}, "left half top-right");

    // Horizontal from the right keeps the right part; below 0.001 nothing is drawn.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // No earlier step set an origin, so the method starts from 0; the next line moves it to 1, the
    // right edge.
    EXPECT_EQ(image->fillOrigin(), 0);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    Engine::Application::Step(0.02);
    // A quarter of 100 units kept at the right starts at 50 - 25 = 25, and the uv is cut along
    // with it to 0.75, so the picture is cropped rather than squeezed.
    ExpectVertex(Fixture::Mesh(image)[0], {25, -50}, {0.75f, 0}, "right quarter");
    image->SetFillAmount(0.0005f);
    Engine::Application::Step(0.02);
    EXPECT_TRUE(Fixture::Mesh(image).empty());
    // The setter clamps at once, so the value can be read back without a Step.
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST(Image, SimplePreserveAspectTiledRawImageAndNoSprite) {
    Fixture f;
    // This sub-rectangle covers u 0 to 32/64 = 0.5 and v 32/64 = 0.5 to 48/64 = 0.75, so a mesh
    // that used the whole texture would show up in the uv checks.
    const Ref<Sprite> sprite = Sprite::Create(f.texture, Rect(0, 32, 32, 16), {0.5f, 0.5f});
    const Ref<Image> image = f.MakeImage("Simple", {0, 0}, {100, 100});
    image->SetColor(Colour(1, 0, 0, 1));
    Engine::Application::Step(0.02);
    // No sprite: the plain rectangle in the colour, white texture.
    ExpectVertex(Fixture::Mesh(image)[2], {50, 50}, {1, 1}, "plain rectangle");
    EXPECT_TRUE(Fixture::Mesh(image)[0].color == Colour32(255, 0, 0, 255));
    EXPECT_TRUE(image->GetComponent<CanvasRenderer>()->texture() == Engine::UI::Graphic::whiteTexture());

    image->SetSprite(sprite);
    // The 32 x 16 sprite is limited by the width: 100 wide means 50 high, hence y from -25 to 25.
    image->SetPreserveAspect(true);
    Engine::Application::Step(0.02);
    // A 2:1 sprite in a square keeps its ratio, centred by the pivot.
    ExpectVertex(Fixture::Mesh(image)[0], {-50, -25}, {0, 0.5f}, "aspect bottom-left");
    ExpectVertex(Fixture::Mesh(image)[2], {50, 25}, {0.5f, 0.75f}, "aspect top-right");
    EXPECT_TRUE(image->GetComponent<CanvasRenderer>()->texture() == f.texture);

    // Tiled: 32 x 16 units per tile over 100 x 100 gives 4 x 7 tiles, the last ones cut.
    image->SetType(Image::Type::Tiled);
    Engine::Application::Step(0.02);
    // 100 / 32 = 3.125 and 100 / 16 = 6.25 both round up, giving 4 x 7 tiles with four vertices
    // apiece. The aspect flag is still on but does not shrink the tiled area.
    EXPECT_EQ(Fixture::Mesh(image).size(), 4u * 4u * 7u);
    // Tiles run along the bottom row first, so vertex 14 is the top-right of the fourth tile. Only
    // 100 - 96 = 4 of its 32 units remain, which leaves 4/32 of the 0.5 uv width, or 0.0625.
    ExpectVertex(Fixture::Mesh(image)[14], {50, -34}, {0.0625f, 0.75f}, "last tile of the first row, cut");

    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size().x, 32.0f);

    // The pivot is the bottom-left corner here, so the vertices start at (0, 0) instead of lying
    // around the centre.
    const Ref<RectTransform> rawRect = MakeRect("Raw", f.canvas->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10});
    const Ref<Engine::UI::RawImage> raw = rawRect->sceneObject()->AddComponent<Engine::UI::RawImage>();
    raw->SetTexture(f.texture);
    // Given as x, y, width and height: u starts at 0.5 and ends at 0.5 + 0.5 = 1.
    raw->SetUVRect(Rect(0.5f, 0, 0.5f, 1));
    Engine::Application::Step(0.02);
    const auto& rawMesh = raw->GetComponent<CanvasRenderer>()->vertices();
    ASSERT_EQ(rawMesh.size(), 4u);
    ExpectVertex(rawMesh[0], {0, 0}, {0.5f, 0}, "raw bottom-left");
    ExpectVertex(rawMesh[2], {10, 10}, {1, 1}, "raw top-right");
}

TEST(Image, CanvasGroupAlphaReachesTheDrawnColours) {
    Fixture f;
    const Ref<RectTransform> panel = MakeRect("Panel", f.canvas->rectTransform());
    const Ref<CanvasGroup> outer = f.canvas->sceneObject()->AddComponent<CanvasGroup>();
    const Ref<CanvasGroup> group = panel->sceneObject()->AddComponent<CanvasGroup>();
    const Ref<Image> image = f.MakeImage("Faded", {0, 0}, {10, 10}, panel);
    image->SetColor(Colour(1, 1, 1, 0.8f));
    Engine::Application::Step(0.02);
    const Ref<CanvasRenderer> renderer = image->GetComponent<CanvasRenderer>();
    // Taken after the first Step, so the initial build is already counted and a later change can
    // only come from the fades.
    const std::uint64_t version = renderer->meshVersion();
    group->SetAlpha(0.5f);
    outer->SetAlpha(0.5f);
    Engine::Application::Step(0.02);
    EXPECT_FLOAT_EQ(renderer->GetInheritedAlpha(), 0.25f);
    // The vertex keeps the image's own alpha, 0.8 * 255 = 204. The groups' 0.5 * 0.5 = 0.25 is
    // applied on top when the colour is asked for, 204 * 0.25 = 51, which is why a fade can leave
    // the mesh alone.
    EXPECT_EQ(renderer->vertices()[0].color.a, 204);
    EXPECT_EQ(renderer->RenderedColour(0).a, 51);
    EXPECT_EQ(renderer->meshVersion(), version) << "a fade rebuilds no mesh";

    // Ignoring its parents cuts the outer group out of the product, leaving this group's own 0.5.
    // The group queries here answer without a Step.
    group->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(renderer->GetInheritedAlpha(), 0.5f);
    group->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::InheritedInteractable(*image->transform()));
    EXPECT_TRUE(CanvasGroup::InheritedBlocksRaycasts(*image->transform()));
    // A disabled group drops out entirely, including its request to ignore parents. The alpha is
    // again 0.5, but now it comes from the outer group; the interactable check below tells the two
    // cases apart.
    group->SetEnabled(false);
    EXPECT_FLOAT_EQ(renderer->GetInheritedAlpha(), 0.5f) << "the outer group alone";
    EXPECT_TRUE(CanvasGroup::InheritedInteractable(*image->transform()));
}

TEST(Image, MasksClipTheMeshAndTheRaycastQuery) {
    Fixture f;
    // The canvas spans the 1080 x 1920 screen, centred at (540, 960) in world space.
    const Ref<Image> panel = f.MakeImage("Panel", {0, 0}, {200, 100});
    const Ref<Engine::UI::RectMask2D> rectMask = panel->sceneObject()->AddComponent<Engine::UI::RectMask2D>();
    // Padding reads left, bottom, right, top. The panel spans -100 to 100 by -50 to 50, so the
    // clip rectangle becomes -90, -50, 100, 45.
    rectMask->SetPadding(Vector4(10, 0, 0, 5));
    const Ref<Image> inside = f.MakeImage("Inside", {0, 0}, {400, 400}, panel->rectTransform());
    const Ref<Image> outside = f.MakeImage("Outside", {500, 0}, {20, 20}, panel->rectTransform());
    Engine::Application::Step(0.02);
    const Ref<CanvasRenderer> renderer = inside->GetComponent<CanvasRenderer>();
    ASSERT_TRUE(renderer->hasRectClipping());
    EXPECT_EQ(renderer->clipRect(), Rect::MinMaxRect(-90, -50, 100, 45));
    EXPECT_FALSE(renderer->cull());
    // This image covers x 490 to 510, wholly beyond the clip edge at 100, so it is skipped rather
    // than clipped.
    EXPECT_TRUE(outside->GetComponent<CanvasRenderer>()->cull());
    EXPECT_TRUE(panel->GetComponent<CanvasRenderer>()->hasRectClipping()) << "a rect mask clips its own graphic";
    EXPECT_FALSE(inside->IsClippedAt(Vector3(540, 960, 0)));
    // The point at -95 lies within the panel's own rectangle but in the 10-unit left padding, so
    // it counts as clipped.
    EXPECT_TRUE(inside->IsClippedAt(Vector3(540 - 95, 960, 0)));
    EXPECT_TRUE(rectMask->IsRaycastLocationValid(Vector3(540 + 99, 960, 0)));
    EXPECT_FALSE(rectMask->IsRaycastLocationValid(Vector3(540, 960 + 48, 0)));

    // A stencil mask below narrows further and counts a stencil level; its own graphic is not clipped by it.
    const Ref<Image> inner = f.MakeImage("Inner", {0, 0}, {50, 50}, inside->rectTransform());
    // The mask goes on the 400 x 400 image, whose area of -200 to 200 is wider than the rect mask,
    // so the intersection seen by the inner image stays unchanged.
    const Ref<Engine::UI::Mask> mask = inside->sceneObject()->AddComponent<Engine::UI::Mask>();
    Engine::Application::Step(0.02);
    EXPECT_EQ(inner->GetComponent<CanvasRenderer>()->stencilDepth(), 1);
    EXPECT_EQ(inner->GetComponent<CanvasRenderer>()->clipRect(), Rect::MinMaxRect(-90, -50, 100, 45));
    EXPECT_EQ(renderer->stencilDepth(), 0);
    // The mask judges its own rectangle only: 150 lies inside its 200 half-width although the rect
    // mask above ends at 100.
    EXPECT_TRUE(mask->IsRaycastLocationValid(Vector3(540 + 150, 960, 0)));
    EXPECT_FALSE(mask->IsRaycastLocationValid(Vector3(540 + 250, 960, 0)));

    rectMask->SetEnabled(false);
    Engine::Application::Step(0.02);
    // Disabling the rect mask removes its share of the intersection on the next Step and keeps the
    // stencil mask's.
    EXPECT_EQ(inner->GetComponent<CanvasRenderer>()->clipRect(), Rect::MinMaxRect(-200, -200, 200, 200)) << "the stencil mask alone";
    EXPECT_FALSE(panel->GetComponent<CanvasRenderer>()->hasRectClipping());
}

TEST(Image, ARebuildTouchesOnlyTheDirtyGraphics) {
    Fixture f;
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 10; ++i) images.push_back(f.MakeImage("Item", {static_cast<float>(i * 50), 0}, {40, 40}));
    Engine::Application::Step(0.02);
    EXPECT_EQ(f.canvas->lastRebuildCount(), 10);
    Engine::Application::Step(0.02);
    EXPECT_EQ(f.canvas->lastRebuildCount(), 0);
    const std::uint64_t untouched = images[3]->GetComponent<CanvasRenderer>()->meshVersion();
    // Two changes before one Step must cost a single rebuild that shows the last colour.
    images[7]->SetColor(Colour(0, 1, 0, 1));
    images[7]->SetColor(Colour(0, 0, 1, 1));
    // Assigning the colour it already has must not mark the image dirty; otherwise the count below
    // would be 2.
    images[3]->SetColor(images[3]->color());
    Engine::Application::Step(0.02);
    EXPECT_EQ(f.canvas->lastRebuildCount(), 1);
    EXPECT_EQ(images[3]->GetComponent<CanvasRenderer>()->meshVersion(), untouched);
    EXPECT_TRUE(images[7]->GetComponent<CanvasRenderer>()->vertices()[0].color == Colour32(0, 0, 255, 255));
}

TEST(Image, DrawOrderAndHitIndexFollowTheHierarchy) {
    Fixture f;
    const Ref<Image> back = f.MakeImage("Back", {0, 0}, {200, 200});
    const Ref<Image> front = f.MakeImage("Front", {50, 0}, {100, 100});
    const Ref<Image> far = f.MakeImage("Far", {400, 400}, {10, 10});
    Engine::Application::Step(0.02);
    ASSERT_EQ(f.canvas->graphicsInDrawOrder().size(), 3u);
    EXPECT_EQ(back->depth(), 0);
    EXPECT_EQ(front->depth(), 1);
    // At x = 60 the point is inside both the back image (-100 to 100) and the front one (0 to
    // 100). Hits come in draw order, lowest depth first, so the topmost graphic is the last entry.
    std::vector<Ref<Engine::UI::Graphic>> hits = f.canvas->GraphicsAt(Vector3(540 + 60, 960, 0));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[0] == Ref<Engine::UI::Graphic>(back));
    EXPECT_TRUE(hits[1] == Ref<Engine::UI::Graphic>(front));
    EXPECT_EQ(f.canvas->GraphicsAt(Vector3(540 - 60, 960, 0)).size(), 1u);
    // The far image spans 395 to 405, so this point is exactly its top-right corner: the edge
    // counts as a hit.
    EXPECT_EQ(f.canvas->GraphicsAt(Vector3(540 + 405, 960 + 405, 0)).size(), 1u);

    // Padding shrinks the hit rectangle; moving a graphic moves its entry.
    front->SetRaycastPadding(Vector4(20, 0, 0, 0));
    front->transform()->SetAsFirstSibling();
    Engine::Application::Step(0.02);
    EXPECT_EQ(front->depth(), 0);
    EXPECT_EQ(f.canvas->GraphicsAt(Vector3(540 + 10, 960, 0)).size(), 1u);
    far->rectTransform()->SetAnchoredPosition(Vector2(-400, -400));
    Engine::Application::Step(0.02);
    // The old corner has to be empty as well; finding the image at its new place would not show
    // that the old entry is gone.
    EXPECT_TRUE(f.canvas->GraphicsAt(Vector3(540 + 405, 960 + 405, 0)).empty());
    EXPECT_EQ(f.canvas->GraphicsAt(Vector3(540 - 400, 960 - 400, 0)).size(), 1u);
}

TEST(Image, ShadowAndOutlineCopyTheMeshBehindIt) {
    Fixture f;
    const Ref<Image> image = f.MakeImage("Text", {0, 0}, {10, 10});
    image->SetColor(Colour(1, 1, 1, 0.5f));
    const Ref<Engine::UI::Shadow> shadow = image->sceneObject()->AddComponent<Engine::UI::Shadow>();
    // The offset turns the corner (-5, -5) into (-3, -8).
    shadow->SetEffectDistance(Vector2(2, -3));
    Engine::Application::Step(0.02);
    const Ref<CanvasRenderer> renderer = image->GetComponent<CanvasRenderer>();
    ASSERT_EQ(renderer->vertices().size(), 8u);
    ExpectVertex(renderer->vertices()[0], {-3, -8}, {0, 0}, "shadow first, offset");
    // The image's 0.5 alpha is stored as 128, and the shadow halves it again to 64.
    EXPECT_EQ(renderer->vertices()[0].color.a, 64) << "half the shadow alpha of 128";
    ExpectVertex(renderer->vertices()[4], {-5, -5}, {0, 0}, "original after it");
    // The second quad's indices have to be shifted by the four shadow vertices, so its first index
    // is 4.
    EXPECT_EQ(renderer->triangles()[6], 4);

    shadow->SetEnabled(false);
    ASSERT_TRUE(image->sceneObject()->AddComponent<Engine::UI::Outline>());
    Engine::Application::Step(0.02);
    // Four offset copies plus the original make five quads: 20 vertices and 30 indices. A shadow
    // that still took part after being disabled would raise both counts.
    ASSERT_EQ(renderer->vertices().size(), 20u);
    EXPECT_EQ(renderer->triangles().size(), 30u);
    ExpectVertex(renderer->vertices()[16], {-5, -5}, {0, 0}, "original last");
    ExpectVertex(renderer->vertices()[12], {-6, -4}, {0, 0}, "fourth copy at (-1, +1) of the default (1, -1)");
    for (std::int32_t index : renderer->triangles()) EXPECT_LT(index, 20);
}

} // namespace
