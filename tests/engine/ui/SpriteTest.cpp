/*
 * Checks loading of sprite sheets and textures: pixel order, sampling, wrap modes, sprite uvs and
 * the errors for bad input. The SpriteSheetTest fixture writes a small generated PNG into its own
 * temporary folder, and each of its tests adds a JSON descriptor beside it through Write before
 * loading. The last test needs no files and works on a texture created in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/ImageConversion.h"
#include "engine/render/Texture.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/sprites/SpriteSheet.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Engine::Colour;
using Engine::Rect;
using Engine::Ref;
using Engine::Texture;
using Engine::TextureWrapMode;
using Engine::Vector2;
using Engine::Vector4;
using Engine::UI::Sprite;
using Engine::UI::SpriteSheet;

// A 4 x 2 PNG: top row red, bottom row blue with alpha rising 0, 85, 170, 255 from the left.
std::vector<std::uint8_t> TestPng() {
    // Rows are appended from the top down. The four columns of the bottom row differ in alpha, so
    // a flipped or mirrored load shows up in single pixels. The cast is required because a braced
    // list does not allow narrowing a computed int.
    Engine::Image image;
    image.width = 4;
    image.height = 2;
    for (int x = 0; x < 4; ++x) image.rgba.insert(image.rgba.end(), {255, 0, 0, 255});
    for (int x = 0; x < 4; ++x) image.rgba.insert(image.rgba.end(), {0, 0, 255, static_cast<std::uint8_t>(85 * x)});
    return Engine::ImageConversion::EncodeToPNG(image);
}

class SpriteSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name keep the tests of this fixture from sharing a folder.
        folder_ = std::filesystem::temp_directory_path() / ("uicore-sprites-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        const std::vector<std::uint8_t> png = TestPng();
        // Binary mode keeps the bytes unchanged on platforms that translate line ends. The stream
        // is a temporary, so the file is flushed and closed by the end of the statement, before a
        // test reads it.
        std::ofstream(folder_ / "atlas.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Overwrites the same descriptor on each call, so one test can try several texts in turn, and
    // the path in the error messages stays the same.
    std::filesystem::path Write(const std::string& text) {
        const std::filesystem::path path = folder_ / "atlas.sheet.json";
        std::ofstream(path) << text;
        return path;
    }

    Engine::TestEngine engine_;
    std::filesystem::path folder_;
};

TEST_F(SpriteSheetTest, LoadsTheTextureBottomRowFirstAndSamplesBilinearly) {
    const SpriteSheet sheet = SpriteSheet::Load(Write(R"({"texture": "atlas.png", "pixelsPerUnit": 50, "wrapMode": "Clamp",
        "sprites": [{"name": "left", "rect": [0, 0, 2, 2], "border": [1, 0, 0, 1], "pivot": [0, 1], "packed": true},
                    {"name": "right", "rect": [2, 0, 2, 2], "pixelsPerUnit": 200}]})"));
    const Ref<Texture> texture = sheet.texture();
    ASSERT_TRUE(texture->isReadable());
    EXPECT_EQ(texture->width, 4);
    EXPECT_EQ(texture->height, 2);
    EXPECT_TRUE(texture->GetPixel(0, 0) == Colour(0, 0, 1, 0)) << "the file's last row is the bottom";
    EXPECT_TRUE(texture->GetPixel(3, 1) == Colour(1, 0, 0, 1));
    // Between pixel centres 1 and 2 of the bottom row: alpha halfway from 85 to 170.
    EXPECT_NEAR(texture->GetPixelBilinear(0.5f, 0.25f).a, 127.5f / 255.0f, 1e-5f);
    // Halfway up between the rows, at the first pixel centre.
    const Colour middle = texture->GetPixelBilinear(0.125f, 0.5f);
    // The sample mixes transparent blue with opaque red. Blue still counts for a full half
    // although its alpha is 0, so the channels are blended separately, without weighting by alpha.
    EXPECT_NEAR(middle.r, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.b, 0.5f, 1e-5f);
    EXPECT_NEAR(middle.a, 0.5f, 1e-5f);
    EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Clamp);
    // Clamp sends column -3 to column 0, whereas Repeat below sends -1 to the last column, 3.
    // Those two pixels differ in alpha, so the modes cannot be confused.
    EXPECT_TRUE(texture->GetPixel(-3, 0) == texture->GetPixel(0, 0));
    texture->SetWrapMode(TextureWrapMode::Repeat);
    EXPECT_TRUE(texture->GetPixel(-1, 0) == texture->GetPixel(3, 0));

    const Ref<Sprite> left = sheet.Find("left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->pixelsPerUnit(), 50.0f);
    EXPECT_TRUE(left->packed());
    // The file gives the pivot as a fraction of the rectangle, and the sprite reports it in
    // pixels: 1 * 2 = 2.
    EXPECT_EQ(left->pivot().y, 2.0f);
    EXPECT_TRUE(left->outerUV() == Vector4(0, 0, 0.5f, 1));
    // The border is left 1 and top 1, so the inner area runs from u 1/4 = 0.25 to 0.5 and from v 0
    // to (2 - 1)/2 = 0.5.
    EXPECT_TRUE(left->innerUV() == Vector4(0.25f, 0, 0.5f, 0.5f));
    // The sprite's own value wins over the sheet's 50, which the left sprite takes over.
    EXPECT_EQ(sheet.Find("right")->pixelsPerUnit(), 200.0f);
    // The sheet was authored as Clamp; the sprite reports the texture's current mode, changed to
    // Repeat above.
    EXPECT_EQ(sheet.Find("right")->wrapMode(), TextureWrapMode::Repeat);
    EXPECT_FALSE(sheet.Find("missing"));
}

TEST_F(SpriteSheetTest, AuthoringErrorsNameTheFileAndTheMember) {
    // The generic form uses forward slashes on every platform, which is how the messages spell the
    // path.
    const std::string file = (folder_ / "atlas.sheet.json").generic_string();
    struct Row {
        const char* text;
        std::string message;
    };
    // The expected text leads with the file and then the member at fault, with an index for array
    // entries. The 8-pixel-wide rectangle can only be refused against the 4-pixel texture, so that
    // row depends on atlas.png being readable.
    const Row rows[] = {
        {R"({"texture": "../atlas.png", "sprites": []})", file + ": texture: expected a file name beside the descriptor"},
        {R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [0, 0, 8, 2]}]})",
         file + ": sprites[0]: The sprite's rectangle is not inside its texture."},
        {R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [0, 0, 2]}]})", file + ": sprites[0].rect: expected 4 numbers"},
        {R"({"texture": "atlas.png", "sprites": [{"name": "a", "rect": [0, 0, 2, 2], "colour": 1}]})", file + ": sprites[0].colour: unknown member"},
        {R"({"texture": "atlas.png", "wrapMode": "Tile", "sprites": []})", file + R"(: wrapMode: expected "Repeat", "Clamp", "Mirror" or "MirrorOnce")"},
        {R"({"texture": "atlas.png"})", file + ": sprites: expected an array"},
        {R"([1, 2])", file + ": not a JSON object"},
    };
    for (const Row& row : rows) {
        const std::filesystem::path path = Write(row.text);
        try {
            SpriteSheet::Load(path);
            ADD_FAILURE() << "no error for " << row.text;
        } catch (const Engine::FormatException& e) {
            // Only the start is compared, so a message may go on with further detail.
            EXPECT_EQ(std::string(e.what()).substr(0, row.message.size()), row.message) << row.text;
        }
    }
}

TEST(Texture, UnreadableTexturesAndBadPixelCountsAreRefused) {
    Engine::TestEngine engine;
    const Ref<Texture> texture = Texture::Create("Plain", 2, 2);
    // A texture made by Create has a size but no pixels to read until some are supplied.
    EXPECT_FALSE(texture->isReadable());
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { texture->GetPixel(0, 0); }, "Texture 'Plain' is not readable.");
    // A 2 x 2 texture needs four colours; one is refused.
    EXPECT_THROW(texture->SetPixels({Engine::Colour32(1, 2, 3, 4)}), Engine::ArgumentException);
    EXPECT_THROW(texture->LoadImage(std::vector<std::uint8_t>{1, 2, 3}), Engine::FormatException);
    EXPECT_EQ(texture->width, 2) << "a failed load changes nothing";
    // The left and right borders add up to 2 + 1 = 3, more than the sprite's width of 2.
    EXPECT_THROW(Sprite::Create(texture, Rect(0, 0, 2, 2), Vector2(), 100.0f, Vector4(2, 0, 1, 0)), Engine::ArgumentException);
}

} // namespace
