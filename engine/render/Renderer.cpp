/*
 * Manages a renderer's material slots and the private copies made from them. Reading through
 * material() or materials() swaps a slot's shared material for a copy, which instances_ records so
 * that destruction can find it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace Engine {

Ref<Material> Renderer::sharedMaterial() const { return sharedMaterials_.empty() ? Ref<Material>() : sharedMaterials_.front(); }

void Renderer::SetSharedMaterial(const Ref<Material>& material) {
    if (sharedMaterials_.empty()) sharedMaterials_.push_back(material);
    else sharedMaterials_.front() = material;
}

// The slot must exist; both callers check the size first. An empty slot yields an empty reference
// and no copy.
Ref<Material> Renderer::OwnCopy(std::size_t slot) {
    const Ref<Material>& current = sharedMaterials_[slot];
    if (!current) return Ref<Material>();
    // A material already in instances_ is returned as is, so repeated reads do not copy a copy.
    if (std::find(instances_.begin(), instances_.end(), current) != instances_.end()) return current;
    Ref<Material> copy = Material::Copy(current);
    copy->SetName(current->name() + " (Instance)");
    instances_.push_back(copy);
    sharedMaterials_[slot] = copy;
    return copy;
}

Ref<Material> Renderer::material() { return sharedMaterials_.empty() ? Ref<Material>() : OwnCopy(0); }

void Renderer::SetMaterial(const Ref<Material>& material) { SetSharedMaterial(material); }

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> own;
    own.reserve(sharedMaterials_.size());
    for (std::size_t slot = 0; slot < sharedMaterials_.size(); ++slot) own.push_back(OwnCopy(slot));
    return own;
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3::zero()); }

void Renderer::DestructionStep() {
    // Only the recorded copies are destroyed; shared materials may still serve other renderers.
    for (const Ref<Material>& instance : instances_) Object::Destroy(instance);
    instances_.clear();
    Behaviour::DestructionStep();
}

} // namespace Engine
