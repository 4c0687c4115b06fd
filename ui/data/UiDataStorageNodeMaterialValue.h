#pragma once
// A shared material that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared material (see the top of this header).
class UiDataStorageNodeMaterialValue : public UiDataStorageNodeValue<Engine::Ref<Engine::Material>> {
    ENGINE_REFLECTED(UiDataStorageNodeMaterialValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeMaterialValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
