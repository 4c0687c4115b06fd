#pragma once
// One font file opened with FreeType, as the text layout reads it: glyph metrics and kerning in the
// font's design units, read once per code point (or pair) and kept, so a layout costs no FreeType
// call for a character it has seen. Outlines are unhinted, so every metric scales linearly with the
// size: a size's metric is the design value times size / unitsPerEm (FontAsset does that).
//
// A code point the font has no glyph for takes the fallback glyph (U+FFFD, else '?', else the
// font's undefined glyph) and is marked missing. Faces are opened once per file and live until
// the program ends; main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine::UI {

/// A font file's metrics in design units (see the top of this header).
class FontFace {
public:
    /// A glyph's metrics in design units: the pen advance, the left and top bearings from the pen
    /// on the baseline (y up) and the outline's size.
    struct Glyph {
        float advance = 0.0f;
        float bearingX = 0.0f;
        float bearingY = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        /// The font has no glyph for the code point: these are the fallback glyph's metrics.
        bool missing = false;
    };

    /// The face of a font file, opened on first use. FileNotFoundException naming the path when
    /// there is no such file; IOException naming it when FreeType cannot read it as a font.
    static const FontFace& Open(const std::filesystem::path& path);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& path() const { return path_; }
    float unitsPerEm() const { return unitsPerEm_; }
    /// Above the baseline (positive).
    float ascender() const { return ascender_; }
    /// Below the baseline (negative).
    float descender() const { return descender_; }
    /// The distance between the baselines of two lines.
    float lineHeight() const { return lineHeight_; }

    const Glyph& GetGlyph(char32_t codePoint) const;
    /// The kerning adjustment between two code points (0 without a pair).
    float GetKerning(char32_t left, char32_t right) const;
    /// Whether the font has a glyph of its own for the code point.
    bool HasGlyph(char32_t codePoint) const { return !GetGlyph(codePoint).missing; }
    /// How many glyphs and kerning pairs were read from FreeType (each is read once).
    std::uint64_t freeTypeReads() const { return reads_; }

private:
    struct Impl;
    FontFace(std::filesystem::path path, std::unique_ptr<Impl> impl);

    std::filesystem::path path_;
    std::unique_ptr<Impl> impl_;
    float unitsPerEm_ = 1.0f;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    float lineHeight_ = 0.0f;
    mutable std::uint64_t reads_ = 0;
};

} // namespace Engine::UI
