// The image variants' meshes, read off their canvas renderers: the sprite sheet's cell through a
// cycle (and its guards: no frame rate, an empty grid, an authored frame outside the grid), the
// automatic pixels-per-unit multiplier on sliced borders, and the skew of each side and mode; and
// their materials: the gradient's own copy with its properties, gone with the image, and the shared
// greyscale material.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/VertexHelper.h"
#include "engine/ui/sprites/Sprite.h"
#include "support/ExpectThrow.h"
#include "support/ParamName.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "ui/widgets/AutoAdjustImage.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/GreyscaleImage.h"
#include "ui/widgets/KestruneImageSheet.h"
#include "ui/widgets/SkewImage.h"

namespace ImageVariantsTesting {

/// A skew image whose mesh a test builds directly.
class OpenSkewImage : public Kestrune::Ui::SkewImage {
    // Declares the component together with its base. The type also has to be registered, which
    // AddTypes does, before AddComponent can create it.
    ENGINE_COMPONENT(OpenSkewImage, Kestrune::Ui::SkewImage)

public:
    using SkewImage::OnPopulateMesh;
};

} // namespace ImageVariantsTesting

namespace {

using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Sprite;
using Engine::UI::UIVertex;
using Kestrune::Ui::AutoAdjustImage;
using Kestrune::Ui::GradientImage;
using Kestrune::Ui::GreyscaleImage;
using Kestrune::Ui::KestruneImageSheet;
using Kestrune::Ui::SkewImage;

// Only the type defined by this test needs adding; the image widgets themselves are used without
// being listed here.
void AddTypes(Engine::Registry& registry) { registry.Class<ImageVariantsTesting::OpenSkewImage>(); }

// Each test makes a graphic on a shared canvas, forces a canvas update and compares the vertices
// or the material that reached its renderer.
class ImageVariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The resolution is set before the canvas is created and updated, so the canvas takes its
        // size from a known screen.
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        Engine::UI::Canvas::ForceUpdateCanvases();
        texture = Engine::Texture::Create("Atlas", 64, 64);
        // Covers the whole 64 by 64 texture, so UVs run from 0 to 1 and a cell's UVs are plain
        // fractions of the grid.
        plain = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f));
        // Borders of 16 on a 64 texture put the inner UVs at 16/64 = 0.25 and 48/64 = 0.75.
        bordered = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 100.0f, Vector4(16, 16, 16, 16));
    }

    /// A graphic of `size` centred on its pivot; `setUp` runs before the object is enabled.
    template <typename T>
    Ref<T> Make(Vector2 size, const std::function<void(T&)>& setUp = {}) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Picture");
        object->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        // Point anchors and a pivot in the middle make the size delta the real size and put the
        // corners at plus and minus half of it, so 100 by 100 spans -50 to 50.
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        const Ref<T> graphic = object->AddComponent<T>();
        // Runs while the object is inactive, so that what the graphic does on its first enable
        // already sees the configured fields.
        if (setUp) setUp(*graphic);
        object->SetActive(true);
        return graphic;
    }

    template <typename T>
    static std::vector<UIVertex> Mesh(const Ref<T>& graphic) {
        // Meshes are rebuilt by the canvas update, so without it the renderer could still hold the
        // vertices from before the last change. The result is a copy and survives later rebuilds.
        Engine::UI::Canvas::ForceUpdateCanvases();
        return graphic->canvasRenderer()->vertices();
    }

    /// (uMin, vMin, uMax, vMax) of a mesh.
    static Vector4 UvRect(const std::vector<UIVertex>& mesh) {
        // Starts from inverted extremes that any vertex replaces. An empty mesh keeps them and so
        // matches none of the expected rectangles.
        Vector4 r(1e9f, 1e9f, -1e9f, -1e9f);
        for (const UIVertex& v : mesh) r = Vector4(std::min(r.x, v.uv0.x), std::min(r.y, v.uv0.y), std::max(r.z, v.uv0.x), std::max(r.w, v.uv0.y));
        return r;
    }

    // Collapses the vertices into their distinct columns: a sliced mesh gives four, or three when
    // the two borders meet.
    static std::set<float> Xs(const std::vector<UIVertex>& mesh) {
        std::set<float> xs;
        for (const UIVertex& v : mesh) xs.insert(v.position.x);
        return xs;
    }

    static void Frames(int count) {
        // A step of 1/16 s is exact in binary, which allows timers to be compared for equality.
        for (int i = 0; i < count; ++i) Engine::Application::Step(1.0 / 16.0);
    }

    // Declared ahead of the engine so that the added type is registered before the engine starts
    // and until after it has stopped.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::Texture> texture;
    Ref<Sprite> plain;
    Ref<Sprite> bordered;
};

