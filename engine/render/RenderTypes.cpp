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
// Video player and 3D text.
#include "engine/render/TextMesh.h"
#include "engine/render/VideoPlayer.h"

namespace Engine {

void Texture::Reflect(TypeBuilder<Texture>& builder) {
    builder.Field("width", &Texture::width);
    builder.Field("height", &Texture::height);
}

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
    builder.Property("subMeshCount", &Mesh::subMeshCount);
    builder.Property("bounds", &Mesh::bounds);
}

void Renderer::Reflect(TypeBuilder<Renderer>& builder) {
    // Scenes author the first material; further slots are filled by code.
    builder.Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial).Stored();
    builder.Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials).Stored();
    builder.Property("lightmapIndex", &Renderer::lightmapIndex, &Renderer::SetLightmapIndex).Stored();
    builder.Property("lightmapScaleOffset", &Renderer::lightmapScaleOffset, &Renderer::SetLightmapScaleOffset).Stored();
}

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& builder) {
    builder.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh).Stored();
}

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& builder) {
    builder.Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh).Stored();
    builder.Property("rootBone", &SkinnedMeshRenderer::rootBone, &SkinnedMeshRenderer::SetRootBone).Stored();
}

// Video player and 3D text.
void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& builder) {
    // Setting the URL or the clip selects it as the source, so an explicit source is read last.
    builder.Property("url", &VideoPlayer::url, &VideoPlayer::SetUrl).Stored();
    builder.Property("clip", &VideoPlayer::clip, &VideoPlayer::SetClip).Stored();
    builder.Property("source", &VideoPlayer::source, &VideoPlayer::SetSource).Stored();
    builder.Property("playOnAwake", &VideoPlayer::playOnAwake, &VideoPlayer::SetPlayOnAwake).Stored();
    builder.Property("isLooping", &VideoPlayer::isLooping, &VideoPlayer::SetIsLooping).Stored();
    builder.Property("playbackSpeed", &VideoPlayer::playbackSpeed, &VideoPlayer::SetPlaybackSpeed).Stored();
    builder.Property("urlLength", &VideoPlayer::urlLength, &VideoPlayer::SetUrlLength).Stored();
    builder.Property("isPrepared", &VideoPlayer::isPrepared);
    builder.Property("isPlaying", &VideoPlayer::isPlaying);
}

void TextMesh::Reflect(TypeBuilder<TextMesh>& builder) {
    builder.Property("text", &TextMesh::text, &TextMesh::SetText).Stored();
    builder.Property("color", &TextMesh::color, &TextMesh::SetColor).Stored();
    builder.Property("fontSize", &TextMesh::fontSize, &TextMesh::SetFontSize).Stored();
    builder.Property("characterSize", &TextMesh::characterSize, &TextMesh::SetCharacterSize).Stored();
}

void RegisterRenderTypes(Registry& registry) {
    registry.Class<Texture>();
    registry.Class<RenderTexture>();
    registry.Class<Material>();
    registry.Class<Mesh>();
    registry.Class<Renderer>();
    registry.Class<MeshRenderer>();
    registry.Class<SkinnedMeshRenderer>();
    registry.Class<MeshFilter>();
    registry.Class<VideoClip>();
    // Video player and 3D text.
    registry.Enum<VideoSource>(ENGINE_ENUM_NAMES(VideoClip, Url));
    registry.Class<VideoPlayer>();
    registry.Class<TextMesh>();
}

} // namespace Engine
