/*
 * Translates between layer names and numbers through the current TagsAndLayers, and combines
 * several names into one mask.
 */
#include "engine/world/physics/LayerMask.h"

#include "engine/world/physics/TagsAndLayers.h"

namespace Engine {

std::int32_t LayerMask::NameToLayer(std::string_view layerName) { return TagsAndLayers::Current()->LayerNumber(layerName); }

std::string LayerMask::LayerToName(std::int32_t layer) { return TagsAndLayers::Current()->LayerName(layer); }

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    const Ref<TagsAndLayers> settings = TagsAndLayers::Current();
    std::uint32_t mask = 0;
    // An unknown name yields -1 and must not reach the shift. Layers 0 and 3 give 1 | 8 = 9.
    for (std::string_view name : layerNames)
        if (const std::int32_t layer = settings->LayerNumber(name); layer >= 0) mask |= 1u << layer;
    return static_cast<std::int32_t>(mask);
}

} // namespace Engine
