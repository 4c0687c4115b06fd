#include "ui/data/UiDataStorageNodeMesh.h"

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"

namespace Kestrune::Ui {

void UiDataStorageNodeMesh::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    for (ShaderColour& entry : shaderColourList) entry.colour.RemapReference(map);
}

const std::unordered_map<std::string, UiDataStorageNode::ColourValue*>& UiDataStorageNodeMesh::ShaderColourMap() {
    // The map points into the list, so a list that moved or changed size is read again.
    if (cachedShaderColourMapBuilt && cachedFor == shaderColourList.data() && cachedCount == shaderColourList.size()) return cachedShaderColourMap;
    cachedShaderColourMap.clear();
    // A repeated id keeps its first entry: an authoring slip must not break every view of the node.
    for (ShaderColour& entry : shaderColourList)
        if (!cachedShaderColourMap.try_emplace(entry.id, &entry.colour).second)
            Engine::Debug::LogWarning("The mesh node '" + identifier + "' lists the shader colour '" + entry.id + "' more than once: the first is used", this);
    cachedShaderColourMapBuilt = true;
    cachedFor = shaderColourList.data();
    cachedCount = shaderColourList.size();
    return cachedShaderColourMap;
}

void UiDataStorageNodeMesh::ShaderColour::Reflect(Engine::TypeBuilder<ShaderColour>& builder) {
    builder.Field("id", &ShaderColour::id);
    builder.Field("colour", &ShaderColour::colour);
}

void UiDataStorageNodeMesh::Reflect(Engine::TypeBuilder<UiDataStorageNodeMesh>& builder) {
    builder.Field("shaderColourList", &UiDataStorageNodeMesh::shaderColourList);
}

} // namespace Kestrune::Ui
