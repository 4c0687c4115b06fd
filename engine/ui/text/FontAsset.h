#pragma once
// A font as the texts use it: four faces (regular, bold, italic, bold italic) and their metrics at a
// size in points and a scale (1 for UI units; a canvas' scale factor gives its pixels). The outlines
// are unhinted, so a metric is the design value times size x scale / unitsPerEm: glyphs are read
// from FreeType once per face and code point (FontFace), and a size costs a multiplication, so
// laying out a text again, at any size, costs no FreeType call.
//
// The default font is DejaVu Sans from its installed folder (kSystemFontFolder, package
// fonts-dejavu-core) with its bold and oblique faces beside it. Scenes reference a font asset by
// resource path ({"asset": "fonts/DejaVuSans"}) through a small descriptor:
//
//     {"class": "Engine.UI.FontAsset", "fields": {"fontFile": "DejaVuSans.ttf", "boldFontFile": "DejaVuSans-Bold.ttf"}}
//
// A font file is a file of the data folder by its path below it ("fonts/Title.ttf"), else a file of
// the system font folder by its bare name; no other file can be named. An empty regular file is the
// default font (each empty style the default font's face of that style); an empty style file of a
// font with a regular file takes its regular face. Files are opened at first use: one that cannot
// be found or read is logged as an error naming the asset and the file, and the default font's face
// takes its place; when the default font itself is missing its use throws FileNotFoundException
// naming the path.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/object/DataObject.h"
#include "engine/render/Material.h"
#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/TextOptions.h"

namespace Engine::UI {

/// A glyph's metrics at one size in UI units: pen advance, left and top bearings from the pen on
/// the baseline (y up), outline size.
struct GlyphMetrics {
    float advance = 0.0f;
    float bearingX = 0.0f;
    float bearingY = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    /// The font has no glyph for the code point: these are the fallback glyph's metrics.
    bool missing = false;
};

/// A face at one size (a value made per layout; every metric is the design value times `factor`).
struct SizedFace {
    const FontFace* face = nullptr;
    float factor = 0.0f;

    GlyphMetrics Glyph(char32_t codePoint) const {
        const FontFace::Glyph& g = face->GetGlyph(codePoint);
        return {g.advance * factor, g.bearingX * factor, g.bearingY * factor, g.width * factor, g.height * factor, g.missing};
    }
    float Advance(char32_t codePoint) const { return face->GetGlyph(codePoint).advance * factor; }
    float Kerning(char32_t left, char32_t right) const { return face->GetKerning(left, right) * factor; }
    float ascender() const { return face->ascender() * factor; }
    float descender() const { return face->descender() * factor; }
    float lineHeight() const { return face->lineHeight() * factor; }
};

/// A font of four faces (see the top of this header).
class FontAsset : public DataObject {
    ENGINE_REFLECTED(FontAsset, DataObject)
    static void Reflect(::Engine::TypeBuilder<FontAsset>& builder);

public:
    static constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu";

    FontAsset() = default;

    /// DejaVu Sans (made on first use, one for every text). FileNotFoundException naming the path
    /// when its regular face is not installed.
    static Ref<FontAsset> Default();
    /// A font asset over files named as in a descriptor (see the top of this header).
    static Ref<FontAsset> Create(std::string name, std::string fontFile, std::string boldFontFile = {}, std::string italicFontFile = {},
                                 std::string boldItalicFontFile = {});

    /// The descriptor's files (see the top of this header).
    std::string fontFile;
    std::string boldFontFile;
    std::string italicFontFile;
    std::string boldItalicFontFile;
    /// The size the font is meant for, in points (font groups choose among fonts by it).
    std::int32_t fontSize = 32;

    /// The face used for a style (only its bold and italic flags matter).
    const FontFace& Face(FontStyles style = FontStyles::Normal) const;
    /// The file that face was read from.
    const std::filesystem::path& FacePath(FontStyles style = FontStyles::Normal) const { return Face(style).path(); }
    /// A face's metrics at a size (see the top of this header).
    SizedFace Sized(float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const;

    GlyphMetrics GetGlyph(char32_t codePoint, float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const {
        return Sized(pointSize, style, scale).Glyph(codePoint);
    }
    float GetKerning(char32_t left, char32_t right, float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const {
        return Sized(pointSize, style, scale).Kerning(left, right);
    }
    float ascender(float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const {
        return Sized(pointSize, style, scale).ascender();
    }
    float descender(float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const {
        return Sized(pointSize, style, scale).descender();
    }
    float lineHeight(float pointSize, FontStyles style = FontStyles::Normal, float scale = 1.0f) const {
        return Sized(pointSize, style, scale).lineHeight();
    }
    /// Whether the style's face has a glyph of its own for the code point.
    bool HasCharacter(char32_t codePoint, FontStyles style = FontStyles::Normal) const { return Face(style).HasGlyph(codePoint); }

    /// The material texts in this font are drawn with (made on first use).
    Ref<Material> material() const;

private:
    const FontFace& Resolve(int styleIndex) const;

    mutable const FontFace* faces_[4] = {nullptr, nullptr, nullptr, nullptr};
    mutable Ref<Material> material_;
};

} // namespace Engine::UI
