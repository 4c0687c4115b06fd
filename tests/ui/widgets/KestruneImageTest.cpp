// The framework image's meshes read off its canvas renderer: the simple quad through the UV hook,
// the sliced grid, tiles with their clipped last row and column and their vertex limit, the fill
// methods, and the override sprite, colour, alpha and material.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/log/LogType.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/sprites/Sprite.h"
#include "support/RecordingLogHandler.h"
#include "support/TestEngine.h"
#include "ui/UiTestRegistry.h"
#include "ui/widgets/KestruneImage.h"

namespace KestruneImageTesting {

/// An image whose simple quad reads a UV rectangle of its own, as derived graphics do.
class HookedImage : public Kestrune::Ui::KestruneImage {
    ENGINE_COMPONENT(HookedImage, Kestrune::Ui::KestruneImage)

public:
    Engine::Vector4 GetUv() const override { return {0.0f, 0.0f, 0.5f, 0.5f}; }
    void SetLegacyScale(float scale) { spritePixelScale = scale; }
    float LegacyScale() const { return spritePixelScale; }
};

} // namespace KestruneImageTesting

namespace {

using KestruneImageTesting::HookedImage;
using Engine::Colour;
using Engine::Colour32;
using Engine::Rect;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Sprite;
using Engine::UI::UIVertex;
using Image = Kestrune::Ui::KestruneImage;

void AddTypes(Engine::Registry& registry) { registry.Class<HookedImage>(); }

class KestruneImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetResolution(1080, 1920);
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        texture = Engine::Texture::Create("Atlas", 64, 64);
        texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
        bordered = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 100.0f, Vector4(16, 16, 16, 16));
        plain = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f));
    }

    /// An image of `size` centred on its pivot (local rectangle from -size/2 to size/2).
    template <typename T = Image>
    Ref<T> Make(Vector2 size = Vector2(200, 100)) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Picture");
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetAnchorMin(Vector2(0.5f, 0.5f));
        rect->SetAnchorMax(Vector2(0.5f, 0.5f));
        rect->SetPivot(Vector2(0.5f, 0.5f));
        rect->SetSizeDelta(size);
        return object->AddComponent<T>();
    }

    static const std::vector<UIVertex>& Mesh(const Ref<Image>& image) {
        Engine::UI::Canvas::ForceUpdateCanvases();
        return image->canvasRenderer()->vertices();
    }

    static std::set<float> Xs(const std::vector<UIVertex>& mesh) {
        std::set<float> xs;
        for (const UIVertex& v : mesh) xs.insert(v.position.x);
        return xs;
    }
    static std::set<float> Us(const std::vector<UIVertex>& mesh) {
        std::set<float> us;
        for (const UIVertex& v : mesh) us.insert(v.uv0.x);
        return us;
    }
    /// The area the quads cover (four vertices each, in corner order).
    static float Area(const std::vector<UIVertex>& mesh) {
        float area = 0.0f;
        for (std::size_t q = 0; q + 3 < mesh.size(); q += 4) {
            float twice = 0.0f;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto& a = mesh[q + i].position;
                const auto& b = mesh[q + (i + 1) % 4].position;
                twice += a.x * b.y - b.x * a.y;
            }
            area += std::fabs(twice) / 2.0f;
        }
        return area;
    }

    Engine::Registry::Scope scope{UiTesting::RegistryWith<AddTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<Engine::Texture> texture;
    Ref<Sprite> bordered;
    Ref<Sprite> plain;
};

