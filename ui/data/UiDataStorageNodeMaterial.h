#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// Colour and float values for named material properties; a material view sets each assigned one.
class UiDataStorageNodeMaterial : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeMaterial, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeMaterial>& builder);

public:
    /// The base remapping, then every value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    /// The first element whose property name is `shaderName` (exact); null when none is.
    template <typename T>
    static T* FindShader(std::vector<T>& array, const std::string& shaderName) {
        for (T& element : array)
            if (element.ShaderName() == shaderName) return &element;
        return nullptr;
    }

    std::vector<ColourShaderValue> colourShaderValue;
    std::vector<FloatShaderValue> floatShaderValue;
};

} // namespace Kestrune::Ui
