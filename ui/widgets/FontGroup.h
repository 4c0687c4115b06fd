#pragma once
// Fonts of one typeface rendered at different native sizes (FontAsset::fontSize), in ascending
// order, for texts that choose the font whose native size suits the size they draw at.

#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/text/FontAsset.h"
#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Kestrune::Ui {

/// Fonts of one typeface by native size (see the top of this header).
class FontGroup : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(FontGroup, EngineWrapper::EngineDataObject)
    static void Reflect(::Engine::TypeBuilder<FontGroup>& builder);

public:
    FontGroup() = default;

    /// Ascending by native size (authored).
    std::vector<Engine::Ref<Engine::UI::FontAsset>> fontsBySize;

    /// The first font (empty for an empty group).
    Engine::Ref<Engine::UI::FontAsset> smallestFont() const;
    /// The last font (empty for an empty group).
    Engine::Ref<Engine::UI::FontAsset> largestFont() const;
    const std::vector<Engine::Ref<Engine::UI::FontAsset>>& fonts() const { return fontsBySize; }

    /// The smallest font whose native size is at least `fontSize`, else the largest font; empty
    /// for an empty group.
    Engine::Ref<Engine::UI::FontAsset> GetBestFontForSize(std::int32_t fontSize) const;
};

} // namespace Kestrune::Ui