TEST_F(KestruneImageTest, SimpleQuadTakesItsUvsFromTheHookAndItsColourWithTheAlphaFactor) {
    const Ref<HookedImage> image = Make<HookedImage>();
    image->SetSprite(plain);
    image->SetColor(Colour(1.0f, 0.0f, 0.0f, 1.0f));
    image->SetAlphaFactor(0.5f);
    const std::vector<UIVertex> mesh = Mesh(image);
    ASSERT_EQ(mesh.size(), 4u);
    const Vector2 corners[4] = {{-100, -50}, {-100, 50}, {100, 50}, {100, -50}};
    const Vector2 uvs[4] = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Vector2(mesh[i].position.x, mesh[i].position.y), corners[i]) << i;
        EXPECT_EQ(mesh[i].uv0, uvs[i]) << i;
        EXPECT_EQ(mesh[i].color, Colour32(Colour(1.0f, 0.0f, 0.0f, 0.5f))) << i;
    }
    // A populator captures the authored colour: the alpha factor must not come with it.
    EXPECT_EQ(image->baseColour(), Colour(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(image->overrideColour(), Colour(1.0f, 0.0f, 0.0f, 0.5f));

    // An override colour of alpha 0.8 draws at 0.4; clearing it gives the base colour back.
    image->SetOverrideColour(Colour(0.0f, 1.0f, 0.0f, 0.8f));
    EXPECT_EQ(Mesh(image)[0].color, Colour32(Colour(0.0f, 1.0f, 0.0f, 0.8f * 0.5f)));
    EXPECT_EQ(image->baseColour(), Colour(1.0f, 0.0f, 0.0f, 1.0f));
    image->SetOverrideColour(std::nullopt);
    EXPECT_EQ(Mesh(image)[0].color, Colour32(Colour(1.0f, 0.0f, 0.0f, 0.5f)));
}

TEST_F(KestruneImageTest, OverridesChangeWhatIsDrawnButNotTheAuthoredValues) {
    const Ref<Image> image = Make();
    image->SetSprite(bordered);
    const Ref<Sprite> other = Sprite::Create(texture, Rect(0, 0, 32, 32), Vector2(0.5f, 0.5f));
    image->SetOverrideSprite(other);
    EXPECT_EQ(image->activeSprite(), other);
    EXPECT_EQ(image->sprite(), bordered);
    EXPECT_EQ(Us(Mesh(image)), (std::set<float>{0.0f, 0.5f}));

    // Drawing without sprite: the plain rectangle over the whole texture space.
    image->SetOverrideEmptySprite(true);
    EXPECT_FALSE(image->activeSprite());
    EXPECT_EQ(Us(Mesh(image)), (std::set<float>{0.0f, 1.0f}));
    EXPECT_EQ(image->mainTexture(), Engine::UI::Graphic::whiteTexture());
    image->SetOverrideEmptySprite(false);
    EXPECT_EQ(image->mainTexture(), texture);

    const Ref<Engine::Material> authored = Engine::Material::Create("Authored");
    const Ref<Engine::Material> disabled = Engine::Material::Create("Disabled");
    image->SetMaterial(authored);
    image->SetOverrideMaterial(disabled);
    Mesh(image);
    EXPECT_EQ(image->canvasRenderer()->material(), disabled);
    EXPECT_EQ(image->material(), disabled);
    EXPECT_EQ(image->baseMaterial(), authored);
    image->SetOverrideMaterial({});
    Mesh(image);
    EXPECT_EQ(image->canvasRenderer()->material(), authored);
}

TEST_F(KestruneImageTest, SlicedImageIsAGridOfNineQuadsWithBordersShrunkToFit) {
    const Ref<Image> image = Make();
    image->SetSprite(bordered);
    image->SetType(Image::Type::Sliced);
    std::vector<UIVertex> mesh = Mesh(image);
    EXPECT_EQ(mesh.size(), 36u);
    EXPECT_EQ(Xs(mesh), (std::set<float>{-100, -84, 84, 100}));
    EXPECT_EQ(Us(mesh), (std::set<float>{0.0f, 0.25f, 0.75f, 1.0f}));

    image->SetFillCenter(false);
    EXPECT_EQ(Mesh(image).size(), 32u);

    // 20 units wide: the two 16-unit borders share the width.
    const Ref<Image> narrow = Make(Vector2(20, 100));
    narrow->SetSprite(bordered);
    narrow->SetType(Image::Type::Sliced);
    EXPECT_EQ(Xs(Mesh(narrow)), (std::set<float>{-10, 0, 10}));

    // The multiplier scales the borders (never below 0.01).
    image->SetPixelsPerUnitMultiplier(2.0f);
    EXPECT_EQ(Xs(Mesh(image)), (std::set<float>{-100, -92, 92, 100}));
    image->SetPixelsPerUnitMultiplier(0.0f);
    EXPECT_EQ(image->pixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(KestruneImageTest, TiledImageRepeatsTheInnerPartAndClipsTheLastTiles) {
    const Ref<Image> image = Make();
    image->SetSprite(bordered);
    image->SetType(Image::Type::Tiled);
    const std::vector<UIVertex> mesh = Mesh(image);
    // Inner span 168 x 68 in 32-unit tiles: 6 x 3 tiles, 6 + 12 strip pieces and 4 corners.
    EXPECT_EQ(mesh.size(), 4u * (18 + 6 + 12 + 4));
    const std::set<float> xs = Xs(mesh);
    EXPECT_TRUE(xs.count(76.0f) && xs.count(84.0f)) << "the last column runs from 76 to the border at 84";
    // The clipped column shows a quarter of the tile: u from 0.25 to 0.25 + 0.5 x 8/32.
    EXPECT_TRUE(Us(mesh).count(0.375f));

    // A repeating texture without border: one quad whose UVs run over the tile count.
    const Ref<Engine::Texture> repeating = Engine::Texture::Create("Repeat", 64, 64);
    const Ref<Image> wrapped = Make();
    wrapped->SetSprite(Sprite::Create(repeating, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f)));
    wrapped->SetType(Image::Type::Tiled);
    const std::vector<UIVertex> quad = Mesh(wrapped);
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_EQ(quad[2].uv0, Vector2(200.0f / 64.0f, 100.0f / 64.0f));
}

TEST_F(KestruneImageTest, TiledImageStaysBoundedForTinyTilesAndEmptyForAnEmptyRectangle) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    // A tile of 0.064 units: far beyond the limit, and beyond 32 bits of tiles on the large one.
    const Ref<Sprite> tiny = Sprite::Create(texture, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 100000.0f);
    for (const Vector2 size : {Vector2(200, 100), Vector2(1.0e6f, 1.0e6f)}) {
        SCOPED_TRACE(size.x);
        log.Clear();
        const Ref<Image> image = Make(size);
        image->SetSprite(tiny);
        image->SetType(Image::Type::Tiled);
        const std::size_t vertices = Mesh(image).size();
        EXPECT_GT(vertices, 0u);
        EXPECT_LE(vertices, static_cast<std::size_t>(Image::kMaxTiledVertices));
        EXPECT_EQ(log.Texts(Engine::LogType::Error),
                  std::vector<std::string>{"Error: Too many sprite tiles on Image \"Picture\". The tile size will be increased. To remove the "
                                           "limit on the number of tiles, set the Wrap mode to Repeat in the Image Import Settings"});
    }

    // No size: no tiles, no border pieces, no endless loop.
    for (const Ref<Sprite>& sprite : {plain, bordered}) {
        const Ref<Image> empty = Make(Vector2(0, 0));
        empty->SetSprite(sprite);
        empty->SetType(Image::Type::Tiled);
        EXPECT_TRUE(Mesh(empty).empty());
    }
}

TEST_F(KestruneImageTest, FilledImageDrawsThePartOfItsFill) {
    struct Row {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float fill;
        std::size_t vertices;
        float area;
    };
    const Row rows[] = {
        {"horizontal quarter from the left", Image::FillMethod::Horizontal, 0, true, 0.25f, 4, 5000.0f},
        {"vertical half from the top", Image::FillMethod::Vertical, 1, true, 0.5f, 4, 10000.0f},
        {"radial 90 half", Image::FillMethod::Radial90, 0, true, 0.5f, 4, 10000.0f},
        {"radial 180 quarter", Image::FillMethod::Radial180, 0, true, 0.25f, 4, 5000.0f},
        {"radial 360 half", Image::FillMethod::Radial360, 0, true, 0.5f, 8, 10000.0f},
        {"radial 360 three quarters anticlockwise", Image::FillMethod::Radial360, 2, false, 0.75f, 12, 15000.0f},
        {"radial 360 full", Image::FillMethod::Radial360, 0, true, 1.0f, 4, 20000.0f},
        {"below the least fill", Image::FillMethod::Radial360, 0, true, 0.0005f, 0, 0.0f},
    };
    const Ref<Image> image = Make();
    image->SetSprite(plain);
    image->SetType(Image::Type::Filled);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        image->SetFillMethod(row.method);
        image->SetFillOrigin(row.origin);
        image->SetFillClockwise(row.clockwise);
        image->SetFillAmount(row.fill);
        const std::vector<UIVertex> mesh = Mesh(image);
        EXPECT_EQ(mesh.size(), row.vertices);
        EXPECT_NEAR(Area(mesh), row.area, 0.5f);
    }

    // Which part: a horizontal quarter is the left quarter with its UVs; a radial half from the
    // bottom, clockwise, is the left half.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(Xs(Mesh(image)), (std::set<float>{-100, -50}));
    EXPECT_EQ(Us(Mesh(image)), (std::set<float>{0.0f, 0.25f}));
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    for (const UIVertex& v : Mesh(image)) EXPECT_LE(v.position.x, 0.0f);
}