TEST_F(ImageVariantsTest, ASheetShowsItsCellsLeftToRightThenTopToBottomAndWraps) {
    const Ref<KestruneImageSheet> sheet = Make<KestruneImageSheet>(Vector2(100, 100), [&](KestruneImageSheet& s) {
        s.SetSprite(plain);
        // Set to another type on purpose, so that finding Simple afterwards proves that enabling
        // changed it.
        s.SetType(KestruneImageSheet::Type::Sliced);
        // Four by two cells are each 0.25 wide and 0.5 high in UV. As v points up, the top row
        // covers 0.5 to 1.
        s.gridWidth = 4;
        s.gridHeight = 2;
    });
    EXPECT_EQ(sheet->type(), KestruneImageSheet::Type::Simple) << "enabling draws the simple quad";
    EXPECT_EQ(UvRect(Mesh(sheet)), Vector4(0.0f, 0.5f, 0.25f, 1.0f)) << "frame 0 is the top-left cell";

    // Game time stopped: the sheet runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    // Eight frames are 0.5 s. A cycle of 8 cells in 0.8 s is 10 cells a second, so frame 5 is due:
    // 5 / 4 gives row 1 and the remainder 1 gives column 1.
    Frames(8);
    EXPECT_EQ(sheet->currentFrame, 5);
    EXPECT_EQ(UvRect(Mesh(sheet)), Vector4(0.25f, 0.0f, 0.5f, 0.5f)) << "frame 5: second row, second column";
    // Thirteen frames in total are 0.8125 s, just past the 0.8 s cycle, so the sheet is back at
    // cell 0.
    Frames(5);
    EXPECT_EQ(sheet->currentFrame, 0) << "0.8 s is one cycle";
    EXPECT_EQ(UvRect(Mesh(sheet)), Vector4(0.0f, 0.5f, 0.25f, 1.0f));

    // The time scale is still 0, so once the sheet uses scaled time no time passes for it.
    sheet->unscaledTime = false;
    Frames(4);
    EXPECT_EQ(sheet->currentFrame, 0) << "scaled time stands still";
}

