#pragma once
// A set of layers as a 32-bit mask: bit n stands for layer n. Layer names come from the project's
// settings (TagsAndLayers). In data files a mask is {"value": -1} (every layer) or [-1].

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

template <typename>
class TypeBuilder;

/// A set of layers.
struct LayerMask {
    static void Reflect(TypeBuilder<LayerMask>& builder);

    /// The bits, layer n at bit n.
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t bits) : value(bits) {}
    constexpr operator std::int32_t() const { return value; }

    /// Whether the layer (0..31) is in the set; false outside that range.
    constexpr bool Contains(std::int32_t layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    /// The number of the named layer, or -1 (also for an empty name).
    static std::int32_t NameToLayer(std::string_view layerName);
    /// The name of layer 0..31, "" when unnamed or outside the range.
    static std::string LayerToName(std::int32_t layer);
    /// The mask of the named layers; names that are no layer's add nothing.
    static std::int32_t GetMask(std::initializer_list<std::string_view> layerNames);

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

} // namespace Engine
