#pragma once
// Base of the components that would draw: an enabled flag (a renderer is a behaviour so that the
// trail can step, the others have no per-frame step and cost nothing per frame), the materials,
// one per sub-mesh, and the lightmap settings as plain values.
//
// Shared and instance materials. `sharedMaterial` is the first of `sharedMaterials`, as authored
// and shared with other renderers. `material` hands out this renderer's own copy of it: the first
// call copies the shared material (named "<name> (Instance)"), puts the copy in its place and
// returns it; later calls return the same copy until another material is assigned. `materials`
// does the same for every slot. Copies made here are destroyed with the renderer, so a renderer
// never leaks them.

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/render/Material.h"

namespace Engine {

/// Materials, enabled flag and lightmap settings of a drawing component (see the top of this header).
class Renderer : public Behaviour {
    ENGINE_COMPONENT(Renderer, Behaviour)
    static void Reflect(::Engine::TypeBuilder<Renderer>& builder);

public:
    /// The first shared material, or empty without one.
    Ref<Material> sharedMaterial() const;
    /// Puts `material` in the first slot (a renderer without slots gets one).
    void SetSharedMaterial(const Ref<Material>& material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return sharedMaterials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { sharedMaterials_ = std::move(materials); }

    /// This renderer's own copy of the first material (see the top of this header); empty when the
    /// renderer has no material.
    Ref<Material> material();
    /// Assigns a material to the first slot as this renderer's own (it is not copied).
    void SetMaterial(const Ref<Material>& material);
    /// This renderer's own copies of every material.
    std::vector<Ref<Material>> materials();

    /// The lightmap's index (-1: none) and the scale (x, y) and offset (z, w) into it.
    std::int32_t lightmapIndex() const { return lightmapIndex_; }
    void SetLightmapIndex(std::int32_t value) { lightmapIndex_ = value; }
    Vector4 lightmapScaleOffset() const { return lightmapScaleOffset_; }
    void SetLightmapScaleOffset(const Vector4& value) { lightmapScaleOffset_ = value; }
    /// Asks for the global-illumination inputs of the materials to be refreshed (counted, nothing else).
    void UpdateGIMaterials() { ++giMaterialUpdates_; }
    /// How many times UpdateGIMaterials was called.
    std::int32_t GIMaterialUpdateCount() const { return giMaterialUpdates_; }

    /// The world box of what the renderer draws; the object's position with no size here.
    virtual Bounds bounds() const;

protected:
    Renderer() = default;
    void DestructionStep() override;

private:
    /// The copy for one slot: the slot's material when it is already this renderer's own.
    Ref<Material> OwnCopy(std::size_t slot);

    std::vector<Ref<Material>> sharedMaterials_;
    std::int32_t lightmapIndex_ = -1;
    Vector4 lightmapScaleOffset_ = Vector4(1.0f, 1.0f, 0.0f, 0.0f);
    std::int32_t giMaterialUpdates_ = 0;
    /// The copies this renderer made (and destroys).
    std::vector<Ref<Material>> instances_;
};

} // namespace Engine
