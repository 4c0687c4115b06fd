/*
 * Opens scalable fonts with FreeType and serves their metrics and kerning in design units. Open
 * keeps the faces in one table by path, and the references it returns last until that table is
 * destroyed at exit. GetGlyph and GetKerning are const but fill the face's caches without a lock,
 * so calls on one face must not overlap between threads.
 */
#include "engine/ui/text/FontFace.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/lang/Exception.h"

namespace Engine::UI {

namespace {

// The FreeType library and every face opened with it; the faces go before the library.
struct Library {
    FT_Library library = nullptr;
    std::map<std::string, std::unique_ptr<FontFace>> faces;

    Library() {
        if (FT_Init_FreeType(&library) != 0) throw InvalidOperationException("FreeType could not be initialised.");
    }
    ~Library() {
        // FT_Done_FreeType also destroys the faces still open, so left to the members' own
        // destruction, ~Impl would release them a second time.
        faces.clear();
        FT_Done_FreeType(library);
    }
};

Library& TheLibrary() {
    // Made on first use; if the constructor throws, the next call tries again.
    static Library library;
    return library;
}

constexpr std::size_t kDirectGlyphs = 256;

} // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
    // Index 0 is the font's own missing-glyph shape, used when no better fallback is found.
    FT_UInt fallbackIndex = 0;
    // Latin-1 by code point; the rest by hash.
    std::array<Glyph, kDirectGlyphs> direct{};
    // Tells a slot not yet read from a glyph whose metrics are really zero, such as the outline
    // size of a space.
    std::array<bool, kDirectGlyphs> directRead{};
    std::unordered_map<char32_t, Glyph> others;
    std::unordered_map<std::uint64_t, float> kerning;

    ~Impl() {
        if (face != nullptr) FT_Done_Face(face);
    }

    Glyph Read(char32_t codePoint) const {
        Glyph glyph;
        FT_UInt index = FT_Get_Char_Index(face, codePoint);
        if (index == 0) {
            index = fallbackIndex;
            glyph.missing = true;
        }
        // NO_SCALE gives font units, so no pixel size has to be set and one read serves every text
        // size.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_IGNORE_TRANSFORM) != 0) {
            glyph.missing = true;
            return glyph;
        }
        const FT_Glyph_Metrics& m = face->glyph->metrics;
        glyph.advance = static_cast<float>(m.horiAdvance);
        glyph.bearingX = static_cast<float>(m.horiBearingX);
        glyph.bearingY = static_cast<float>(m.horiBearingY);
        glyph.width = static_cast<float>(m.width);
        glyph.height = static_cast<float>(m.height);
        return glyph;
    }
};

FontFace::FontFace(std::filesystem::path path, std::unique_ptr<Impl> impl) : path_(std::move(path)), impl_(std::move(impl)) {
    const FT_Face face = impl_->face;
    // The 1000 keeps FontAsset::Sized from dividing by zero.
    unitsPerEm_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    ascender_ = static_cast<float>(face->ascender);
    descender_ = static_cast<float>(face->descender);
    lineHeight_ = static_cast<float>(face->height);
    // The descender is normally negative: ascender 1900, descender -500 and height 2200 give a
    // line height of 2400.
    if (lineHeight_ < ascender_ - descender_) lineHeight_ = ascender_ - descender_;
    // The replacement character is preferred, then the question mark; with neither, the index
    // stays 0.
    for (const char32_t candidate : {char32_t{0xFFFD}, char32_t{'?'}}) {
        impl_->fallbackIndex = FT_Get_Char_Index(face, candidate);
        if (impl_->fallbackIndex != 0) break;
    }
}

FontFace::~FontFace() = default;

const FontFace& FontFace::Open(const std::filesystem::path& path) {
    Library& library = TheLibrary();
    const std::string key = path.string();
    // Looked up before the file check, so an open face is still served after its file has gone.
    if (const auto found = library.faces.find(key); found != library.faces.end()) return *found->second;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) throw FileNotFoundException("The font file is missing: " + key + ".");
    auto impl = std::make_unique<Impl>();
    const FT_Error opened = FT_New_Face(library.library, key.c_str(), 0, &impl->face);
    if (opened != 0 || !FT_IS_SCALABLE(impl->face)) {
        // After a failed open there is no face to release, so ~Impl must see null. A font that
        // opened but is not scalable keeps its pointer and is closed by ~Impl.
        if (opened != 0) impl->face = nullptr;
        throw IOException("The font file cannot be read as a scalable font: " + key + ".");
    }
    // Lookups pass Unicode code points, which another character map would match to the wrong
    // glyphs.
    if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) throw IOException("The font file has no Unicode character map: " + key + ".");
    std::unique_ptr<FontFace> face(new FontFace(path, std::move(impl)));
    // The map holds the face by pointer, so its address stays the same as more fonts are added.
    return *library.faces.emplace(key, std::move(face)).first->second;
}

const FontFace::Glyph& FontFace::GetGlyph(char32_t codePoint) const {
    Impl& impl = *impl_;
    if (codePoint < kDirectGlyphs) {
        if (!impl.directRead[codePoint]) {
            impl.direct[codePoint] = impl.Read(codePoint);
            impl.directRead[codePoint] = true;
            // reads_ counts cache misses, for glyphs and kerning pairs alike.
            ++reads_;
        }
        return impl.direct[codePoint];
    }
    const auto found = impl.others.find(codePoint);
    if (found != impl.others.end()) return found->second;
    ++reads_;
    // An unordered_map keeps its elements in place when it grows, so references returned earlier
    // stay valid.
    return impl.others.emplace(codePoint, impl.Read(codePoint)).first->second;
}

float FontFace::GetKerning(char32_t left, char32_t right) const {
    Impl& impl = *impl_;
    if (!FT_HAS_KERNING(impl.face)) return 0.0f;
    // The left character fills the upper 32 bits, so order matters: 'A' then 'V' gives
    // 0x0000004100000056.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
    const auto found = impl.kerning.find(key);
    if (found != impl.kerning.end()) return found->second;
    ++reads_;
    FT_Vector delta{0, 0};
    const FT_UInt a = FT_Get_Char_Index(impl.face, left), b = FT_Get_Char_Index(impl.face, right);
    // A pair with a character the font lacks keeps a delta of 0. That zero is cached too, so the
    // pair is not looked up again.
    if (a != 0 && b != 0 && FT_Get_Kerning(impl.face, a, b, FT_KERNING_UNSCALED, &delta) != 0) delta.x = 0;
    return impl.kerning.emplace(key, static_cast<float>(delta.x)).first->second;
}

} // namespace Engine::UI
