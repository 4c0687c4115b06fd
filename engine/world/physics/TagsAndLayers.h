#pragma once
// The project's tags and its 32 named layers, read from the data asset at kResourcePath
// (assets/resources/ProjectSettings/TagsAndLayers.json):
//
//   {"class": "Engine.TagsAndLayers", "fields": {
//     "tags": ["Untagged", "MainCamera", ...],
//     "layers": ["Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", ...]}}
//
// "layers" has exactly 32 entries, one per layer number; "" leaves a layer unnamed. Names are unique
// among the tags and among the layers, and "tags" holds "Untagged" and "MainCamera". A file that
// breaks a rule fails with a DataFileException naming the file and the member
// ("resources/ProjectSettings/TagsAndLayers.json: Engine.TagsAndLayers.layers[6]: ...").
// Current() reads the asset on first use and again after it was unloaded. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/DataObject.h"

namespace Engine {

/// The project's tags and layer names (see the top of this header).
class TagsAndLayers : public DataObject {
    ENGINE_REFLECTED(TagsAndLayers, DataObject)
    static void Reflect(TypeBuilder<TagsAndLayers>& builder);

public:
    /// The resource path of the project's settings.
    static constexpr std::string_view kResourcePath = "ProjectSettings/TagsAndLayers";
    /// The number of layers.
    static constexpr std::int32_t kLayerCount = 32;

    TagsAndLayers() = default;

    /// The project's settings, checked. InvalidOperationException when the asset is missing,
    /// DataFileException when it breaks a rule.
    static Ref<TagsAndLayers> Current();
    /// Checks the rules; `file` names the asset in the message.
    void Validate(const std::string& file) const;

    /// The tags, "Untagged" and "MainCamera" among them.
    std::vector<std::string> tags;
    /// The layer names by number, "" for an unnamed layer.
    std::vector<std::string> layers;

    /// The number of the layer with this name, or -1.
    std::int32_t LayerNumber(std::string_view name) const;
    /// The name of a layer ("" when unnamed or outside 0..31).
    std::string LayerName(std::int32_t layer) const;
    /// Whether the tag is one of the project's.
    bool HasTag(std::string_view tag) const;
};

} // namespace Engine
