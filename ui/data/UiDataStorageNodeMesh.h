#pragma once
// Colours for named shader properties of a mesh. Views look the colours up by property name in a
// map built from the list on first use; an id the list repeats maps to its first entry.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// Colours for a mesh's shader properties (see the top of this header).
class UiDataStorageNodeMesh : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeMesh, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeMesh>& builder);

public:
    /// One shader property and its colour.
    class ShaderColour {
    public:
        static void Reflect(Engine::TypeBuilder<ShaderColour>& builder);

        /// The shader property's name.
        std::string id;
        ColourValue colour;
    };

    /// The base remapping, then every colour's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    /// Property name -> colour value, built from shaderColourList on first read and kept (built
    /// again only if the list itself was replaced or resized since).
    const std::unordered_map<std::string, ColourValue*>& ShaderColourMap();

    std::vector<ShaderColour> shaderColourList;

private:
    std::unordered_map<std::string, ColourValue*> cachedShaderColourMap;
    bool cachedShaderColourMapBuilt = false;
    const ShaderColour* cachedFor = nullptr;
    std::size_t cachedCount = 0;
};

} // namespace Kestrune::Ui