TEST_F(ImageVariantsTest, ASheetThatCannotPlayShowsTheWholeSpriteAndAFrameStaysInTheGrid) {
    // Here uv is what the mesh shows before any frame has run, and frameAfter is currentFrame
    // after one frame.
    struct Row {
        const char* name;
        std::int32_t width, height;
        float rate;
        std::int32_t authoredFrame;
        Vector4 uv;
        std::int32_t frameAfter;
    } rows[] = {
        {"no frame rate", 4, 2, 0.0f, 3, {0, 0, 1, 1}, 0},
        {"empty grid", 0, 2, 10.0f, 3, {0, 0, 1, 1}, 0},
        {"frame beyond the grid", 2, 2, 10.0f, 99, {0.5f, 0.0f, 1.0f, 0.5f}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<KestruneImageSheet> sheet = Make<KestruneImageSheet>(Vector2(100, 100), [&](KestruneImageSheet& s) {
            s.SetSprite(plain);
            s.gridWidth = row.width;
            s.gridHeight = row.height;
            s.frameRate = row.rate;
            s.currentFrame = row.authoredFrame;
        });
        // In the last row, frame 99 is held to the last cell of the 2 by 2 grid, index 3, which is
        // the bottom right one: u from 0.5 to 1 and v from 0 to 0.5.
        EXPECT_EQ(UvRect(Mesh(sheet)), row.uv);
        Frames(1);
        // After 1/16 s at 10 cells a second only 0.625 of a cell has passed, so the running sheet
        // shows 0. The frame follows from the timer and not from the authored frame.
        EXPECT_EQ(sheet->currentFrame, row.frameAfter);
        // A sheet without a rate or a grid must not gather time, so its timer stays at 0.
        EXPECT_EQ(sheet->timer, row.rate > 0.0f && row.width > 0 ? 1.0f / 16.0f : 0.0f);
    }
}

TEST_F(ImageVariantsTest, AutoAdjustKeepsSlicedBordersInProportionWhenDrawnSmaller) {
    // The multiplier is the larger ratio of sprite size to drawn size, never below 1. At 32 by 128
    // the ratios are 2 and 0.5, so 2 wins and the 16 border is drawn 8 wide, giving columns at
    // -16, -8, 8 and 16. At 128 by 128 both ratios are 0.5, so it stays 1. Switched off at 32, the
    // two full borders meet at 0.
    struct Row {
        const char* name;
        Vector2 size;
        bool automatic;
        float multiplier;
        std::set<float> xs;
    } rows[] = {
        {"half size on both axes", {32, 32}, true, 2.0f, {-16, -8, 8, 16}},
        {"half width only", {32, 128}, true, 2.0f, {-16, -8, 8, 16}},
        {"larger on both axes", {128, 128}, true, 1.0f, {-64, -48, 48, 64}},
        {"switched off", {32, 32}, false, 1.0f, {-16, 0, 16}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Ref<AutoAdjustImage> image = Make<AutoAdjustImage>(row.size, [&](AutoAdjustImage& i) {
            i.SetSprite(bordered);
            i.SetType(AutoAdjustImage::Type::Sliced);
            i.autoPixelsPerUnit = row.automatic;
        });
        EXPECT_EQ(Xs(Mesh(image)), row.xs);
        EXPECT_EQ(image->pixelsPerUnitMultiplier(), row.multiplier);
        // Both borders together are 16 + 16 = 32 in every row, so the automatic multiplier must
        // not leak into the preferred size.
        EXPECT_EQ(image->preferredWidth(), 32.0f) << "the border's size over the pixels per unit";
        EXPECT_EQ(image->ActiveSprite(), bordered);
        EXPECT_EQ(image->GetInnerUv(), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    }

    // A layout read updates the multiplier too; a rectangle without area leaves it alone.
    const Ref<AutoAdjustImage> image = Make<AutoAdjustImage>(Vector2(16, 16), [&](AutoAdjustImage& i) {
        i.SetSprite(bordered);
        i.autoPixelsPerUnit = true;
    });
    EXPECT_EQ(image->preferredHeight(), 64.0f);
    EXPECT_EQ(image->pixelsPerUnitMultiplier(), 4.0f);
    // An area of zero would make the ratio a division by 0, so the last multiplier has to survive
    // the rebuild.
    image->rectTransform()->SetSizeDelta(Vector2(0, 0));
    Mesh(image);
    EXPECT_EQ(image->pixelsPerUnitMultiplier(), 4.0f);
    // Without a sprite the UVs and the preferred size fall back to zero instead of reading a
    // missing sprite.
    image->SetSprite({});
    EXPECT_EQ(image->GetUv(), Vector4());
    EXPECT_EQ(image->preferredWidth(), 0.0f);
}

// In horizontal mode the shifts move x for the bottom and top edges; in vertical mode they move y
// for the left and right edges.
struct SkewRow {
    const char* name;
    SkewImage::SkewMode mode;
    SkewImage::UniformSide side;
    /// Shifts of the minimum and maximum edge of the measured axis (bottom and top, or left and right).
    float minEdgeShift;
    float maxEdgeShift;
};

// At 45 degrees the tangent is 1, so a 100 unit side shifts by 100 in total. SideOne puts it all
// on the minimum edge, SideTwo on the maximum edge, and Center splits it into -50 and 50.
const SkewRow kSkewRows[] = {
    {"HorizontalSideOne", SkewImage::SkewMode::Horizontal, SkewImage::UniformSide::SideOne, 100.0f, 0.0f},
    {"HorizontalSideTwo", SkewImage::SkewMode::Horizontal, SkewImage::UniformSide::SideTwo, 0.0f, 100.0f},
    {"HorizontalCenter", SkewImage::SkewMode::Horizontal, SkewImage::UniformSide::Center, -50.0f, 50.0f},
    {"VerticalSideOne", SkewImage::SkewMode::Vertical, SkewImage::UniformSide::SideOne, 100.0f, 0.0f},
    {"VerticalCenter", SkewImage::SkewMode::Vertical, SkewImage::UniformSide::Center, -50.0f, 50.0f},
};

// Reuses the fixture's canvas and helpers and adds a SkewRow parameter, so each row runs as a
// separate test with a fresh setup.
class ImageVariantsSkew : public ImageVariantsTest, public ::testing::WithParamInterface<SkewRow> {};

TEST_P(ImageVariantsSkew, ShiftsEachVertexByItsPlaceOnTheOtherAxis) {
    const SkewRow& row = GetParam();
    const Ref<SkewImage> image = Make<SkewImage>(Vector2(100, 100), [&](SkewImage& s) {
        s.skewingMode = row.mode;
        s.uniformSide = row.side;
        s.skewAngle = 45.0f;
    });
    EXPECT_EQ(image->maxDimensions, Vector2(100, 100)) << "taken at creation";
    const bool horizontal = row.mode == SkewImage::SkewMode::Horizontal;
    const std::vector<UIVertex> mesh = Mesh(image);
    // The loop below indexes four vertices, so any other count has to stop the test here.
    ASSERT_EQ(mesh.size(), 4u);
    // The plain rectangle's corners: (-50,-50), (-50,50), (50,50), (50,-50).
    const Vector2 corners[4] = {{-50, -50}, {-50, 50}, {50, 50}, {50, -50}};
    for (int i = 0; i < 4; ++i) {
        // The coordinate on the other axis selects the shift. With HorizontalCenter the corner
        // (-50, 50) has y = 50, takes the maximum edge's 50 and is expected at (0, 50).
        const float measured = horizontal ? corners[i].y : corners[i].x;
        const float shift = measured < 0.0f ? row.minEdgeShift : row.maxEdgeShift;
        const Vector2 expected = horizontal ? Vector2(corners[i].x + shift, corners[i].y) : Vector2(corners[i].x, corners[i].y + shift);
        EXPECT_EQ(Vector2(mesh[i].position.x, mesh[i].position.y), expected) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ImageVariantsSkew, ::testing::ValuesIn(kSkewRows), TestSupport::RowName{});

TEST_F(ImageVariantsTest, SkewLeavesAFlatMeshAloneAndRefusesAnUnknownSide) {
    // With a height of 0 there is no extent to place a vertex on, and dividing by it would yield
    // invalid positions, so the corners have to stay at x = -50 and 50.
    const Ref<SkewImage> flat = Make<SkewImage>(Vector2(100, 0), [](SkewImage& s) { s.skewAngle = 30.0f; });
    for (const UIVertex& v : Mesh(flat)) {
        EXPECT_EQ(v.position.y, 0.0f);
        EXPECT_TRUE(v.position.x == -50.0f || v.position.x == 50.0f) << v.position.x;
    }

    // Its mesh is built by a direct call, so that the exception for the unknown side reaches the
    // check instead of surfacing in a canvas update.
    const Ref<ImageVariantsTesting::OpenSkewImage> odd = Make<ImageVariantsTesting::OpenSkewImage>(Vector2(100, 100));
    odd->skewAngle = 10.0f;
    odd->uniformSide = static_cast<SkewImage::UniformSide>(7);
    Engine::UI::VertexHelper helper;
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { odd->OnPopulateMesh(helper); }, "No such state was found: 7");
    // The side is still the unknown 7, yet this call must not throw, because an unknown mode skews
    // nothing and so never needs the side.
    odd->skewingMode = static_cast<SkewImage::SkewMode>(5);
    // Drops whatever the refused call left in the helper, so that vertex 0 below comes from the
    // second call.
    helper.Clear();
    odd->OnPopulateMesh(helper);
    EXPECT_EQ(helper.vertices()[0].position, Engine::Vector3(-50, -50, 0)) << "another mode leaves the mesh unskewed";
    // Gives the image a valid side again before the object is updated or torn down with the
    // fixture.
    odd->uniformSide = SkewImage::UniformSide::Center;
}

TEST_F(ImageVariantsTest, AGradientDrawsWithItsOwnCopyOfTheGradientMaterialAndTakesItAlong) {
    const Ref<Engine::Material> resource = Engine::Resources::Load<Engine::Material>(GradientImage::kMaterialPath);
    ASSERT_TRUE(resource);
    const auto setUp = [](GradientImage& g) {
        g.primaryTint = Engine::Colour(1.0f, 0.0f, 0.0f, 1.0f);
        g.secondaryTint = Engine::Colour(0.0f, 0.0f, 1.0f, 0.5f);
        g.orientation = GradientImage::Orientation::Horizontal;
    };
    const Ref<GradientImage> first = Make<GradientImage>(Vector2(200, 100), std::function<void(GradientImage&)>(setUp));
    const Ref<GradientImage> second = Make<GradientImage>(Vector2(50, 50));
    // Moved off the centre so that the rectangle check covers the position as well as the size.
    first->rectTransform()->SetAnchoredPosition(Vector2(30, 40));
    // The canvas update hands each image's material to its renderer, which the checks below read
    // back.
    Mesh(first);
    Mesh(second);

    const Ref<Engine::Material> own = first->material();
    ASSERT_TRUE(own);
    // Every image writes its own rectangle and tints, so sharing one material would let the last
    // image overwrite the others.
    EXPECT_NE(own, resource) << "a copy, not the shared resource";
    EXPECT_NE(own, second->material()) << "one copy per image";
    EXPECT_EQ(own, first->material()) << "made once";
    EXPECT_EQ(own->shaderName(), resource->shaderName());
    EXPECT_EQ(first->canvasRenderer()->material(), own);
    // The rectangle is the lower left corner and the size in the parent's space: -100 + 30 = -70,
    // -50 + 40 = -10, then 200 by 100.
    EXPECT_EQ(own->GetVector("_Rectangle"), Vector4(-100.0f + 30.0f, -50.0f + 40.0f, 200.0f, 100.0f));
    EXPECT_EQ(own->GetFloat("_Orientation"), 1.0f);
    EXPECT_EQ(own->GetColor("_Color"), Engine::Colour(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(own->GetColor("_SecondaryColor"), Engine::Colour(0.0f, 0.0f, 1.0f, 0.5f));
    EXPECT_EQ(second->material()->GetVector("_Rectangle"), Vector4(-25.0f, -25.0f, 50.0f, 50.0f));
    // Guards against writing through to the loaded resource, which would alter it for every other
    // user.
    EXPECT_EQ(resource->GetVector("_Rectangle"), Vector4(0.0f, 0.0f, 100.0f, 100.0f)) << "the resource is left as authored";

    first->secondaryTint = Engine::Colour(0.0f, 1.0f, 0.0f, 1.0f);
    // Carries the changed field into the material. The reference taken earlier sees the new
    // colour, so the copy is updated in place and not replaced.
    first->UpdateProperties();
    EXPECT_EQ(own->GetColor("_SecondaryColor"), Engine::Colour(0.0f, 1.0f, 0.0f, 1.0f));

    const Ref<Engine::Material> assigned = Engine::Material::Create("Assigned");
    second->SetMaterial(assigned);
    EXPECT_EQ(second->material(), assigned) << "an assigned material wins";

    Engine::Object::Destroy(first->sceneObject());
    // Destroy takes effect as the frame ends, so one frame has to pass before the check.
    Frames(1);
    // The test still holds a reference, but one to a destroyed object tests as false, so this
    // shows that the material was destroyed along with its image.
    EXPECT_FALSE(own) << "the copy went with its image";
    EXPECT_TRUE(resource);
}

// Unlike the gradient, this image has no values of its own to store, so both images return the
// loaded resource itself.
TEST_F(ImageVariantsTest, GreyscaleImagesShareTheGreyscaleMaterial) {
    const Ref<Engine::Material> resource = Engine::Resources::Load<Engine::Material>(GreyscaleImage::kMaterialPath);
    ASSERT_TRUE(resource);
    const Ref<GreyscaleImage> first = Make<GreyscaleImage>(Vector2(10, 10));
    const Ref<GreyscaleImage> second = Make<GreyscaleImage>(Vector2(10, 10));
    Mesh(first);
    EXPECT_EQ(first->material(), resource);
    EXPECT_EQ(second->material(), resource);
    EXPECT_EQ(first->canvasRenderer()->material(), resource);
    // The shared material is only the default: one assigned to an image replaces it for that
    // image.
    const Ref<Engine::Material> assigned = Engine::Material::Create("Assigned");
    second->SetMaterial(assigned);
    EXPECT_EQ(second->material(), assigned);
}

} // namespace
