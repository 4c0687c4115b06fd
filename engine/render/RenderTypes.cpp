/*
 * Describes the render data types and components to the type registry. Each Reflect binds member
 * names to fields or accessors, and RegisterRenderTypes hands the types to the registry one by
 * one. Members bound with a setter are written through it, while those bound as fields are written
 * directly.
 */
#include "engine/render/RenderTypes.h"

#include "engine/lang/Registry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoClip.h"

namespace Engine {

void Texture::Reflect(TypeBuilder<Texture>& builder) {
    builder.Field("width", &Texture::width);
    builder.Field("height", &Texture::height);
}

// The shader name and instancing flag go through their setters, whereas the four value tables are
// private members bound directly.
void Material::Reflect(TypeBuilder<Material>& builder) {
    builder.Property("shaderName", &Material::shaderName, &Material::SetShaderName).Stored();
    builder.Property("enableInstancing", &Material::enableInstancing, &Material::SetEnableInstancing).Stored();
    builder.Field("floats", &Material::floats).Private().Stored();
    builder.Field("colours", &Material::colours).Private().Stored();
    builder.Field("vectors", &Material::vectors).Private().Stored();
    builder.Field("textures", &Material::textures).Private().Stored();
}

void Mesh::Reflect(TypeBuilder<Mesh>& builder) {
    // Built by code; the counts are for inspection only.
    builder.Property("vertexCount", &Mesh::vertexCount);
    // No setter is passed for any of the three, so reflection has only a way to read them.
    builder.Property("subMeshCount", &Mesh::subMeshCount);
    builder.Property("bounds", &Mesh::bounds);
}

void Renderer::Reflect(TypeBuilder<Renderer>& builder) {
    // Scenes author the first material; further slots are filled by code.
    builder.Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial).Stored();
    // This and sharedMaterial are two views of one vector. Setting the single material replaces
    // slot 0 alone, setting the list replaces every slot, so whichever is written last decides
    // slot 0.
    builder.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials).Stored();
    builder.Property("lightmapIndex", &Renderer::lightmapIndex, &Renderer::SetLightmapIndex).Stored();
    builder.Property("lightmapScaleOffset", &Renderer::lightmapScaleOffset, &Renderer::SetLightmapScaleOffset).Stored();
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& builder) {
    builder.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh).Stored();
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& builder) {
    builder.Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh).Stored();
    // The root bone may stay empty; the bounds then use the renderer's own transform.
    builder.Property("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::SetRootBone).Stored();
}

void RegisterRenderTypes(Registry& registry) {
    // Base types come ahead of the types built on them: Texture before RenderTexture, Renderer
    // before SkinnedMeshRenderer.
    registry.Class<Texture>();
    registry.Class<RenderTexture>();
    registry.Class<Material>();
    registry.Class<Mesh>();
    registry.Class<Renderer>();
    registry.Class<MeshRenderer>();
    registry.Class<SkinnedMeshRenderer>();
    registry.Class<MeshFilter>();
    registry.Class<VideoClip>();
}

} // namespace Engine
