/*
 * Picks a font by native size with a binary search, which relies on the list being in ascending
 * order.
 */
#include "ui/widgets/FontGroup.h"

#include "engine/lang/Registry.h"
#include "framework/core/utilities/IEnumerableBinarySearch.h"

namespace Kestrune::Ui {

using Engine::Ref;
using Engine::UI::FontAsset;

Ref<FontAsset> FontGroup::smallestFont() const { return fontsBySize.empty() ? Ref<FontAsset>() : fontsBySize.front(); }

Ref<FontAsset> FontGroup::largestFont() const { return fontsBySize.empty() ? Ref<FontAsset>() : fontsBySize.back(); }

Ref<FontAsset> FontGroup::GetBestFontForSize(std::int32_t fontSize) const {
    if (fontsBySize.empty()) return {};
    const Ref<FontAsset> smallest = smallestFont();
    if (smallest && smallest->fontSize >= fontSize) return smallest;
    // An empty slot compares as smaller than any size, so the search moves on to the right of it.
    const int index = IEnumerableBinarySearch::BinarySearch(fontsBySize, fontSize, [](std::int32_t size, const Ref<FontAsset>& font) {
        return font ? size - font->fontSize : 1;
    });
    if (index >= 0) return fontsBySize[static_cast<std::size_t>(index)];
    // A miss returns the complement of the insertion point: among 16, 24 and 36, size 30 gives ~2
    // and so 36, while 40 gives ~3, past the end, and falls back to the largest.
    const std::size_t larger = static_cast<std::size_t>(~index);
    return larger < fontsBySize.size() ? fontsBySize[larger] : largestFont();
}

void FontGroup::Reflect(Engine::TypeBuilder<FontGroup>& builder) { builder.Field("fontsBySize", &FontGroup::fontsBySize); }

} // namespace Kestrune::Ui
