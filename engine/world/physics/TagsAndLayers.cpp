/*
 * Loads the project's tag and layer names, checks them and answers lookups by name or number.
 * Current keeps the last settings that passed Validate and hands them out until their reference
 * turns empty, then loads and checks again. The lookups search the lists in order, and Validate's
 * ban on duplicates is what makes a name stand for one layer.
 */
#include "engine/world/physics/TagsAndLayers.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"
#include "engine/resources/Resources.h"
#include "engine/scene/DataFileException.h"

namespace Engine {

namespace {

// The settings checked last, so that a valid asset is checked once per load.
Ref<TagsAndLayers>& CheckedSettings() {
    static Ref<TagsAndLayers> checked;
    return checked;
}

} // namespace

Ref<TagsAndLayers> TagsAndLayers::Current() {
    Ref<TagsAndLayers>& checked = CheckedSettings();
    if (checked) return checked;
    const AssetIndex& index = Resources::Index();
    const std::vector<const AssetIndex::File*> files = index.FindResource(kResourcePath);
    Ref<TagsAndLayers> settings = Resources::Load<TagsAndLayers>(kResourcePath);
    if (!settings || files.empty())
        throw InvalidOperationException(fmt::format("The project settings {} are missing from the assets folder {}.",
                                                    kResourcePath, index.Root().string()));
    settings->Validate(index.Label(*files.front()));
    // Reached only if Validate did not throw, so a broken asset is never remembered and fails
    // again on the next call.
    checked = settings;
    return settings;
}

void TagsAndLayers::Validate(const std::string& file) const {
    const std::string owner = GetType().FullName();
    if (layers.size() != static_cast<std::size_t>(kLayerCount))
        throw DataFileException(file, owner + ".layers",
                                fmt::format("expected {} layer names (\"\" for an unnamed layer), found {}", kLayerCount, layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].empty()) continue;
        // The search finds the first use of a name, so any later use is a duplicate. With "Water"
        // at 4 and 9, index 9 finds 4, and the message names layers[9] and layer 4.
        const auto first = std::find(layers.begin(), layers.end(), layers[i]);
        if (static_cast<std::size_t>(first - layers.begin()) != i)
            throw DataFileException(file, fmt::format("{}.layers[{}]", owner, i),
                                    fmt::format("the name \"{}\" is already layer {}", layers[i], first - layers.begin()));
    }
    for (std::size_t i = 0; i < tags.size(); ++i) {
        if (tags[i].empty()) throw DataFileException(file, fmt::format("{}.tags[{}]", owner, i), "a tag needs a name");
        const auto first = std::find(tags.begin(), tags.end(), tags[i]);
        if (static_cast<std::size_t>(first - tags.begin()) != i)
            throw DataFileException(file, fmt::format("{}.tags[{}]", owner, i),
                                    fmt::format("the tag \"{}\" is already tags[{}]", tags[i], first - tags.begin()));
    }
    for (std::string_view required : {std::string_view("Untagged"), std::string_view("MainCamera")})
        if (!HasTag(required)) throw DataFileException(file, owner + ".tags", fmt::format("the tag \"{}\" is missing", required));
}

std::int32_t TagsAndLayers::LayerNumber(std::string_view name) const {
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty()) return -1;
    const auto found = std::find(layers.begin(), layers.end(), name);
    return found == layers.end() ? -1 : static_cast<std::int32_t>(found - layers.begin());
}

std::string TagsAndLayers::LayerName(std::int32_t layer) const {
    // The bound is the list's real size, so settings that were never validated can be asked too.
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers.size()) return {};
    return layers[static_cast<std::size_t>(layer)];
}

bool TagsAndLayers::HasTag(std::string_view tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

} // namespace Engine
