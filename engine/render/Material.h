#pragma once
// A material: named colour, float, vector and texture properties, the shader's name and the
// instancing flag. Properties are created by setting them; reading one that was never set gives the default
// (0, clear colour, zero vector, no texture), as a shader without that property would. `color` and
// `mainTexture` are the properties "_Color" and "_MainTex".
//
// Materials are data objects: authored ones are data assets (assets/resources/...json with
// "class": "Engine.Material"), copies are made at run time with Copy (a renderer's instance
// material, a graphic's private copy). A copy is a new asset that code must destroy
// (HierarchyHelper::Destroy) when it no longer needs it; renderers destroy the instances they made.

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Colour.h"
#include "engine/math/Vector4.h"
#include "engine/object/DataObject.h"
#include "engine/render/Texture.h"

namespace Engine {

/// Colours, floats and textures by property name (see the top of this header).
class Material : public DataObject {
    ENGINE_REFLECTED(Material, DataObject)
    static void Reflect(::Engine::TypeBuilder<Material>& builder);

public:
    Material() = default;

    /// The property names behind `color` and `mainTexture`.
    static constexpr const char* kColourProperty = "_Color";
    static constexpr const char* kMainTextureProperty = "_MainTex";

    /// A new material made at run time.
    static Ref<Material> Create(std::string name = "New Material");
    /// A new material with the source's name, shader, properties and flags (C#'s `new Material(m)`).
    /// ArgumentNullException for an empty or destroyed source.
    static Ref<Material> Copy(const Ref<Material>& source);

    /// Whether a float, colour, vector or texture property of that name has been set.
    bool HasProperty(std::string_view name) const;
    bool HasFloat(std::string_view name) const { return floats.count(std::string(name)) != 0; }
    bool HasColor(std::string_view name) const { return colours.count(std::string(name)) != 0; }
    bool HasTexture(std::string_view name) const { return textures.count(std::string(name)) != 0; }
    bool HasVector(std::string_view name) const { return vectors.count(std::string(name)) != 0; }

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Colour GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Colour& value);
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& value);
    Ref<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, const Ref<Texture>& value);

    /// "_Color".
    Colour color() const { return GetColor(kColourProperty); }
    void SetColor(const Colour& value) { SetColor(kColourProperty, value); }
    /// "_MainTex".
    Ref<Texture> mainTexture() const { return GetTexture(kMainTextureProperty); }
    void SetMainTexture(const Ref<Texture>& value) { SetTexture(kMainTextureProperty, value); }

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string value) { shaderName_ = std::move(value); }
    bool enableInstancing() const { return enableInstancing_; }
    void SetEnableInstancing(bool value) { enableInstancing_ = value; }

    /// Every property by name (sorted), for inspection.
    const std::map<std::string, float>& Floats() const { return floats; }
    const std::map<std::string, Colour>& Colours() const { return colours; }
    const std::map<std::string, Vector4>& Vectors() const { return vectors; }
    const std::map<std::string, Ref<Texture>>& Textures() const { return textures; }

private:
    std::string shaderName_ = "Standard";
    bool enableInstancing_ = false;
    std::map<std::string, float> floats;
    std::map<std::string, Colour> colours;
    std::map<std::string, Vector4> vectors;
    std::map<std::string, Ref<Texture>> textures;
};

} // namespace Engine