TEST_F(KestruneImageTest, FillSettingsAreKeptInRange) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const Ref<Image> image = Make();
    image->SetFillAmount(1.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(0.3f);
    // A fill that is not a number is refused: the bar keeps what it shows.
    image->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(image->fillAmount(), 0.3f);
    EXPECT_EQ(log.Texts(Engine::LogType::Warning),
              std::vector<std::string>{"Warning: Ignored a fill amount that is not a number on Image \"Picture\""});

    image->SetFillMethod(Image::FillMethod::Radial90);
    image->SetFillOrigin(2);
    image->SetFillMethod(Image::FillMethod::Radial180);
    EXPECT_EQ(image->fillOrigin(), 0) << "a new method starts at its first origin";

    // Loading repairs an origin out of range and migrates the legacy pixel scale.
    const Ref<HookedImage> loaded = Make<HookedImage>();
    loaded->SetFillMethod(Image::FillMethod::Horizontal);
    loaded->SetFillOrigin(3);
    loaded->SetLegacyScale(2.0f);
    loaded->OnAfterDeserialise();
    EXPECT_EQ(loaded->fillOrigin(), 0);
    EXPECT_EQ(loaded->pixelsPerUnitMultiplier(), 0.5f);
    EXPECT_EQ(loaded->LegacyScale(), 1.0f);
}

