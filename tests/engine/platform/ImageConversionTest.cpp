/*
 * Checks the generated screenshot pattern and the PNG encoder and decoder. Images are rows of four
 * bytes per pixel in red, green, blue, alpha order, and the sizes and offsets below follow from
 * that.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/ImageConversion.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Application.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Engine::FrameImage;
using Engine::Image;
using Engine::ImageConversion;

TEST(FrameImage, HoldsTheKnownPatternOfTheScreensSizeAndFrame) {
    Engine::TestEngine engine;
    // Wider than 256, so that the red channel wraps: x = 299 gives 43, or 0x2B.
    Engine::Screen::SetResolution(300, 2);
    for (int i = 0; i < 5; ++i) Engine::Application::Step(0.02);
    const Image image = FrameImage::CaptureScreenshotAsTexture();
    // Done before the assertions, since a failed ASSERT leaves the test and the resolution would
    // stay set for later ones.
    Engine::Screen::ResetToDefaults();
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 2);
    ASSERT_EQ(image.rgba.size(), 300u * 2u * 4u);
    // The last pixel of the image: (300 + 299) * 4 = 2396, and the buffer has 2400 bytes.
    const std::size_t lastOfSecondRow = (300 + 299) * 4;
    EXPECT_EQ(image.rgba[lastOfSecondRow], 299 & 0xFF) << "red is x mod 256";
    EXPECT_EQ(image.rgba[lastOfSecondRow + 1], 1) << "green is y";
    EXPECT_EQ(image.rgba[lastOfSecondRow + 2], 5) << "blue is the frame";
    EXPECT_EQ(image.rgba[lastOfSecondRow + 3], 255);
    // The same pixel packed with red in the highest byte: 2B, 01, 05, FF.
    EXPECT_EQ(FrameImage::PatternPixel(299, 1, 5), 0x2B0105FFu);
}

TEST(ImageConversion, PngRoundTripsAndIsARealPng) {
    Image image;
    image.width = 3;
    image.height = 2;
    // 3 * 2 * 4 = 24 bytes, up to 230. Alpha varies as well, so losing it would break the round
    // trip.
    for (int i = 0; i < 24; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    const std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(image);
    ASSERT_GT(png.size(), 8u);
    // The eight-byte signature that starts every PNG.
    EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(ImageConversion::DecodePNG(png), image);
}

TEST(ImageConversion, RefusesImagesAndDataThatDoNotFit) {
    Image wrong;
    wrong.width = 2;
    wrong.height = 2;
    // One byte short of the 2 * 2 * 4 = 16 needed.
    wrong.rgba.resize(15);
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { ImageConversion::EncodeToPNG(wrong); }, "The image's size does not match its pixels.",
                                                         "image");
    TestSupport::ExpectThrows<Engine::FormatException>([] { ImageConversion::DecodePNG(std::vector<std::uint8_t>{1, 2, 3}); },
                                                       "The data is not a PNG image.");
    Image image;
    image.width = 4;
    image.height = 4;
    image.rgba.assign(64, 7);
    std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(image);
    // The signature survives the cut, so the decoder has to notice the missing rest.
    png.resize(png.size() / 2);
    EXPECT_THROW(ImageConversion::DecodePNG(png), Engine::FormatException) << "a cut-off PNG";
    std::vector<std::uint8_t> corrupt = ImageConversion::EncodeToPNG(image);
    // Flips every bit of one byte in the middle. PNG chunks carry a checksum, so such damage can
    // be detected.
    corrupt[corrupt.size() / 2] ^= 0xFF;
    EXPECT_THROW(ImageConversion::DecodePNG(corrupt), Engine::FormatException) << "a damaged PNG";
}

} // namespace
