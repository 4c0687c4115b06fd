#pragma once
// A texture as the headless engine knows it: a named asset with a size. Nothing is drawn, so the
// pixels are not kept; materials and renderers hold textures by reference only.

#include <cstdint>

#include "engine/object/DataObject.h"

namespace Engine {

/// A texture asset (a handle with its size; see the top of this header).
class Texture : public DataObject {
    ENGINE_REFLECTED(Texture, DataObject)
    static void Reflect(::Engine::TypeBuilder<Texture>& builder);

public:
    Texture() = default;

    /// A new texture asset of that name and size made at run time.
    static Ref<Texture> Create(std::string name, std::int32_t width, std::int32_t height);

    std::int32_t width = 0;
    std::int32_t height = 0;
};

} // namespace Engine
