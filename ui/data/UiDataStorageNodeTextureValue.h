#pragma once
// A shared texture that data values of many nodes read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared texture (see the top of this header).
class UiDataStorageNodeTextureValue : public UiDataStorageNodeValue<Engine::Ref<Engine::Texture>> {
    ENGINE_REFLECTED(UiDataStorageNodeTextureValue, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTextureValue>& builder) { ReflectValue(builder); }
};

} // namespace Kestrune::Ui
