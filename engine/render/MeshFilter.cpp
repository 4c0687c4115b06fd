/*
 * Puts a private copy in `sharedMesh_` on the first `mesh()` call; after another mesh is assigned,
 * the next call destroys that copy and makes a new one.
 */
#include "engine/render/MeshFilter.h"

namespace Engine {

Ref<Mesh> MeshFilter::mesh() {
    if (instance_ && sharedMesh_ == instance_) return instance_;
    Object::Destroy(instance_);
    instance_ = sharedMesh_ ? Mesh::Copy(sharedMesh_) : Mesh::Create();
    if (sharedMesh_) instance_->SetName(sharedMesh_->name() + " Instance");
    sharedMesh_ = instance_;
    return instance_;
}

void MeshFilter::RunDestructionStep() {
    Object::Destroy(instance_);
    instance_ = Ref<Mesh>();
}

} // namespace Engine
