/*
 * Makes the asset classes known to the registry, and exposes a text asset's text and a resource
 * request's asset as properties that are read through their getters.
 */
#include "engine/resources/ResourceTypes.h"

#include "engine/lang/Registry.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Engine {

void TextAsset::Reflect(TypeBuilder<TextAsset>& builder) { builder.Property("text", &TextAsset::text); }

void ResourceRequest::Reflect(TypeBuilder<ResourceRequest>& builder) { builder.Property("asset", &ResourceRequest::asset); }

void RegisterResourceTypes(Registry& registry) {
    registry.Class<SceneObjectTemplate>();
    registry.Class<TextAsset>();
    registry.Class<ResourceRequest>();
}

} // namespace Engine
