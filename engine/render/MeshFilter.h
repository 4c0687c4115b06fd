#pragma once
// The mesh of a scene object, drawn by its mesh renderer. `sharedMesh` is the mesh as assigned
// (possibly shared); `mesh` hands out this filter's own copy, made on first use and destroyed with
// the filter, like a renderer's instance material.

#include <vector>

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// The mesh of a scene object (see the top of this header).
class MeshFilter : public Component {
    ENGINE_COMPONENT(MeshFilter, Component)
    static void Reflect(::Engine::TypeBuilder<MeshFilter>& builder);

public:
    MeshFilter() = default;

    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(const Ref<Mesh>& mesh) { sharedMesh_ = mesh; }
    /// This filter's own copy of the mesh (a new empty one when there is none).
    Ref<Mesh> mesh();
    void SetMesh(const Ref<Mesh>& mesh) { sharedMesh_ = mesh; }

private:
    void RunDestructionStep() override;

    Ref<Mesh> sharedMesh_;
    /// The copy this filter made (and destroys).
    Ref<Mesh> instance_;
};

} // namespace Engine
