#pragma once
// A renderer of a mesh deformed by bones. Headless, nothing is deformed: it holds its mesh and
// root bone, and its bounds are the mesh's bounds through the root bone (or its own transform).

#include "engine/object/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A skinned renderer stand-in (see the top of this header).
class SkinnedMeshRenderer : public Renderer {
    ENGINE_COMPONENT(SkinnedMeshRenderer, Renderer)
    static void Reflect(::Engine::TypeBuilder<SkinnedMeshRenderer>& builder);

public:
    SkinnedMeshRenderer() = default;

    Ref<Mesh> sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(const Ref<Mesh>& mesh) { sharedMesh_ = mesh; }
    Ref<Transform> rootBone() const { return rootBone_; }
    void SetRootBone(const Ref<Transform>& bone) { rootBone_ = bone; }

    Bounds bounds() const override;

private:
    Ref<Mesh> sharedMesh_;
    Ref<Transform> rootBone_;
};

} // namespace Engine
