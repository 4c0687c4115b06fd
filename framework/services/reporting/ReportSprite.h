#pragma once

#include <memory>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"

namespace Kestrune::Reporting {

/// A sprite cut from a texture: the area of the texture and the pivot within it (0..1). Stands in
/// for the UI system's sprite until the engine has one.
class ReportSprite {
public:
    ReportSprite(Engine::Ref<Engine::Texture> spriteTexture, const Engine::Rect& spriteRect, const Engine::Vector2& spritePivot)
        : texture(std::move(spriteTexture)), rect(spriteRect), pivot(spritePivot) {}

    /// A new sprite over the whole texture, pivot at its centre.
    static std::shared_ptr<ReportSprite> FromWholeTexture(const Engine::Ref<Engine::Texture>& texture);

    Engine::Ref<Engine::Texture> texture;
    Engine::Rect rect;
    Engine::Vector2 pivot;
};

} // namespace Kestrune::Reporting
