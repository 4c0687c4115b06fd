#pragma once
// Shared by the text tests: the default font measured with FreeType directly (so expected widths
// and line breaks come from the font, not from the layout under test), and a canvas with text
// objects of known rectangles.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "../UiTestSupport.h"
#include "engine/runtime/Application.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/core/RectTransform.h"
#include "support/TestEngine.h"

namespace TextTest {

inline constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// DejaVu Sans opened with FreeType: linear (unhinted) advances and kerning at a size in points.
class FreeTypeFont {
public:
    explicit FreeTypeFont(const char* path = kRegularFont) {
        EXPECT_EQ(FT_Init_FreeType(&library_), 0);
        EXPECT_EQ(FT_New_Face(library_, path, 0, &face_), 0) << path;
    }
    ~FreeTypeFont() {
        if (face_ != nullptr) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

    float Advance(char32_t c, float size) const {
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(size * 64.0f), 72, 72);
        EXPECT_EQ(FT_Load_Char(face_, c, FT_LOAD_NO_HINTING), 0);
        return static_cast<float>(face_->glyph->linearHoriAdvance) / 65536.0f;
    }
    float Kerning(char32_t left, char32_t right, float size) const {
        FT_Vector delta{0, 0};
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNSCALED, &delta);
        return static_cast<float>(delta.x) * size / static_cast<float>(face_->units_per_EM);
    }
    /// The pen width of a one-line text: advances plus the kerning of each pair.
    float Width(std::u32string_view text, float size) const {
        float width = 0.0f;
        for (std::size_t i = 0; i < text.size(); ++i) {
            width += Advance(text[i], size);
            if (i > 0) width += Kerning(text[i - 1], text[i], size);
        }
        return width;
    }
    float Ascender(float size) const { return static_cast<float>(face_->ascender) * size / static_cast<float>(face_->units_per_EM); }
    float Descender(float size) const { return static_cast<float>(face_->descender) * size / static_cast<float>(face_->units_per_EM); }
    float LineHeight(float size) const { return static_cast<float>(face_->height) * size / static_cast<float>(face_->units_per_EM); }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

/// A clean engine with a canvas, and text objects on it centred, of a given size.
struct Fixture {
    Engine::TestEngine engine;
    Engine::Ref<Engine::UI::Canvas> canvas = UiTest::MakeCanvas(1080, 1920);

    template <typename T>
    Engine::Ref<T> Make(const char* name, Engine::Vector2 size, Engine::Vector2 pivot = {0.5f, 0.5f}) {
        const Engine::Ref<Engine::UI::RectTransform> rect =
            UiTest::MakeRect(name, canvas->rectTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, pivot, {0.0f, 0.0f}, size);
        return rect->sceneObject()->template AddComponent<T>();
    }

    /// The mesh of a graphic after the next frame's canvas update.
    template <typename T>
    static const std::vector<Engine::UI::UIVertex>& MeshAfterFrame(const Engine::Ref<T>& graphic) {
        Engine::Application::Step(0.02);
        return graphic->template GetComponent<Engine::UI::CanvasRenderer>()->vertices();
    }
};

} // namespace TextTest

namespace TextTest {

/// The lines a greedy layout makes of words separated by single spaces at `width`, from the font's
/// own widths: a word joins the line while the line with it fits.
inline std::vector<std::u32string> GreedyLines(const FreeTypeFont& font, std::u32string_view text, float size, float width) {
    std::vector<std::u32string> words(1);
    for (const char32_t c : text) {
        if (c == U' ')
            words.emplace_back();
        else
            words.back().push_back(c);
    }
    std::vector<std::u32string> lines{words.front()};
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::u32string candidate = lines.back() + U" " + words[i];
        if (font.Width(candidate, size) <= width)
            lines.back() = candidate;
        else
            lines.push_back(words[i]);
    }
    return lines;
}

/// The height of `lines` lines of one size: the first ascender, a line height per further line, the last descender.
inline float HeightOfLines(const FreeTypeFont& font, std::size_t lines, float size) {
    return font.Ascender(size) + static_cast<float>(lines - 1) * font.LineHeight(size) - font.Descender(size);
}

} // namespace TextTest
