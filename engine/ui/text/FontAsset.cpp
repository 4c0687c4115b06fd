/*
 * Maps a font asset and a style to an open font face. Sized asks Face, which fills one of four
 * slots through Resolve at first use; Resolve locates and opens the file or falls back to the
 * default font. The slots are plain pointers to faces owned by FontFace's table and are not
 * cleared, so file names must be set before a style is first used.
 */
#include "engine/ui/text/FontAsset.h"

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/resources/Resources.h"

namespace Engine::UI {

namespace {

// The default font's files by style index (bit 0 bold, bit 1 italic).
constexpr const char* kDefaultFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

// Bold alone gives 1, italic alone 2, both 3. kDefaultFiles and the files array in Resolve must
// keep this order.
int StyleIndex(FontStyles style) { return (HasStyle(style, FontStyles::Bold) ? 1 : 0) | (HasStyle(style, FontStyles::Italic) ? 2 : 0); }

std::filesystem::path SystemFontPath(std::string_view name) { return std::filesystem::path(FontAsset::kSystemFontFolder) / name; }

// A bare file name: no folder part, not "." or "..".
bool IsBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos;
}

// The path a descriptor's file name stands for, or empty when it names nothing that may be read.
std::filesystem::path Locate(std::string_view name) {
    const AssetIndex& index = Resources::Index();
    // The data folder comes first, so a file there wins over a system font of the same name.
    if (const AssetIndex::File* file = index.FindFile(name)) return index.FullPath(*file);
    if (IsBareName(name)) {
        // With an error code, a failed file check gives false instead of throwing.
        std::error_code error;
        const std::filesystem::path system = SystemFontPath(name);
        if (std::filesystem::is_regular_file(system, error)) return system;
    }
    return {};
}

} // namespace

Ref<FontAsset> FontAsset::Default() {
    static Ref<FontAsset> font;
    if (!font) {
        const std::filesystem::path regular = SystemFontPath(kDefaultFiles[0]);
        std::error_code error;
        if (!std::filesystem::is_regular_file(regular, error))
            throw FileNotFoundException("The default font is missing: " + regular.string() + " (package fonts-dejavu-core).");
        // Empty file names are what make this the default font: Resolve gives each style the
        // default face. If the check above throws, the static stays empty and the next call tries
        // again.
        font = Create("DejaVuSans", {});
    }
    return font;
}

Ref<FontAsset> FontAsset::Create(std::string name, std::string fontFile, std::string boldFontFile, std::string italicFontFile,
                                 std::string boldItalicFontFile) {
    Ref<FontAsset> font = DataObject::CreateInstance<FontAsset>();
    font->SetName(std::move(name));
    font->fontFile = std::move(fontFile);
    font->boldFontFile = std::move(boldFontFile);
    font->italicFontFile = std::move(italicFontFile);
    font->boldItalicFontFile = std::move(boldItalicFontFile);
    return font;
}

const FontFace& FontAsset::Face(FontStyles style) const {
    const int index = StyleIndex(style);
    // The slot is set only once Resolve has returned, so after an exception the next call tries
    // again.
    if (faces_[index] == nullptr) faces_[index] = &Resolve(index);
    return *faces_[index];
}

const FontFace& FontAsset::Resolve(int styleIndex) const {
    const std::string* const files[4] = {&fontFile, &boldFontFile, &italicFontFile, &boldItalicFontFile};
    const std::string& own = *files[styleIndex];
    const auto defaultFace = [styleIndex]() -> const FontFace& {
        const std::filesystem::path path = SystemFontPath(kDefaultFiles[styleIndex]);
        std::error_code error;
        // A missing style of the default font takes its regular face; a missing regular face is fatal.
        if (styleIndex != 0 && !std::filesystem::is_regular_file(path, error)) return FontFace::Open(SystemFontPath(kDefaultFiles[0]));
        if (styleIndex == 0 && !std::filesystem::is_regular_file(path, error))
            throw FileNotFoundException("The default font is missing: " + path.string() + " (package fonts-dejavu-core).");
        return FontFace::Open(path);
    };
    // This recurses once at most: Face(Normal) uses slot 0, whose file name is not empty here.
    // With only "Title.ttf" set, italic text gets Title's regular face.
    if (own.empty()) return fontFile.empty() ? defaultFace() : Face(FontStyles::Normal);
    const std::filesystem::path path = Locate(own);
    if (path.empty()) {
        Debug::LogError("The font asset \"" + name() + "\" names no font file of the data folder or of " + kSystemFontFolder + ": \"" + own +
                            "\"; the default font is used instead.",
                        this);
        return defaultFace();
    }
    try {
        return FontFace::Open(path);
    } catch (const IOException& error) {
        // Face keeps the replacement in its slot, so the error is logged once per asset and style
        // as long as the default face opens.
        Debug::LogError("The font asset \"" + name() + "\": " + error.Message() + " The default font is used instead.", this);
        return defaultFace();
    }
}

SizedFace FontAsset::Sized(float pointSize, FontStyles style, float scale) const {
    const FontFace& face = Face(style);
    // At 16 points, scale 2 and 2048 units per em the factor is 0.015625, so an advance of 1024
    // units becomes 16.
    return {&face, pointSize * scale / face.unitsPerEm()};
}

Ref<Material> FontAsset::material() const {
    if (!material_) {
        // The name is built at first use, so renaming the font later does not change it.
        material_ = Material::Create(name() + " Material");
        material_->SetShaderName("UI/Text");
    }
    return material_;
}

} // namespace Engine::UI