TEST_F(KestruneImageTest, AutomaticPixelsPerUnitOfANineSlicedSprite) {
    const Ref<Image> image = Make(Vector2(200, 100));
    image->SetSprite(bordered);
    image->SetAutoPixelsPerUnit(true);
    // Drawn larger than its 64 pixels on both axes: the sprite over canvas ratio.
    EXPECT_EQ(image->pixelsPerUnit(), 1.0f);
    // Drawn smaller on one axis: the larger of the two ratios (64 / 32).
    const Ref<Image> small = Make(Vector2(200, 32));
    small->SetSprite(bordered);
    small->SetAutoPixelsPerUnit(true);
    small->SetType(Image::Type::Sliced);
    EXPECT_EQ(small->pixelsPerUnit(), 2.0f);
    EXPECT_EQ(small->preferredWidth(), 16.0f) << "sliced preferred size: the borders over pixels per unit";
}

TEST_F(KestruneImageTest, AlphaHitTestSamplesTheSpriteUnderThePoint) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    Engine::UI::Canvas::ForceUpdateCanvases();
    // Four pixels in a row: the left half clear, the right half opaque.
    const Ref<Engine::Texture> mask = Engine::Texture::Create("Mask", 4, 1);
    mask->SetWrapMode(Engine::TextureWrapMode::Clamp);
    mask->SetPixels({Colour32(255, 255, 255, 0), Colour32(255, 255, 255, 0), Colour32(255, 255, 255, 255), Colour32(255, 255, 255, 255)});
    const Ref<Image> image = Make();
    image->SetSprite(Sprite::Create(mask, Rect(0, 0, 4, 1), Vector2(0.5f, 0.5f)));
    image->rectTransform()->SetPosition(Engine::Vector3(540, 960, 0));
    // The image spans x 440..640 on the screen.
    EXPECT_TRUE(image->IsRaycastLocationValid(Vector2(465, 960), {})) << "no threshold accepts every point";
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid(Vector2(465, 960), {}));
    EXPECT_TRUE(image->IsRaycastLocationValid(Vector2(615, 960), {}));
    image->SetAlphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(image->IsRaycastLocationValid(Vector2(615, 960), {}));

    // A texture without pixels cannot be read: the hit is accepted and the reason logged.
    image->SetSprite(plain);
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(image->IsRaycastLocationValid(Vector2(465, 960), {}));
    const std::vector<std::string> errors = log.Texts(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Error: Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. ", 0), 0u)
        << errors[0];
    EXPECT_TRUE(errors[0].ends_with(" Also make sure to disable sprite packing for this sprite.")) << errors[0];
}

} // namespace
