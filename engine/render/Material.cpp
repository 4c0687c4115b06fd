/*
 * Builds materials and reads and writes their properties. Each kind of property has its own map,
 * so one name can hold, say, a float and a colour at once, and setting one leaves the other in
 * place. Getters look up without inserting, so reading a missing name doesn't make `HasProperty`
 * true for it.
 */
#include "engine/render/Material.h"

#include "engine/lang/Exception.h"

namespace Engine {

Ref<Material> Material::Create(std::string name) {
    Ref<Material> material = DataObject::CreateInstance<Material>();
    material->SetName(std::move(name));
    return material;
}

// The maps are duplicated, so setting a property on either material later leaves the other alone.
// Texture entries are references, so both materials point at the same textures.
Ref<Material> Material::Copy(const Ref<Material>& source) {
    if (!source) throw ArgumentNullException("source");
    Ref<Material> copy = DataObject::CreateInstance<Material>();
    copy->SetName(source->name());
    copy->shaderName_ = source->shaderName_;
    copy->enableInstancing_ = source->enableInstancing_;
    copy->floats = source->floats;
    copy->colours = source->colours;
    copy->vectors = source->vectors;
    copy->textures = source->textures;
    return copy;
}

bool Material::HasProperty(std::string_view name) const { return HasFloat(name) || HasColor(name) || HasVector(name) || HasTexture(name); }

float Material::GetFloat(std::string_view name) const {
    const auto found = floats.find(std::string(name));
    // `find` rather than `operator[]`, which would insert the name and can't be used in a const
    // method.
    return found == floats.end() ? 0.0f : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

Colour Material::GetColor(std::string_view name) const {
    const auto found = colours.find(std::string(name));
    return found == colours.end() ? Colour::clear() : found->second;
}

void Material::SetColor(std::string_view name, const Colour& value) {
    colours[std::string(name)] = value;
}

Vector4 Material::GetVector(std::string_view name) const {
    const auto found = vectors.find(std::string(name));
    return found == vectors.end() ? Vector4() : found->second;
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    vectors[std::string(name)] = value;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = textures.find(std::string(name));
    return found == textures.end() ? Ref<Texture>() : found->second;
}

void Material::SetTexture(std::string_view name, const Ref<Texture>& value) {
    // An empty `value` is stored too: `HasTexture` then returns true while `GetTexture` gives an
    // empty reference.
    textures[std::string(name)] = value;
}

} // namespace Engine
